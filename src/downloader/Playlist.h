#pragma once

#include "engine/Engine.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace kestrow {

// One item as the list names it.
struct PlaylistEntry
{
    int index = 0; // its place in the list, from 1
    QString title;
};

// A list as its flat description tells it.
struct Playlist
{
    QString link; // what the engine is handed for the whole list
    QString id;
    QString title;
    int count = 0; // items in the whole list
    QList<PlaylistEntry> entries;

    QString title_of(int index) const; // empty when the list does not name it
};

// The list a description is of; none for a single video.
std::optional<Playlist> playlist_of(const QJsonObject &info, const QString &link);

// A YouTube link to one video inside a list ("watch?v=X&list=Y"): the link to the whole list.
std::optional<QString> playlist_link_of(const QString &url);

// The items a user asked for: "all" (or nothing) or numbers and ranges ("1-10,15").
struct ItemRange
{
    QList<int> indices; // ascending, each once
    bool all = false;
    QString error; // why the text cannot be used; empty when it can
};
ItemRange parse_item_range(const QString &text, int count);
// The word the items field takes for every item, in the window's language ("all" always works).
QString all_items_word();
// The indices the way the engine is asked for them: "1-10,15".
QString item_range_text(const QList<int> &indices);

// A folder name for the list's title: never empty, never a path of its own, never "NA".
QString playlist_folder_name(const QString &title, const QString &id);
// The file-name part of an item's output template: "<NN> - <name>", numbered in list order,
// from the name a single video gets ("%(title)s 1080p.%(ext)s" gives "%(title)s.%(ext)s").
QString playlist_item_template(const QString &single_name, int count);
// The video rule for every item: this height, or the next lower one that an item has.
QString playlist_video_format(int height);
// The heights offered for a list, whose items' formats are not known before they download.
QList<int> playlist_heights();

// Where the engine records what it saved into that folder, so that a later run skips it.
QString playlist_archive_path(const QString &folder);

// An item that was asked for and not saved.
struct PlaylistFailure
{
    int index = 0;
    QString title;
    QString reason;
};

// How a playlist job ended.
struct PlaylistOutcome
{
    QString folder;
    int asked = 0;
    int saved = 0;
    int already_saved = 0; // skipped: an earlier run saved them
    QList<PlaylistFailure> failed;

    QList<int> failed_indices() const;
    // The status line, and the log lines: one per failed item.
    QString summary() const;
    QStringList failure_lines() const;
};

// What the window shows while a playlist job runs.
struct PlaylistProgress
{
    int position = 0; // the item being fetched, among those asked for
    int count = 0;
    double item_percent = 0;
    double overall_percent = 0; // finished items plus the current one's part
};

// Follows a playlist download's item events and transfer reports: one engine going through the
// items in order, or, at_once, an engine per item, several at a time, whose events always name
// their own item.
class PlaylistTracker
{
public:
    PlaylistTracker(const Playlist &playlist, QList<int> indices, bool at_once = false);

    void on_item(const PlaylistItemEvent &event);
    // At once: the engine of the item at that position has ended, whatever became of the item.
    void item_ended(int position);
    bool item_saved(int position) const; // saved now or before
    bool item_failed(int position) const; // a failure was told for it
    // A transfer report of the item at that position; side files (no position) are none of ours.
    std::optional<PlaylistProgress> on_transfer(std::optional<int> position, double item_percent);
    PlaylistOutcome outcome(const QString &folder) const;
    bool reached_items() const { return !m_state.isEmpty(); } // the engine began with the first

private:
    PlaylistProgress progress_at(int position, double item_percent) const;

    const Playlist m_playlist;
    QList<int> m_indices; // by position - 1
    bool m_at_once = false;
    QMap<int, double> m_percent; // at once: each running item's highest percentage, by position
    QSet<int> m_ended; // at once: positions whose engine has ended
    QMap<int, PlaylistItemEvent::Kind> m_state; // by position
    QList<std::pair<int, QString>> m_errors; // position as far as known, the engine's words
    std::pair<int, double> m_best{0, 0.0}; // the item last reported, its highest percentage
};

} // namespace kestrow
