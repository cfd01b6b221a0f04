#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

namespace kestrow {

// A text value bound to a control: reading gives the control's text, setting changes it. A
// choice box's items may carry values free of the language they are shown in.
class BoundText
{
public:
    BoundText() = default;
    explicit BoundText(QLineEdit *entry) : m_entry(entry) { }
    explicit BoundText(QComboBox *combo) : m_combo(combo) { }

    QString get() const;
    // The value of the item shown (its text when it has none); an entry's text.
    QString value() const;
    // Text or value of an item picks that item; any other text is shown as it is.
    void set(const QString &text);

private:
    QLineEdit *m_entry = nullptr;
    QComboBox *m_combo = nullptr;
};

} // namespace kestrow
