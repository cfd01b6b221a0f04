#pragma once

#include "ui/Styles.h"

#include <QSize>
#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The window's controls as its rows and parts make them, in the window's looks.
namespace kestrow::controls {

QLabel *make_label(bool heading);
QFrame *make_card(styles::Look look);
// Adds a widget as one row, with left/right and above/below spacing.
void add_row(QVBoxLayout *layout, QWidget *row, int sides, int above, int below, int stretch = 0);
// values: what each item stands for, whatever language its text is shown in. A width keeps
// the box that wide unless a translation needs more.
QComboBox *make_choice(const QStringList &values, int width = 0);
QPushButton *make_button(styles::Look look, QSize size);
QLineEdit *make_entry();
// A heading above a line holding an entry and a light button (rows 1 and 2).
QFrame *make_entry_card(QLabel *title, QLineEdit *entry, QPushButton *button);
// An option card: two lines of a label and a choice box.
QFrame *make_option_card(QLabel *first_label, QComboBox *first, QLabel *second_label, QComboBox *second);

// A button keeps its width unless its text needs more.
void set_button_text(QPushButton *button, const QString &text);
// Shown texts for a choice's items in their order; a box of a fixed width widens to its longest.
void set_items(QComboBox *combo, const QStringList &texts, const QString &name);

} // namespace kestrow::controls
