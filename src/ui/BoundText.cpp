#include "ui/BoundText.h"

#include <QComboBox>
#include <QLineEdit>

namespace kestrow {

QString BoundText::get() const
{
    if (m_entry)
        return m_entry->text();
    if (m_combo)
        return m_combo->currentText();
    return {};
}

void BoundText::set(const QString &text)
{
    if (m_entry)
        m_entry->setText(text);
    else if (m_combo)
        m_combo->setEditText(text);
}

} // namespace kestrow
