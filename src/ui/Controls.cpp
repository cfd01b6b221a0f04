#include "ui/Controls.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrow::controls {

namespace {

// The width a control has with its English texts; a longer translation widens it.
const char *const BASE_WIDTH = "kestrow_base_width";
// Room beside a choice's text for its arrow and margins.
constexpr int ARROW_ROOM = 48;

int base_width(const QWidget *widget)
{
    return widget->property(BASE_WIDTH).toInt();
}

} // namespace

QLabel *make_label(bool heading)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    styles::apply(label, heading ? styles::Look::Heading : styles::Look::Label);
    return label;
}

QFrame *make_card(styles::Look look)
{
    auto *card = new QFrame;
    styles::apply(card, look);
    return card;
}

void add_row(QVBoxLayout *layout, QWidget *row, int sides, int above, int below, int stretch)
{
    auto *wrap = new QHBoxLayout;
    wrap->setContentsMargins(sides, above, sides, below);
    wrap->addWidget(row);
    layout->addLayout(wrap, stretch);
}

// The width a control has with its English texts; a longer translation widens it.
QComboBox *make_choice(const QStringList &values, int width)
{
    auto *combo = new QComboBox;
    // Editable with a read-only field: the user only picks, the program may set any text. A
    // field of our own makes it editable without the extra work setEditable() does at once.
    combo->setLineEdit(new QLineEdit(combo));
    combo->lineEdit()->setReadOnly(true);
    // After the field: the box's list is made with its look, and an editable box's list is a plain one.
    styles::apply(combo, styles::Look::Choice);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const QString &value : values)
        combo->addItem(value, value);
    combo->setFixedHeight(32);
    if (width > 0) {
        combo->setFixedWidth(width);
        combo->setProperty(BASE_WIDTH, width);
    }
    return combo;
}

QPushButton *make_button(styles::Look look, QSize size)
{
    auto *button = new QPushButton;
    styles::apply(button, look);
    button->setFixedSize(size);
    button->setProperty(BASE_WIDTH, size.width());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLineEdit *make_entry()
{
    auto *entry = new QLineEdit;
    styles::apply(entry, styles::Look::Entry);
    entry->setFixedHeight(32);
    // Links and paths read left to right in every language.
    entry->setLayoutDirection(Qt::LeftToRight);
    return entry;
}

QFrame *make_entry_card(QLabel *title, QLineEdit *entry, QPushButton *button)
{
    QFrame *card = make_card(styles::Look::Card);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setBuddy(entry); // a screen reader names the entry by its heading
    add_row(layout, title, 10, 6, 0);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(5 + 3, 2, 5 + 3, 6);
    line->setSpacing(5);
    line->addWidget(entry, 1);
    line->addWidget(button);
    layout->addLayout(line);
    return card;
}

QFrame *make_option_card(QLabel *first_label, QComboBox *first, QLabel *second_label, QComboBox *second)
{
    QFrame *card = make_card(styles::Look::CardFilled);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct
    {
        QLabel *label;
        QComboBox *combo;
        int above, below;
    } lines[] = {{first_label, first, 8, 4}, {second_label, second, 4, 8}};
    for (const auto &entry : lines) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(8, entry.above, 8, entry.below);
        line->setSpacing(5);
        entry.label->setBuddy(entry.combo); // read with its box: "Output: MP3"
        line->addWidget(entry.label);
        const bool fixed = entry.combo->property(BASE_WIDTH).isValid();
        line->addWidget(entry.combo, fixed ? 0 : 1);
        if (fixed)
            line->addStretch(1);
        layout->addLayout(line);
    }
    return card;
}

void set_button_text(QPushButton *button, const QString &text)
{
    button->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setAccessibleName(text);
    button->setFixedWidth(std::max(base_width(button), button->sizeHint().width() + 12)); // room at its edges
}

void set_items(QComboBox *combo, const QStringList &texts, const QString &name)
{
    for (int i = 0; i < std::min<int>(combo->count(), int(texts.size())); ++i)
        combo->setItemText(i, texts[i]);
    combo->setAccessibleName(name);
    if (QLineEdit *field = combo->lineEdit())
        field->setAccessibleName(name);
    if (const int width = base_width(combo); width > 0) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        combo->setFixedWidth(std::max(width, widest + ARROW_ROOM));
    }
}

} // namespace kestrow::controls
