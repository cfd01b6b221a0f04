/*
 * Recognises playlists, works out which items are wanted and how they are named on disk, and
 * follows a run to its outcome. Two numberings meet here: an item's index in the whole list, and
 * its position among the items asked for. Asking for items 5 and 9 makes index 9 position 2;
 * engine events and transfer reports speak of positions, results shown to the user of indices.
 * PlaylistTracker gathers item states, errors and percentages as they arrive, and outcome() sorts
 * them into saved, already saved and failed. It takes no lock, so calls on one tracker must not
 * overlap between threads.
 */
#include "downloader/Playlist.h"

#include "common/JsonMembers.h"
#include "common/Paths.h"
#include "engine/YtDlpArguments.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Playlist)
};
} // namespace

namespace {

const QStringList YOUTUBE_HOSTS{QStringLiteral("www.youtube.com"), QStringLiteral("youtube.com"),
                                QStringLiteral("m.youtube.com"), QStringLiteral("music.youtube.com"),
                                QStringLiteral("youtu.be")};
const QString TITLE_FIELD = QStringLiteral("%(title)s");
// The longest folder name kept, in bytes: room below the common limit of 255 for what the
// items' names and a second copy of the folder need.
constexpr int MAX_FOLDER_NAME_BYTES = 120;

QString safe_name(const QString &text)
{
    QString name;
    for (const QChar c : text) {
        // Spaces are tested first because tabs and line breaks are control characters too: dropped
        // as such, "a", a line break and "b" would run together as "ab".
        if (c.isSpace()) {
            name += QLatin1Char(' ');
            continue;
        }
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        name += c;
    }
    name = windows_safe_name(name.simplified());
    // Windows drops trailing dots and spaces; a leading dot hides the folder.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    // The limit counts UTF-8 bytes while chop() removes UTF-16 units, so the size is measured anew
    // each round. Characters of three bytes each leave room for 40.
    while (name.toUtf8().size() > MAX_FOLDER_NAME_BYTES) {
        name.chop(1);
        // Cutting the second half of a surrogate pair leaves the first half alone, which is no
        // valid character, so it goes too.
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    // Cut short, a name may end in a device's word again.
    name = windows_safe_name(name.trimmed());
    // "NA" is treated as no name at all; the empty result makes the caller try its next choice.
    if (name == QStringLiteral("NA"))
        return {};
    return name;
}

} // namespace

QString Playlist::title_of(int index) const
{
    for (const PlaylistEntry &entry : entries) {
        if (entry.index == index)
            return entry.title;
    }
    return {};
}

std::optional<Playlist> playlist_of(const QJsonObject &info, const QString &link)
{
    if (text_member(info, QStringLiteral("_type")) != QStringLiteral("playlist"))
        return std::nullopt;
    Playlist playlist;
    playlist.link = link;
    playlist.id = member_as_text(info, QStringLiteral("id"));
    playlist.title = member_as_text(info, QStringLiteral("title"));
    const QJsonArray entries = info.value(QStringLiteral("entries")).toArray();
    // Flat entries carry no index of their own: their place in the list is it.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        playlist.entries.append({int(i + 1), member_as_text(entry, QStringLiteral("title"))});
    }
    const std::optional<double> count = number_member(info, QStringLiteral("playlist_count"));
    playlist.count = count && *count >= 0 ? int(*count) : int(entries.size());
    // The count never falls below the entries at hand: a playlist_count of 3 with 5 entries gives
    // 5, so each listed entry can be asked for.
    playlist.count = std::max(playlist.count, int(entries.size()));
    return playlist;
}

std::optional<QString> playlist_link_of(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    if (!YOUTUBE_HOSTS.contains(parsed.host(QUrl::FullyDecoded).toLower()))
        return std::nullopt;
    const QUrlQuery query(parsed);
    const QString list = query.queryItemValue(QStringLiteral("list"), QUrl::FullyDecoded);
    // A youtu.be link carries the video in its path and so needs no "v". A link to the list itself
    // names no single video and gives nothing.
    const bool one_video
        = query.hasQueryItem(QStringLiteral("v")) || parsed.host().toLower() == QStringLiteral("youtu.be");
    // The id is appended to the new link unescaped, so only these characters may pass. A missing
    // "list" reads as empty text, which the "+" refuses.
    static const QRegularExpression list_id(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!one_video || !list_id.match(list).hasMatch())
        return std::nullopt;
    return QStringLiteral("https://www.youtube.com/playlist?list=") + list;
}

QString all_items_word()
{
    //: Typed in the items field for every item of a playlist: one word, no spaces.
    return Text::tr("all");
}

ItemRange parse_item_range(const QString &text, int count)
{
    ItemRange range;
    const QString trimmed = text.trimmed();
    // Tested ahead of the "all" case, so that asking for everything in an empty list is an error
    // and not an empty success.
    if (count <= 0) {
        range.error = Text::tr("The playlist has no items.");
        return range;
    }
    if (trimmed.isEmpty() || trimmed.compare(QStringLiteral("all"), Qt::CaseInsensitive) == 0
        || trimmed.compare(all_items_word(), Qt::CaseInsensitive) == 0) {
        range.all = true;
        for (int i = 1; i <= count; ++i)
            range.indices << i;
        return range;
    }
    // At most nine digits, so toInt() cannot overflow: 999999999 still fits an int.
    static const QRegularExpression part(QStringLiteral("^\\s*(\\d{1,9})\\s*(?:-\\s*(\\d{1,9})\\s*)?$"));
    QList<int> indices;
    // Empty pieces are kept by split() and fail the pattern, so "1,,3" or a trailing comma is
    // reported as an error.
    for (const QString &piece : trimmed.split(QLatin1Char(','))) {
        const QRegularExpressionMatch match = part.match(piece);
        if (!match.hasMatch()) {
            //: "all" is the word the items field takes for every item, as translated there.
            range.error = Text::tr("\"%1\" is not an item number or a range such as 1-10. "
                                   "Write \"all\", or numbers and ranges such as 1-10,15.")
                              .arg(piece.trimmed());
            return range;
        }
        const int first = match.captured(1).toInt();
        const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
        if (first < 1 || last < first) {
            range.error = Text::tr("\"%1\" is not a range: items are counted from 1, the smaller number first.")
                              .arg(piece.trimmed());
            return range;
        }
        // Has to come before the loop below: with 50 items, "1-999999999" is refused here instead
        // of being written out number by number.
        if (last > count) {
            range.error = Text::tr("The playlist has %n items; there is no item %1.", nullptr, count).arg(last);
            return range;
        }
        for (int i = first; i <= last; ++i)
            indices << i;
    }
    // Order and overlaps in the text do not matter: "3,1-4" becomes 1, 2, 3, 4. unique() drops
    // only neighbouring duplicates, which is why the sort comes first.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    range.indices = indices;
    // The indices are now distinct and lie within 1 to count, so an equal size means every item:
    // "1-3,2-5" of 5 counts as all.
    range.all = indices.size() == count;
    return range;
}

QString item_range_text(const QList<int> &indices)
{
    QStringList parts;
    // Each round takes one run of consecutive numbers and jumps past it, so 1, 2, 3, 7 gives
    // "1-3,7". The input has to be ascending, as parse_item_range leaves it.
    for (qsizetype i = 0; i < indices.size();) {
        qsizetype j = i;
        while (j + 1 < indices.size() && indices[j + 1] == indices[j] + 1)
            ++j;
        parts << (j == i ? QString::number(indices[i]) : QStringLiteral("%1-%2").arg(indices[i]).arg(indices[j]));
        i = j + 1;
    }
    return parts.join(QLatin1Char(','));
}

QString playlist_folder_name(const QString &title, const QString &id)
{
    QString name = safe_name(title);
    if (name.isEmpty())
        name = safe_name(id);
    // An id that is a link (a feed's) makes a poor folder name.
    if (name.isEmpty() || (id.contains(QStringLiteral("://")) && name == safe_name(id)))
        name = QStringLiteral("Playlist");
    return name;
}

QString playlist_item_template(const QString &single_name, int count)
{
    // Numbers are padded to the digits of the count, two at least, so that names sort in list
    // order: 50 items give 01 and 1200 items give 0001.
    const int width = std::max(2, int(QString::number(std::max(count, 1)).size()));
    QString name = single_name;
    const qsizetype title = name.indexOf(TITLE_FIELD);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Drops what stands between the title and the last dot. A name without the title field, or
    // with no dot after it, is kept whole.
    if (title >= 0 && dot > title)
        name = TITLE_FIELD + name.mid(dot);
    // The name is added after arg() has run, so its own percent fields are not searched for
    // markers.
    return QStringLiteral("%(playlist_index)0%1d - ").arg(width) + name;
}

QString playlist_video_format(int height)
{
    // "<=?": an item whose height is not known (a direct link) still counts.
    return QStringLiteral("bestvideo[ext=mp4][height<=?%1]+bestaudio/best[ext=mp4][height<=?%1]/"
                          "bestvideo[height<=?%1]+bestaudio/best[height<=?%1]")
        .arg(height);
}

QList<int> playlist_heights()
{
    return {2160, 1440, 1080, 720, 480, 360};
}

QString playlist_archive_path(const QString &folder)
{
    // The path is resolved and cleaned before hashing so that different spellings of a folder
    // share one archive. Changing this derivation would leave existing archives unfound, and items
    // saved earlier would no longer be skipped.
    const QByteArray key = QDir::cleanPath(resolved_path(folder)).toUtf8();
    const QString name
        = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
    return user_data_folder() + QStringLiteral("/playlist-archives/") + name + QStringLiteral(".txt");
}

QList<int> PlaylistOutcome::failed_indices() const
{
    QList<int> indices;
    for (const PlaylistFailure &failure : failed)
        indices << failure.index;
    return indices;
}

QString PlaylistOutcome::summary() const
{
    QString text = Text::tr("Saved %1 of %n items.", nullptr, asked).arg(saved);
    if (already_saved > 0)
        text += Text::tr(" %n already saved in this folder, skipped.", nullptr, already_saved);
    if (!failed.isEmpty()) {
        QStringList numbers;
        for (const PlaylistFailure &failure : failed)
            numbers << QString::number(failure.index);
        text += Text::tr(" Failed: %1.").arg(numbers.join(QStringLiteral(", ")));
    }
    return text;
}

QStringList PlaylistOutcome::failure_lines() const
{
    QStringList lines;
    // Title and reason are filled in by one arg call, so a "%3" inside a title stays as it is.
    for (const PlaylistFailure &failure : failed)
        lines << Text::tr("Item %1 \"%2\" failed: %3")
                     .arg(failure.index)
                     .arg(failure.title.isEmpty() ? Text::tr("untitled") : failure.title, failure.reason);
    return lines;
}

PlaylistTracker::PlaylistTracker(const Playlist &playlist, QList<int> indices, bool at_once)
    : m_playlist(playlist), m_indices(std::move(indices)), m_at_once(at_once)
{
}

void PlaylistTracker::item_ended(int position)
{
    m_ended.insert(position);
    // An ended item already counts as a full 100 in progress_at; leaving its percentage here would
    // count it twice.
    m_percent.remove(position);
}

bool PlaylistTracker::item_saved(int position) const
{
    const PlaylistItemEvent::Kind state = m_state.value(position, PlaylistItemEvent::Kind::Started);
    return state == PlaylistItemEvent::Kind::Saved || state == PlaylistItemEvent::Kind::AlreadySaved;
}

bool PlaylistTracker::item_failed(int position) const
{
    return std::any_of(m_errors.cbegin(), m_errors.cend(),
                       [position](const auto &error) { return error.first == position; });
}

void PlaylistTracker::on_item(const PlaylistItemEvent &event)
{
    using Kind = PlaylistItemEvent::Kind;
    switch (event.kind) {
    case Kind::Started:
        m_state.insert(event.position, Kind::Started);
        break;
    case Kind::Saved:
    case Kind::AlreadySaved:
        m_state.insert(event.position, event.kind);
        break;
    case Kind::Failed:
        // A failure is kept apart from m_state: an item that reported an error and was saved all
        // the same still counts as saved, and one that never started can be told from one that
        // did.
        m_errors.append({event.position, event.reason});
        break;
    }
}

PlaylistProgress PlaylistTracker::progress_at(int position, double item_percent) const
{
    PlaylistProgress progress;
    progress.position = position;
    progress.count = int(m_indices.size());
    progress.item_percent = std::clamp(item_percent, 0.0, 100.0);
    if (progress.count <= 0)
        return progress;
    if (!m_at_once) {
        // Items before this one count as whole: position 3 of 4 at 50 % gives (2 + 0.5) * 100 / 4
        // = 62.5.
        progress.overall_percent = (std::max(position - 1, 0) + progress.item_percent / 100.0) * 100.0 / progress.count;
        return progress;
    }
    // Items end in any order: each ended one is whole, each running one its own part.
    double sum = 100.0 * double(m_ended.size());
    // With 4 items, one ended and two running at 50 and 30, the sum is 180 and the bar stands at
    // 45.
    for (auto it = m_percent.cbegin(); it != m_percent.cend(); ++it)
        sum += std::clamp(it.value(), 0.0, 100.0);
    progress.overall_percent = std::min(sum / progress.count, 100.0);
    return progress;
}

std::optional<PlaylistProgress> PlaylistTracker::on_transfer(std::optional<int> position, double item_percent)
{
    if (!position || *position < 1 || *position > m_indices.size())
        return std::nullopt;
    // An item's second stream (audio after picture) or its "finished" after 100 % never moves
    // the bar back.
    if (m_at_once) {
        if (m_ended.contains(*position))
            return std::nullopt; // a late report of an item that is done
        item_percent = std::max(item_percent, m_percent.value(*position, 0.0));
        m_percent.insert(*position, item_percent);
        return progress_at(*position, item_percent);
    }
    // The highest value counts only while the same item is reported; the next item starts from its
    // own percentage. An audio stream at 5 % after a picture at 100 % therefore still shows 100.
    if (*position == m_best.first)
        item_percent = std::max(item_percent, m_best.second);
    m_best = {*position, item_percent};
    return progress_at(*position, item_percent);
}

PlaylistOutcome PlaylistTracker::outcome(const QString &folder) const
{
    using Kind = PlaylistItemEvent::Kind;
    PlaylistOutcome outcome;
    outcome.folder = folder;
    outcome.asked = int(m_indices.size());
    QList<int> failed_positions;
    for (int position = 1; position <= m_indices.size(); ++position) {
        // A position without any event reads as Failed. One that is still Started also lands among
        // the failed ones below, since no save was told for it.
        const Kind state = m_state.value(position, Kind::Failed);
        if (state == Kind::Saved)
            ++outcome.saved;
        else if (state == Kind::AlreadySaved)
            ++outcome.already_saved;
        else
            failed_positions << position;
    }
    // One "ERROR:" line per failed item, in the same order: each gets its own. Otherwise the
    // lines said while the engine was at that item.
    // At once, every item's engine tells its own item's errors.
    const bool one_each = !m_at_once && m_errors.size() == failed_positions.size();
    for (qsizetype i = 0; i < failed_positions.size(); ++i) {
        const int position = failed_positions[i];
        QStringList reasons;
        // Matched by order, not by the position recorded with the error: if positions 2 and 5
        // failed and the errors were noted at 2 and 4, the second one still goes to 5.
        if (one_each) {
            reasons << m_errors[i].second;
        } else {
            for (const auto &[at, text] : m_errors) {
                if (at == position)
                    reasons << text;
            }
        }
        // Any recorded state means the engine at least began the item, which decides between the
        // two texts.
        if (reasons.isEmpty())
            reasons << (m_state.contains(position) ? Text::tr("the engine gave no reason")
                                                   : Text::tr("the engine did not get to it"));
        // Back from position to list index, the number the user knows and can ask for again.
        const int index = m_indices[position - 1];
        outcome.failed.append({index, m_playlist.title_of(index), reasons.join(QStringLiteral("; "))});
    }
    return outcome;
}

} // namespace kestrow
