/*
 * Converts queue jobs and history entries to and from their JSON form, and words them for the
 * user. Writing starts from the object an entry was read from and lays the known members over it,
 * so members unknown here survive a round trip. Reading checks the members an entry cannot do
 * without and returns nothing if one is unusable, while the others fall back to defaults.
 * history_entry_of carries an ended job from the queue's form to the history's. Texts for the user
 * are translated; the words for states in the file are fixed.
 */
#include "queue/QueueEntry.h"

#include "common/JsonMembers.h"
#include "downloader/FormatChoice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QUuid>

#include <cmath>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Queue)
};

const QString BULLET = QStringLiteral(" · ");

// An empty answer stands for every output without a name here, "original" among them, and
// media_text then says the sound is kept as it is.
QString audio_name(const QString &output)
{
    if (output == QLatin1String("mp3"))
        return QStringLiteral("MP3");
    if (output == QLatin1String("m4a"))
        return QStringLiteral("M4A");
    if (output == QLatin1String("opus"))
        return QStringLiteral("Opus");
    return {};
}

// Any type other than "audio" is worded as video. The bitrate shows only beside a named output:
// "mp3" with 192 gives "MP3 192 kbps", "mp3" without one gives "MP3", and an original sound never
// shows it.
QString media_text(const QueueChoice &choice)
{
    if (choice.type == QLatin1String("audio")) {
        const QString name = audio_name(choice.audio_output);
        if (name.isEmpty())
            //: What a queued job saves: the sound as the site has it.
            return Text::tr("Audio (original)");
        //: What a queued job saves: "MP3 192 kbps".
        return choice.bitrate ? Text::tr("%1 %2 kbps").arg(name).arg(*choice.bitrate) : name;
    }
    //: What a queued job saves: "Video 1080p".
    return choice.height ? Text::tr("Video %1p").arg(*choice.height) : Text::tr("Video");
}

std::optional<int> whole_number(const QJsonObject &object, const QString &key)
{
    // The limit of 1e9 keeps the cast to int in range. So 1080 is taken, while 1080.5 and 2e9
    // count as absent and are not rounded or cut.
    const std::optional<double> value = number_member(object, key);
    if (!value || *value != std::floor(*value) || std::abs(*value) > 1e9)
        return std::nullopt;
    return int(*value);
}

QJsonValue time_json(const QDateTime &time)
{
    // An invalid time becomes null, which put turns into no member at all. Valid times are written
    // in UTC, so instances in different time zones read the same moment.
    return time.isValid() ? QJsonValue(time.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue();
}

QDateTime time_from(const QJsonObject &object, const QString &key)
{
    // A missing text becomes an empty string, which parses to an invalid QDateTime, so callers
    // test isValid() and need no optional.
    return QDateTime::fromString(text_member(object, key).value_or(QString()), Qt::ISODateWithMs);
}

QStringList texts_from(const QJsonValue &value)
{
    QStringList texts;
    // toArray() gives an empty array for a value of another kind, so a missing or wrong member
    // reads as an empty list. Items that are not strings are dropped one by one.
    for (const QJsonValue &item : value.toArray()) {
        if (item.isString())
            texts << item.toString();
    }
    return texts;
}

// Sets a member, or removes it when there is nothing to say.
void put(QJsonObject &object, const QString &key, const QJsonValue &value)
{
    // False and 0 do not count as empty. Callers that want them left out pass a null QJsonValue
    // instead, as entry_json does for cancelling and choice_json for item_count.
    const bool empty = value.isNull() || value.isUndefined() || (value.isString() && value.toString().isEmpty())
        || (value.isArray() && value.toArray().isEmpty());
    if (empty)
        object.remove(key);
    else
        object.insert(key, value);
}

} // namespace

QString saves_as(const QueueChoice &choice)
{
    if (choice.list_link.isEmpty())
        return media_text(choice);
    // A list whose size is not known has item_count 0 and is called just "Playlist", so the user
    // is never told of 0 items. The count also picks the plural form of the translation.
    const QString list = choice.item_count > 0
        //: What a queued list's job saves, before what each item saves.
        ? Text::tr("Playlist, %n items", nullptr, choice.item_count)
        : Text::tr("Playlist");
    return list + BULLET + media_text(choice);
}

QString state_text(const QueueEntry &entry)
{
    // Goes before the switch because a cancelling job keeps its state, Starting or Running, until
    // it ends. Once it has ended, the outcome is shown even if cancelling is still set.
    if (entry.cancelling && entry.is_active())
        return Text::tr("Cancelling...");
    switch (entry.state) {
    case QueueState::Waiting:
        return Text::tr("Waiting");
    case QueueState::Starting:
        return Text::tr("Starting...");
    case QueueState::Running:
        return format_choice::progress_label(entry.percent, entry.speed, entry.eta);
    case QueueState::Done:
    case QueueState::Failed:
    case QueueState::Cancelled:
        return outcome_text(entry.state, entry.reason);
    }
    return {};
}

QString outcome_text(QueueState outcome, const QString &reason)
{
    switch (outcome) {
    case QueueState::Done:
        return Text::tr("Done");
    case QueueState::Failed:
        //: A job's end, with the sentence that says why.
        return Text::tr("Failed: %1").arg(reason);
    case QueueState::Cancelled:
        return Text::tr("Cancelled");
    // States that are no outcome give an empty text, so this is safe to call only for wording an
    // end; state_text covers the rest.
    default:
        return {};
    }
}

// The job must have ended: its state is copied unchecked as the outcome, and history_from_json
// refuses one that is waiting or active. The id is made anew at each call, so calling this twice
// for one job gives two separate history entries. kept is not carried over, so unknown members of
// the queue's entry do not reach the history.
HistoryEntry history_entry_of(const QueueEntry &entry)
{
    HistoryEntry ended;
    ended.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The history's reader refuses an entry without a valid time, so a job with no recorded end
    // gets the present one.
    ended.when = entry.ended_at.isValid() ? entry.ended_at : QDateTime::currentDateTimeUtc();
    ended.title = entry.title;
    ended.link = entry.link;
    ended.choice = entry.choice;
    ended.files = entry.files;
    ended.outcome = entry.state;
    ended.reason = entry.reason;
    return ended;
}

// The three texts go to a single arg() call, which fills all places at once. With chained calls a
// title that contains "%2" would have that part replaced by the next text.
QString accessible_text(const QString &title, const QString &saves, const QString &state)
{
    //: How a screen reader reads a row: its title, what it saves, its state.
    return Text::tr("%1, %2, %3").arg(title, saves, state);
}

// object comes in holding the choice as the file had it. put removes what is no longer set, so a
// job whose height is now none does not keep the old "height" from the file, while members not
// named here stay.
QJsonObject choice_json(const QueueChoice &choice, QJsonObject object)
{
    put(object, QStringLiteral("type"), choice.type);
    put(object, QStringLiteral("height"), choice.height ? QJsonValue(*choice.height) : QJsonValue());
    put(object, QStringLiteral("video_format"), choice.video_format);
    put(object, QStringLiteral("audio_output"), choice.audio_output);
    put(object, QStringLiteral("bitrate"), choice.bitrate ? QJsonValue(*choice.bitrate) : QJsonValue());
    put(object, QStringLiteral("subtitle_languages"), QJsonArray::fromStringList(choice.subtitle_languages));
    put(object, QStringLiteral("list_link"), choice.list_link);
    QJsonArray items;
    for (int item : choice.items)
        items.append(item);
    put(object, QStringLiteral("items"), items);
    put(object, QStringLiteral("item_count"), choice.item_count > 0 ? QJsonValue(choice.item_count) : QJsonValue());
    put(object, QStringLiteral("folder"), choice.folder);
    return object;
}

QueueChoice choice_from_json(const QJsonObject &object)
{
    QueueChoice choice;
    // Without a usable type the choice keeps the "video" that QueueChoice starts with.
    choice.type = text_member(object, QStringLiteral("type")).value_or(choice.type);
    choice.height = whole_number(object, QStringLiteral("height"));
    choice.video_format = text_member(object, QStringLiteral("video_format")).value_or(QString());
    choice.audio_output = text_member(object, QStringLiteral("audio_output")).value_or(QString());
    choice.bitrate = whole_number(object, QStringLiteral("bitrate"));
    choice.subtitle_languages = texts_from(object.value(QStringLiteral("subtitle_languages")));
    choice.list_link = text_member(object, QStringLiteral("list_link")).value_or(QString());
    // Only whole numbers from 1 up are taken: 1, 2.5, 0, "3" and 4 leave 1 and 4.
    for (const QJsonValue &item : object.value(QStringLiteral("items")).toArray()) {
        if (item.isDouble() && item.toDouble() >= 1 && item.toDouble() == std::floor(item.toDouble()))
            choice.items << int(item.toDouble());
    }
    // A negative, fractional or missing count becomes 0, which the rest of the code reads as not
    // known.
    choice.item_count = std::max(0, whole_number(object, QStringLiteral("item_count")).value_or(0));
    choice.folder = text_member(object, QStringLiteral("folder")).value_or(QString());
    return choice;
}

// These words are the file's format and are not translated. Changing one makes entries already
// saved with it unreadable, since state_from_word would no longer find it.
QString state_word(QueueState state)
{
    switch (state) {
    case QueueState::Waiting:
        return QStringLiteral("waiting");
    case QueueState::Starting:
        return QStringLiteral("starting");
    case QueueState::Running:
        return QStringLiteral("running");
    case QueueState::Done:
        return QStringLiteral("done");
    case QueueState::Failed:
        return QStringLiteral("failed");
    case QueueState::Cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

std::optional<QueueState> state_from_word(const QString &word)
{
    // Searches through state_word, so both directions share one table of words. A new state must
    // be added to this list too, or entries written with it are refused when read.
    for (QueueState state : {QueueState::Waiting, QueueState::Starting, QueueState::Running, QueueState::Done,
                             QueueState::Failed, QueueState::Cancelled}) {
        if (state_word(state) == word)
            return state;
    }
    return std::nullopt;
}

// id, link, choice and state are inserted outright, and the optional members go through put.
// percent, speed and eta are left out, so progress starts from nothing after a reload.
QJsonObject entry_json(const QueueEntry &entry)
{
    QJsonObject object = entry.kept;
    object.insert(QStringLiteral("id"), double(entry.id));
    object.insert(QStringLiteral("link"), entry.link);
    put(object, QStringLiteral("title"), entry.title);
    object.insert(QStringLiteral("choice"),
                  choice_json(entry.choice, entry.kept.value(QStringLiteral("choice")).toObject()));
    object.insert(QStringLiteral("state"), state_word(entry.state));
    put(object, QStringLiteral("cancelling"), entry.cancelling ? QJsonValue(true) : QJsonValue());
    put(object, QStringLiteral("restarted"), entry.restarted ? QJsonValue(true) : QJsonValue());
    put(object, QStringLiteral("files"), QJsonArray::fromStringList(entry.files));
    put(object, QStringLiteral("reason"), entry.reason);
    put(object, QStringLiteral("queued_at"), time_json(entry.queued_at));
    put(object, QStringLiteral("ended_at"), time_json(entry.ended_at));
    return object;
}

std::optional<QueueEntry> entry_from_json(const QJsonObject &object)
{
    const std::optional<double> id = number_member(object, QStringLiteral("id"));
    const std::optional<QString> link = text_member(object, QStringLiteral("link"));
    const std::optional<QueueState> state
        = state_from_word(text_member(object, QStringLiteral("state")).value_or(QString()));
    // The range and whole-number tests come before the cast to qint64, so an id of 0, 1.5 or above
    // MAX_ID drops the entry and is never rounded into another job's id.
    if (!id || *id < 1 || *id > MAX_ID || *id != std::floor(*id) || !link || link->isEmpty() || !state)
        return std::nullopt;
    QueueEntry entry;
    entry.id = qint64(*id);
    entry.link = *link;
    entry.title = text_member(object, QStringLiteral("title")).value_or(QString());
    entry.choice = choice_from_json(object.value(QStringLiteral("choice")).toObject());
    entry.state = *state;
    entry.cancelling = object.value(QStringLiteral("cancelling")).toBool();
    entry.restarted = object.value(QStringLiteral("restarted")).toBool();
    entry.files = texts_from(object.value(QStringLiteral("files")));
    entry.reason = text_member(object, QStringLiteral("reason")).value_or(QString());
    entry.queued_at = time_from(object, QStringLiteral("queued_at"));
    entry.ended_at = time_from(object, QStringLiteral("ended_at"));
    // Keeps the whole object, known members included; entry_json later overwrites or removes
    // those.
    entry.kept = object;
    return entry;
}

// missing is not written, as it depends on the disk at the time of looking. An invalid when is
// written as null, and history_from_json then refuses the entry.
QJsonObject history_json(const HistoryEntry &entry)
{
    QJsonObject object = entry.kept;
    object.insert(QStringLiteral("id"), entry.id);
    object.insert(QStringLiteral("when"), time_json(entry.when));
    put(object, QStringLiteral("title"), entry.title);
    object.insert(QStringLiteral("link"), entry.link);
    object.insert(QStringLiteral("choice"),
                  choice_json(entry.choice, entry.kept.value(QStringLiteral("choice")).toObject()));
    put(object, QStringLiteral("files"), QJsonArray::fromStringList(entry.files));
    object.insert(QStringLiteral("outcome"), state_word(entry.outcome));
    put(object, QStringLiteral("reason"), entry.reason);
    return object;
}

std::optional<HistoryEntry> history_from_json(const QJsonObject &object)
{
    const std::optional<QString> id = text_member(object, QStringLiteral("id"));
    const std::optional<QString> link = text_member(object, QStringLiteral("link"));
    const QDateTime when = time_from(object, QStringLiteral("when"));
    const std::optional<QueueState> outcome
        = state_from_word(text_member(object, QStringLiteral("outcome")).value_or(QString()));
    // Only the three ended states are accepted, though state_from_word knows all six. Unlike in
    // entry_from_json, the id is a text and the link may be empty, as long as it is there.
    if (!id || id->isEmpty() || !link || !when.isValid() || !outcome
        || !(*outcome == QueueState::Done || *outcome == QueueState::Failed || *outcome == QueueState::Cancelled))
        return std::nullopt;
    HistoryEntry entry;
    entry.id = *id;
    entry.when = when;
    entry.title = text_member(object, QStringLiteral("title")).value_or(QString());
    entry.link = *link;
    entry.choice = choice_from_json(object.value(QStringLiteral("choice")).toObject());
    entry.files = texts_from(object.value(QStringLiteral("files")));
    entry.outcome = *outcome;
    entry.reason = text_member(object, QStringLiteral("reason")).value_or(QString());
    entry.kept = object;
    return entry;
}

} // namespace kestrow
