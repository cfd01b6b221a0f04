#pragma once

#include "downloader/Playlist.h"

#include <QFrame>
#include <QList>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrow {

// The playlist row: what the analysis found, whether the job is the one video or the whole
// list, which items, the height rule for them, and "Retry failed" once items failed.
class PlaylistPanel : public QFrame
{
    Q_OBJECT

public:
    // The values behind the choices; the texts shown may change.
    enum class Scope { ThisVideo, WholeList };

    PlaylistPanel();

    // After an analysis: the list it found (none: a single video) and whether the link was to
    // one video of it, which then stays the default.
    void show_playlist(const std::optional<Playlist> &playlist, bool one_video_of_it);
    // The list the next download is of, none when it is the one video.
    const Playlist *chosen_list() const;
    QString items_text() const;
    int video_height() const;
    void set_failed(const QList<int> &indices);
    void retranslate(); // its texts, in the language now in use
    QList<int> failed() const { return m_failed; }

    QLabel *title_label = nullptr;
    QLabel *items_label = nullptr;
    QComboBox *scope_combo = nullptr;
    QLineEdit *items_entry = nullptr;
    QComboBox *height_combo = nullptr;
    QPushButton *retry_button = nullptr;

Q_SIGNALS:
    void scope_changed();
    void retry_requested();

private:
    void update_fields();
    void show_texts(); // those that name the playlist

    std::optional<Playlist> m_playlist;
    bool m_one_video = false;
    QList<int> m_failed;
    QString m_all_word; // the word for every item the field was last given
};

} // namespace kestrow
