/*
 * Turns pasted or loaded text into a list of distinct links. parse_links cuts each line into
 * words, sorts out those that are no web link, and passes the rest through canonical_link, whose
 * result is what duplicates are judged by. canonical_link normalizes a link first and then strips
 * tracking parameters, but only for platforms that Downloader recognizes.
 */
#include "queue/LinkList.h"

#include "downloader/Downloader.h"

#include <QSet>
#include <QUrl>
#include <QUrlQuery>

namespace kestrow {

namespace {

// Parameters a site adds to shared links to tell who shared them where; they never change
// what the link leads to.
bool is_tracking(const QString &name)
{
    static const QStringList names{QStringLiteral("si"),
                                   QStringLiteral("feature"),
                                   QStringLiteral("pp"),
                                   QStringLiteral("fbclid"),
                                   QStringLiteral("gclid"),
                                   QStringLiteral("igshid"),
                                   QStringLiteral("mibextid"),
                                   QStringLiteral("is_from_webapp"),
                                   QStringLiteral("sender_device"),
                                   QStringLiteral("sender_web_id"),
                                   QStringLiteral("share_app_id"),
                                   QStringLiteral("share_link_id"),
                                   QStringLiteral("_r"),
                                   QStringLiteral("_t")};
    // Names match exactly and in their case, apart from the prefix: "utm_source" and "si" are
    // tracking, "SI" and "size" are not.
    return name.startsWith(QLatin1String("utm_")) || names.contains(name);
}

bool is_link(const QString &word)
{
    // A word without a scheme, such as a bare host name, is refused here and ends up in not_links.
    const QUrl url(word, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        && !url.host().isEmpty();
}

bool is_comment(QStringView line)
{
    // The empty test must come first, as front() needs at least one character.
    return line.isEmpty() || line.front() == u'#' || line.front() == u';' || line.front() == u']';
}

} // namespace

QString canonical_link(const QString &link)
{
    const QString normal = Downloader::normalize_url(link);
    // Only the sites' own links lose parameters: elsewhere one may be part of the address.
    static const Downloader sites;
    if (sites.get_platform(normal) == QLatin1String("Unknown"))
        return normal;
    QUrl url(normal, QUrl::TolerantMode);
    if (!url.hasQuery())
        return normal;
    QUrlQuery query(url);
    bool removed = false;
    const auto items = query.queryItems(QUrl::FullyEncoded);
    // items is a copy, so removing from query does not disturb the loop. A query of
    // v=1&si=2&utm_source=3 is left as v=1.
    for (const auto &item : items) {
        if (is_tracking(item.first)) {
            query.removeAllQueryItems(item.first);
            removed = true;
        }
    }
    // Nothing was stripped, so the normalizer's text is returned as it is and not as QUrl would
    // write it again.
    if (!removed)
        return normal;
    if (query.isEmpty())
        url.setQuery(QString());
    else
        url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

LinkList parse_links(QStringView text)
{
    LinkList list;
    QSet<QString> seen;
    int number = 0;
    for (QStringView line : text.split(u'\n')) {
        // Counted before comments are skipped, so the numbers match the lines the user sees.
        ++number;
        line = line.trimmed();
        if (number == 1 && line.startsWith(QChar(0xfeff))) // a byte-order mark some editors write
            line = line.mid(1).trimmed();
        if (is_comment(line))
            continue;
        qsizetype at = 0;
        while (at < line.size()) {
            while (at < line.size() && line[at].isSpace())
                ++at;
            qsizetype end = at;
            while (end < line.size() && !line[end].isSpace())
                ++end;
            if (end == at)
                break;
            const QString word = line.sliced(at, end - at).toString();
            // Moves on before either continue below, without which the loop would meet the same
            // word for ever.
            at = end;
            if (!is_link(word)) {
                list.not_links.append({number, word});
                continue;
            }
            const QString link = canonical_link(word);
            if (seen.contains(link)) {
                list.repeated.append({number, link});
                continue;
            }
            seen.insert(link);
            list.links.append(link);
        }
    }
    return list;
}

} // namespace kestrow
