#include "ui/Styles.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kestrow::styles {

namespace {

constexpr char LOOK_PROPERTY[] = "kestrowLook";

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

// Every colour comes from the palette, so that a dark desktop theme gives a dark window that
// reads as well as the light one: fills and borders are the palette's own colours or mixes of
// a background with its text.
QColor mix(const QColor &from, const QColor &to, double share)
{
    auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

double luminance(const QColor &colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The fill, made darker or lighter (away from the text) until the text on it reads well.
QColor readable_fill(QColor fill, const QColor &text)
{
    const bool darken = luminance(text) > luminance(fill);
    for (int step = 0; step < 40 && contrast_ratio(fill, text) < MIN_CONTRAST; ++step)
        fill = darken ? fill.darker(105) : fill.lighter(105);
    return fill;
}

QColor entry_border(const QPalette &palette)
{
    return mix(palette.color(QPalette::Base), palette.color(QPalette::Text), 0.22);
}

QColor card_fill(const QPalette &palette)
{
    return mix(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.02);
}

QColor card_border(const QPalette &palette)
{
    return mix(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.17);
}

// The accent of the two job buttons and the bar: the palette's highlight, and a green of
// its strength for Paste & Download.
QColor accent(const QPalette &palette, bool green)
{
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    if (!green)
        return highlight;
    return QColor::fromHslF(133 / 360.0, std::max(highlight.hslSaturationF(), 0.5f),
                            std::clamp(highlight.lightnessF(), 0.25f, 0.5f));
}

struct ButtonLook
{
    QColor fill, hover, border, text; // no border where invalid
    int radius;
};

std::optional<ButtonLook> button_look(Look look, const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base), text = palette.color(QPalette::Text);
    const ButtonLook light{base, mix(base, text, 0.10), entry_border(palette), mix(text, base, 0.13), CORNER};
    auto accented = [&](bool green) {
        const QColor on = palette.color(QPalette::Active, QPalette::HighlightedText);
        const QColor fill = readable_fill(accent(palette, green), on);
        const QColor hover = readable_fill(luminance(on) > luminance(fill) ? fill.darker(115) : fill.lighter(115), on);
        return ButtonLook{fill, hover, QColor(), on, ROW_BUTTON_CORNER};
    };
    switch (look) {
    case Look::LightButton:
        return light;
    case Look::RowLightButton: {
        ButtonLook row = light;
        row.radius = ROW_BUTTON_CORNER;
        return row;
    }
    case Look::DownloadButton:
        return accented(false);
    case Look::PasteButton:
        return accented(true);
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
            rounded(painter, option->rect, CORNER, option->palette.color(QPalette::Base),
                    entry_border(option->palette));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const std::optional<Look> look = look_of(widget);
        if (element == CE_ShapedFrame && (look == Look::Card || look == Look::CardFilled)) {
            rounded(painter, option->rect, CORNER, look == Look::CardFilled ? card_fill(option->palette) : QColor(),
                    card_border(option->palette));
            return;
        }
        if (element == CE_PushButton && look) {
            if (const std::optional<ButtonLook> button = button_look(*look, option->palette)) {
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
            const QPalette &palette = option->palette;
            rounded(painter, option->rect, CORNER, palette.color(QPalette::Base), entry_border(palette));
            draw_arrow(subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget),
                       mix(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.25), painter);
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
        painter->setPen(enabled
                            ? look.text
                            : mix(option->palette.color(QPalette::Base), option->palette.color(QPalette::Text), 0.4));
        painter->drawText(option->rect, Qt::AlignCenter | Qt::TextHideMnemonic, button->text);
        painter->restore();
    }

    static void draw_progress(const QStyleOption *option, QPainter *painter)
    {
        const QRect &rect = option->rect;
        const QColor window = option->palette.color(QPalette::Window);
        rounded(painter, rect, BAR_CORNER, mix(window, option->palette.color(QPalette::WindowText), 0.15), QColor());
        const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
        if (!bar || bar->maximum <= bar->minimum)
            return;
        const double done = double(std::clamp(bar->progress, bar->minimum, bar->maximum) - bar->minimum)
            / double(bar->maximum - bar->minimum);
        const int width = int(rect.width() * done + 0.5);
        if (width > 0)
            rounded(painter, QRect(rect.topLeft(), QSize(width, rect.height())), BAR_CORNER,
                    accent(option->palette, false), QColor());
    }

    // The choice box's arrow: a small chevron pointing down, in the box's text colour.
    static void draw_arrow(const QRect &place, const QColor &colour, QPainter *painter)
    {
        const QRectF box = QRectF(alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(10, 6), place));
        QPainterPath chevron;
        chevron.moveTo(box.left() + 0.5, box.top() + 0.5);
        chevron.lineTo(box.center().x(), box.bottom() - 0.5);
        chevron.lineTo(box.right() - 0.5, box.top() + 0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(chevron);
        painter->restore();
    }
};

QStyle *look_style()
{
    // Made once there is an application style to build on, and kept for the program's life.
    static QStyle *const style = new LookStyle;
    return style;
}

} // namespace

double contrast_ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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
        if (auto *log = qobject_cast<QPlainTextEdit *>(widget))
            log->setFrameShape(QFrame::NoFrame);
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
