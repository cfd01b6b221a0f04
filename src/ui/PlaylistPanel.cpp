/*
 * Holds the playlist an analysis found and lets the user choose between one video and the whole
 * list. show_playlist() resets the row for a new analysis, and chosen_list() then tells what the
 * next download covers. Visibility is decided in update_fields() alone, which runs after each
 * change of playlist, scope or failed items. Texts are kept apart from values: the combo boxes
 * carry their meaning as item data, so retranslate() can rewrite what is shown without changing a
 * choice.
 */
#include "ui/PlaylistPanel.h"

#include "ui/Styles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrow {

PlaylistPanel::PlaylistPanel()
{
    styles::apply(this, styles::Look::CardFilled);
    // Two lines: what was found and the choice of scope, then the items and how to get them.
    auto *lines = new QVBoxLayout(this);
    lines->setContentsMargins(10, 8, 10, 8);
    lines->setSpacing(5);
    auto *top = new QHBoxLayout;
    top->setSpacing(5);
    lines->addLayout(top);
    title_label = new QLabel;
    title_label->setTextFormat(Qt::PlainText);
    title_label->setWordWrap(true); // a long title, in a long translation
    title_label->setMinimumWidth(150);
    styles::apply(title_label, styles::Look::Label);
    top->addWidget(title_label, 1);

    scope_combo = new QComboBox;
    styles::apply(scope_combo, styles::Look::Choice);
    scope_combo->setFixedHeight(32);
    top->addWidget(scope_combo);

    auto *line = new QHBoxLayout;
    line->setSpacing(5);
    lines->addLayout(line);

    items_label = new QLabel;
    styles::apply(items_label, styles::Look::Label);
    line->addWidget(items_label);
    items_entry = new QLineEdit(all_items_word());
    styles::apply(items_entry, styles::Look::Entry);
    items_entry->setFixedHeight(32);
    items_entry->setFixedWidth(110);
    line->addWidget(items_entry);

    height_combo = new QComboBox;
    styles::apply(height_combo, styles::Look::Choice);
    height_combo->setFixedHeight(32);
    // Only the values are added here. retranslate() writes the texts by index from the same
    // playlist_heights(), so both loops depend on its order.
    for (const int height : playlist_heights())
        height_combo->addItem(QString(), height);
    line->addWidget(height_combo);

    retry_button = new QPushButton;
    styles::apply(retry_button, styles::Look::LightButton);
    retry_button->setFixedHeight(32);
    line->addStretch(1);
    line->addWidget(retry_button);

    connect(scope_combo, &QComboBox::currentIndexChanged, this, [this] {
        update_fields();
        Q_EMIT scope_changed();
    });
    connect(retry_button, &QPushButton::clicked, this, &PlaylistPanel::retry_requested);
    // Must follow the creation of all the widgets, as it writes to them. It also records the word
    // for every item, which later language changes compare against. The call after it hides the
    // panel until a playlist is found.
    retranslate();
    show_playlist(std::nullopt, false);
}

void PlaylistPanel::retranslate()
{
    scope_combo->setAccessibleName(tr("Download scope"));
    items_label->setText(tr("Items:"));
    // The word for every item follows the language, unless the user wrote something else.
    if (items_entry->text().compare(m_all_word, Qt::CaseInsensitive) == 0 || items_entry->text().isEmpty())
        items_entry->setText(all_items_word());
    // Replaced only after the comparison above, which needs the previous language's word. A field
    // that still holds that word, in upper or lower case, or is empty gets the new one, while
    // "1-10" stays as typed.
    m_all_word = all_items_word();
    items_entry->setAccessibleName(tr("Items"));
    items_entry->setToolTip(tr("\"%1\", or numbers and ranges such as 1-10,15").arg(m_all_word));
    height_combo->setAccessibleName(tr("Resolution for every item"));
    const QList<int> heights = playlist_heights();
    for (int i = 0; i < height_combo->count(); ++i)
        height_combo->setItemText(i, tr("%1p or lower").arg(heights.value(i)));
    // The look draws its arrow over the text's room: the longest text gets room of its own.
    height_combo->setMinimumWidth(height_combo->fontMetrics().horizontalAdvance(height_combo->itemText(0)) + 48);
    retry_button->setText(tr("Retry failed"));
    retry_button->setAccessibleName(tr("Retry failed"));
    show_texts();
}

void PlaylistPanel::show_texts()
{
    // Without a playlist the scope choice has no entries to name, and the panel is hidden anyway.
    if (!m_playlist)
        return;
    const int count = m_playlist->count;
    scope_combo->setItemText(0, tr("This video"));
    scope_combo->setItemText(1, tr("Whole playlist (%n items)", nullptr, count));
    scope_combo->setMinimumWidth(scope_combo->fontMetrics().horizontalAdvance(scope_combo->itemText(1)) + 48);
    const QString title = m_playlist->title.isEmpty() ? tr("Untitled") : m_playlist->title;
    title_label->setText(tr("Playlist: %1 (%n items)", nullptr, count).arg(title));
}

void PlaylistPanel::show_playlist(const std::optional<Playlist> &playlist, bool one_video_of_it)
{
    m_playlist = playlist;
    m_one_video = one_video_of_it;
    // The failed numbers count positions in the previous list and mean nothing in the new one.
    m_failed.clear();
    // Clearing and refilling would send a change of index for half-built states. The signals are
    // held back, and scope_changed() goes out once at the end, even when the same scope is chosen
    // again.
    scope_combo->blockSignals(true);
    scope_combo->clear();
    if (playlist) {
        scope_combo->addItem(QString(), int(Scope::ThisVideo));
        scope_combo->addItem(QString(), int(Scope::WholeList));
        // Positions follow the two addItem() calls above: 0 is the one video, 1 the whole list. A
        // plain playlist link therefore starts on the whole list, with the choice itself hidden.
        scope_combo->setCurrentIndex(one_video_of_it ? 0 : 1);
        show_texts();
    }
    scope_combo->blockSignals(false);
    items_entry->setText(all_items_word());
    update_fields();
    Q_EMIT scope_changed();
}

const Playlist *PlaylistPanel::chosen_list() const
{
    // The playlist is checked first because an empty choice has no data, which toInt() would turn
    // into 0.
    if (!m_playlist || Scope(scope_combo->currentData().toInt()) != Scope::WholeList)
        return nullptr;
    // Points into this panel's own member, so a caller that needs the list beyond the next
    // show_playlist() must copy it.
    return &*m_playlist;
}

QString PlaylistPanel::items_text() const
{
    return items_entry->text();
}

int PlaylistPanel::video_height() const
{
    return height_combo->currentData().toInt();
}

void PlaylistPanel::set_failed(const QList<int> &indices)
{
    m_failed = indices;
    update_fields();
}

void PlaylistPanel::update_fields()
{
    setVisible(m_playlist.has_value());
    // The choice is there only for a link to one video of the list.
    scope_combo->setVisible(m_one_video);
    const bool whole = chosen_list() != nullptr;
    // The items and their rule matter only for the whole list: the line is not shown otherwise.
    items_label->setVisible(whole);
    items_entry->setVisible(whole);
    height_combo->setEnabled(whole);
    // Switching to the one video hides the button but keeps m_failed, so it comes back with the
    // whole list.
    retry_button->setVisible(whole && !m_failed.isEmpty());
}

} // namespace kestrow
