#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

namespace kestrow {

// A text value bound to a control: reading gives the control's text, setting changes it.
class BoundText
{
public:
    BoundText() = default;
    explicit BoundText(QLineEdit *entry) : m_entry(entry) { }
    explicit BoundText(QComboBox *combo) : m_combo(combo) { }

    QString get() const;
    void set(const QString &text);

private:
    QLineEdit *m_entry = nullptr;
    QComboBox *m_combo = nullptr;
};

} // namespace kestrow
