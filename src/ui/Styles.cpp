#include "ui/Styles.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace kestrow::styles {

namespace {

constexpr char LOOK_PROPERTY[] = "kestrowLook";

const QColor BORDER(0xC7, 0xC7, 0xC7);
const QColor CARD_FILL(0xED, 0xED, 0xED);
const QColor DISABLED_TEXT(0x9A, 0x9A, 0x9A);
const QColor TROUGH(0xD9, 0xD9, 0xD9);
const QColor BLUE(0x00, 0x7A, 0xFF);

constexpr int CORNER = 8; // of cards, entries, choice boxes and light buttons
constexpr int ROW_BUTTON_CORNER = 10; // of the job row's buttons
constexpr int BAR_CORNER = 6;
constexpr int CHOICE_PADDING = 6;
constexpr int CHOICE_ARROW_WIDTH = 24;
constexpr int ENTRY_PADDING = 6;

std::optional<Look> look_of(const QWidget *widget)
{
    if (!widget)
        return std::nullopt;
    const QVariant look = widget->property(LOOK_PROPERTY);
    return look.isValid() ? std::optional(Look(look.toInt())) : std::nullopt;
}

struct ButtonLook
{
    QColor fill, hover, border, text; // no border where invalid
    int radius;
};

std::optional<ButtonLook> button_look(Look look)
{
    const QColor white(Qt::white), dark(0x22, 0x22, 0x22), light_hover(0xE5, 0xE5, 0xE5);
    switch (look) {
    case Look::LightButton:
        return ButtonLook{white, light_hover, BORDER, dark, CORNER};
    case Look::RowLightButton:
        return ButtonLook{white, light_hover, BORDER, dark, ROW_BUTTON_CORNER};
    case Look::DownloadButton:
        return ButtonLook{BLUE, QColor(0x00, 0x66, 0xD6), QColor(), white, ROW_BUTTON_CORNER};
    case Look::PasteButton:
        return ButtonLook{QColor(0x1D, 0x91, 0x36), QColor(0x13, 0x77, 0x29), QColor(), white, ROW_BUTTON_CORNER};
    default:
        return std::nullopt;
    }
}

struct FontLook
{
    int pixel_size;
    bool bold;
};

std::optional<FontLook> font_look(Look look)
{
    switch (look) {
    case Look::Label:
    case Look::Choice:
        return FontLook{12, false};
    case Look::Heading:
    case Look::RowLightButton:
    case Look::DownloadButton:
    case Look::PasteButton:
        return FontLook{12, true};
    case Look::Entry:
        return FontLook{13, false};
    case Look::LightButton:
        return FontLook{13, true};
    default:
        return std::nullopt;
    }
}

// A rounded rectangle; its border, where there is one, one pixel wide on whole pixels.
void rounded(QPainter *painter, const QRect &rect, qreal radius, const QColor &fill, const QColor &border)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
    painter->setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    const QRectF area = border.isValid() ? QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect);
    radius = std::min(radius, std::min(area.width(), area.height()) / 2);
    painter->drawRoundedRect(area, radius, radius);
    painter->restore();
}

class LookStyle : public QProxyStyle
{
public:
    LookStyle() : QProxyStyle(QApplication::style()->name()) { }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelLineEdit && look_of(widget) == Look::Entry) {
            rounded(painter, option->rect, CORNER, Qt::white, BORDER);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const std::optional<Look> look = look_of(widget);
        if (element == CE_ShapedFrame && (look == Look::Card || look == Look::CardFilled)) {
            rounded(painter, option->rect, CORNER, look == Look::CardFilled ? CARD_FILL : QColor(), BORDER);
            return;
        }
        if (element == CE_PushButton && look) {
            if (const std::optional<ButtonLook> button = button_look(*look)) {
                draw_button(*button, option, painter);
                return;
            }
        }
        if (element == CE_ProgressBar && look == Look::Progress) {
            draw_progress(option, painter);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control == CC_ComboBox && look_of(widget) == Look::Choice) {
            rounded(painter, option->rect, CORNER, Qt::white, BORDER);
            static const QPixmap arrow(QStringLiteral(":/kestrow/arrow-down.png"));
            const QRect place = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
            painter->drawPixmap(alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(10, 6), place), arrow);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        if (control == CC_ComboBox && look_of(widget) == Look::Choice) {
            const QRect inside = option->rect.adjusted(1, 1, -1, -1);
            const QRect arrow(inside.right() + 1 - CHOICE_ARROW_WIDTH, inside.top(), CHOICE_ARROW_WIDTH,
                              inside.height());
            switch (sub) {
            case SC_ComboBoxArrow:
                return arrow;
            case SC_ComboBoxEditField:
                return QRect(QPoint(inside.left() + CHOICE_PADDING, inside.top()),
                             QPoint(arrow.left() - 1, inside.bottom()));
            case SC_ComboBoxFrame:
                return option->rect;
            default:
                break;
            }
        }
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        if (element == SE_LineEditContents && look_of(widget) == Look::Entry)
            return option->rect.adjusted(1 + ENTRY_PADDING, 1, -1 - ENTRY_PADDING, -1);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_DefaultFrameWidth && look_of(widget) == Look::Entry)
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static void draw_button(const ButtonLook &look, const QStyleOption *option, QPainter *painter)
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        const bool enabled = option->state & State_Enabled;
        const bool hovered = enabled && (option->state & State_MouseOver);
        rounded(painter, option->rect, look.radius, hovered ? look.hover : look.fill, look.border);
        if (!button)
            return;
        painter->save();
        painter->setPen(enabled ? look.text : DISABLED_TEXT);
        painter->drawText(option->rect, Qt::AlignCenter | Qt::TextHideMnemonic, button->text);
        painter->restore();
    }

    static void draw_progress(const QStyleOption *option, QPainter *painter)
    {
        const QRect &rect = option->rect;
        rounded(painter, rect, BAR_CORNER, TROUGH, QColor());
        const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
        if (!bar || bar->maximum <= bar->minimum)
            return;
        const double done = double(std::clamp(bar->progress, bar->minimum, bar->maximum) - bar->minimum)
            / double(bar->maximum - bar->minimum);
        const int width = int(rect.width() * done + 0.5);
        if (width > 0)
            rounded(painter, QRect(rect.topLeft(), QSize(width, rect.height())), BAR_CORNER, BLUE, QColor());
    }
};

QStyle *look_style()
{
    // Made once there is an application style to build on, and kept for the program's life.
    static QStyle *const style = new LookStyle;
    return style;
}

} // namespace

void apply(QWidget *widget, Look look)
{
    widget->setProperty(LOOK_PROPERTY, int(look));
    if (const std::optional<FontLook> wanted = font_look(look)) {
        QFont font = widget->font();
        font.setPixelSize(wanted->pixel_size);
        font.setBold(wanted->bold);
        widget->setFont(font);
    }
    switch (look) {
    case Look::Label:
    case Look::Heading:
        return;
    case Look::Log:
        if (auto *log = qobject_cast<QPlainTextEdit *>(widget)) {
            log->setFrameShape(QFrame::NoFrame);
            QPalette palette = log->palette();
            palette.setColor(QPalette::Base, Qt::white);
            log->setPalette(palette);
        }
        return;
    case Look::Card:
    case Look::CardFilled:
        if (auto *frame = qobject_cast<QFrame *>(widget)) {
            // One pixel of frame, drawn as the rounded border.
            frame->setFrameShape(QFrame::Box);
            frame->setLineWidth(1);
        }
        break;
    default:
        break;
    }
    widget->setStyle(look_style());
}

} // namespace kestrow::styles
