#include "engine/CookieFile.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CookieFile)
};
} // namespace

namespace {

// One pass over each file, on views into it: a browser's export can hold half a million
// entries, and a copy of every line (or a decoded copy of the whole) would cost many times
// the file.

constexpr QByteArrayView HEADER = "# Netscape HTTP Cookie File";
constexpr QByteArrayView HTTP_ONLY = "#HttpOnly_";

// Calls on_line(line, raw) for each line: raw is the line without its "\n", line also
// without a "\r" before it. A last line without a break counts; a break at the end starts none.
template<typename F> void for_each_line(QByteArrayView bytes, F &&on_line)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView raw = bytes.sliced(start, end - start);
        on_line(raw.endsWith('\r') ? raw.chopped(1) : raw, raw);
        start = end + 1;
    }
}

bool is_flag(QByteArrayView field)
{
    return field == "TRUE" || field == "FALSE";
}

bool is_digits(QByteArrayView field)
{
    for (const char c : field) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

using Fields = std::array<QByteArrayView, 7>;

// domain, subdomains flag, path, secure flag, expiry (empty for a session cookie), name, value
bool entry_fields(QByteArrayView line, Fields &fields)
{
    // One look at each byte: the tabs cut the fields, and no other control byte may appear.
    size_t field = 0;
    qsizetype start = 0;
    const char *data = line.data();
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c >= 0x20 && c != 0x7f)
            continue;
        if (c != '\t' || field == fields.size() - 1)
            return false;
        fields[field++] = line.sliced(start, i - start);
        start = i + 1;
    }
    if (field != fields.size() - 1)
        return false; // not seven fields
    fields[field] = line.sliced(start);
    if (fields[0].startsWith(HTTP_ONLY))
        fields[0] = fields[0].sliced(HTTP_ONLY.size());
    return !fields[0].isEmpty() && is_flag(fields[1]) && is_flag(fields[3]) && is_digits(fields[4]);
}

bool is_entry(QByteArrayView line)
{
    Fields fields;
    return entry_fields(line, fields);
}

bool is_comment_or_blank(QByteArrayView line)
{
    return line.trimmed().isEmpty() || (line.startsWith('#') && !line.startsWith(HTTP_ONLY));
}

// What identifies a cookie: its domain (HttpOnly or not, in any case), path and name.
struct CookieKey
{
    QByteArrayView domain;
    QByteArrayView path;
    QByteArrayView name;

    bool operator==(const CookieKey &other) const
    {
        // The name tells most cookies apart, the domain's case-blind test last.
        return name == other.name && path == other.path && domain.compare(other.domain, Qt::CaseInsensitive) == 0;
    }
};

size_t qHash(const CookieKey &key, size_t seed = 0)
{
    size_t domain = 0;
    for (const char c : key.domain)
        domain = domain * 31 + size_t(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return qHashMulti(seed, domain, key.path, key.name);
}

std::optional<CookieKey> key_of(QByteArrayView line)
{
    Fields fields;
    if (is_comment_or_blank(line) || !entry_fields(line, fields))
        return std::nullopt;
    return CookieKey{fields[0], fields[2], fields[5]};
}

} // namespace

bool is_complete_cookie_file(const QByteArray &bytes)
{
    if (!bytes.endsWith('\n') || !bytes.isValidUtf8())
        return false;
    bool first = true;
    bool complete = true;
    for_each_line(bytes, [&](QByteArrayView line, QByteArrayView) {
        if (first)
            complete = line == HEADER || line == "# HTTP Cookie File";
        else if (complete && !is_comment_or_blank(line) && !is_entry(line))
            complete = false;
        first = false;
    });
    return complete && !first;
}

CookieFileReading read_cookie_file(const QByteArray &bytes)
{
    CookieFileReading reading;
    if (bytes.trimmed().isEmpty()) {
        reading.problem = Text::tr("is empty");
        return reading;
    }
    if (!bytes.isValidUtf8()) {
        int number = 0;
        bool found = false;
        for_each_line(bytes, [&](QByteArrayView line, QByteArrayView) {
            if (!found && (++number, !line.isValidUtf8()))
                found = true;
        });
        reading.problem = Text::tr("is not UTF-8 text (line %1)").arg(number);
        return reading;
    }
    int number = 0;
    reading.for_engine.reserve(bytes.size() + HEADER.size() + 1);
    for_each_line(bytes, [&](QByteArrayView line, QByteArrayView) {
        ++number;
        if (number == 1) {
            // The engine's own test of the first line.
            static const QRegularExpression magic(QStringLiteral("#( Netscape)? HTTP Cookie File"));
            if (!magic.match(QString::fromUtf8(line)).hasMatch())
                reading.problem = Text::tr("is not a cookie file in the Netscape format (its first line must "
                                           "be \"%1\")")
                                      .arg(QString::fromLatin1(HEADER));
            reading.for_engine.append(HEADER).append('\n');
            return;
        }
        if (!reading.problem.isEmpty() || is_comment_or_blank(line))
            return;
        if (is_entry(line)) {
            reading.for_engine.append(line).append('\n');
        } else {
            reading.skipped_lines << number;
        }
    });
    if (!reading.problem.isEmpty()) {
        reading.for_engine.clear();
        reading.skipped_lines.clear();
    }
    return reading;
}

QByteArray merge_cookie_changes(const QByteArray &given, const QByteArray &jar, const QByteArray &current)
{
    if (current.trimmed().isEmpty())
        return jar;
    // Per cookie: its line in the copy given and in the engine's jar, the last of each.
    struct Cookie
    {
        std::optional<QByteArrayView> given;
        std::optional<QByteArrayView> jar;
        qsizetype jar_order = -1; // where the jar first named it
        bool written = false;
    };
    QHash<CookieKey, Cookie> cookies;
    cookies.reserve(jar.count('\n') + 1);
    for_each_line(given, [&](QByteArrayView line, QByteArrayView) {
        if (const std::optional<CookieKey> key = key_of(line))
            cookies[*key].given = line;
    });
    qsizetype order = 0;
    for_each_line(jar, [&](QByteArrayView line, QByteArrayView) {
        if (const std::optional<CookieKey> key = key_of(line)) {
            Cookie &cookie = cookies[*key];
            if (cookie.jar_order < 0)
                cookie.jar_order = order++;
            cookie.jar = line;
        }
    });
    const auto changed = [](const Cookie &c) { return c.jar && (!c.given || *c.given != *c.jar); };
    const auto removed = [](const Cookie &c) { return c.given && !c.jar; };

    QByteArray merged;
    merged.reserve(current.size() + 4096);
    for_each_line(current, [&](QByteArrayView line, QByteArrayView raw) {
        if (const std::optional<CookieKey> key = key_of(line)) {
            const auto found = cookies.find(*key);
            if (found != cookies.end() && removed(*found))
                return; // the engine removed it
            if (found != cookies.end() && changed(*found)) {
                if (!found->written)
                    merged.append(*found->jar).append('\n');
                found->written = true;
                return;
            }
        }
        merged.append(raw).append('\n'); // kept as it is, its line end included
    });
    // What the engine added that the file does not hold, in the jar's order.
    QList<const Cookie *> added;
    for (const Cookie &cookie : std::as_const(cookies)) {
        if (changed(cookie) && !cookie.written)
            added << &cookie;
    }
    std::sort(added.begin(), added.end(), [](const Cookie *a, const Cookie *b) { return a->jar_order < b->jar_order; });
    for (const Cookie *cookie : std::as_const(added))
        merged.append(*cookie->jar).append('\n');
    return merged;
}

} // namespace kestrow
