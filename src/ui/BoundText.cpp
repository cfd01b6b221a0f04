#include "ui/BoundText.h"

#include <QComboBox>
#include <QLineEdit>

namespace kestrow {

namespace {
// The item whose shown text, or else whose value, is text; -1 for none.
int item_for(const QComboBox *combo, const QString &text)
{
    const int shown = combo->findText(text, Qt::MatchExactly);
    return shown >= 0 ? shown : combo->findData(text, Qt::UserRole, Qt::MatchExactly);
}
} // namespace

QString BoundText::get() const
{
    if (m_entry)
        return m_entry->text();
    if (m_combo)
        return m_combo->currentText();
    return {};
}

QString BoundText::value() const
{
    if (!m_combo)
        return get();
    const QString text = m_combo->currentText();
    const int item = m_combo->findText(text, Qt::MatchExactly);
    const QVariant data = item >= 0 ? m_combo->itemData(item) : QVariant();
    return data.isValid() ? data.toString() : text;
}

void BoundText::set(const QString &text)
{
    if (m_entry) {
        m_entry->setText(text);
    } else if (m_combo) {
        // A choice named by its text or its value becomes that item; any other text is shown as it is.
        const int item = item_for(m_combo, text);
        if (item >= 0) {
            m_combo->setCurrentIndex(item);
            m_combo->setEditText(m_combo->itemText(item));
        } else {
            m_combo->setEditText(text);
        }
    }
}

} // namespace kestrow
