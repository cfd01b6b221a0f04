#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrow {

// What a queued job saves, as the window's choices stood when it was queued.
struct QueueChoice
{
    QString type = QStringLiteral("video"); // "video" or "audio"
    std::optional<int> height; // video: this height or the next lower one; none: the best
    QString video_format; // video: the analysed format's id, when one was chosen
    QString audio_output; // audio: "original", "mp3", "m4a" or "opus"
    std::optional<int> bitrate; // audio, kbit/s; none: automatic
    QStringList subtitle_languages;
    QString list_link; // a list's job: the link to the whole list
    QList<int> items; // a list's items asked for; none: all
    int item_count = 0; // how many items a list's job saves
    QString folder;

    bool operator==(const QueueChoice &) const = default;
};

// Ids stay exact in a JSON number.
constexpr double MAX_ID = 9007199254740992.0;

enum class QueueState { Waiting, Starting, Running, Done, Failed, Cancelled };

// One job of the queue.
struct QueueEntry
{
    qint64 id = 0;
    QString link; // canonical
    QString title; // empty until known
    QueueChoice choice;
    QueueState state = QueueState::Waiting;
    bool cancelling = false; // a stop was asked for and the job has not ended yet
    bool restarted = false; // it was unfinished when the program ended, and starts anew
    double percent = 0;
    QString speed, eta;
    QStringList files; // done: what it saved
    QString reason; // failed: the sentence the user is told
    QDateTime queued_at, ended_at;
    QJsonObject kept; // the entry as the file held it, with members this version does not know

    bool is_active() const { return state == QueueState::Starting || state == QueueState::Running; }
    bool is_ended() const
    {
        return state == QueueState::Done || state == QueueState::Failed || state == QueueState::Cancelled;
    }
};

// A job that ended, as the history keeps it.
struct HistoryEntry
{
    QString id; // unique across instances, which share the history
    QDateTime when; // when it ended
    QString title, link;
    QueueChoice choice;
    QStringList files; // what it saved
    QueueState outcome = QueueState::Done; // done, failed or cancelled
    QString reason; // failed: the sentence the user was told
    QJsonObject kept; // the entry as the file held it, with members this version does not know
    bool missing = false; // a file it saved is not there now; not kept in the file
};

// The history's entry for a queued job that ended.
HistoryEntry history_entry_of(const QueueEntry &entry);

// "Video 1080p", "MP3 192 kbps", "Playlist, 12 items · Video 720p"
QString saves_as(const QueueChoice &choice);
// "Waiting", "42.5% • 1.2 MB/s • ETA 3s", "Failed: <reason>"
QString state_text(const QueueEntry &entry);
// "Done", "Failed: <reason>", "Cancelled"
QString outcome_text(QueueState outcome, const QString &reason);
// What the window and a screen reader say of a row: its title, what it saves, its state.
QString accessible_text(const QString &title, const QString &saves, const QString &state);

// The file forms: members known to this version written over the members kept from the file.
QJsonObject choice_json(const QueueChoice &choice, QJsonObject kept = {});
QueueChoice choice_from_json(const QJsonObject &object);
QString state_word(QueueState state);
std::optional<QueueState> state_from_word(const QString &word);
QJsonObject entry_json(const QueueEntry &entry);
// Nothing when the object is no entry this version can use.
std::optional<QueueEntry> entry_from_json(const QJsonObject &object);
QJsonObject history_json(const HistoryEntry &entry);
std::optional<HistoryEntry> history_from_json(const QJsonObject &object);

} // namespace kestrow
