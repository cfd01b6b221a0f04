#include "engine/CookieFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <optional>

namespace kestrow {

namespace {

const QByteArray HEADER = "# Netscape HTTP Cookie File";
const QByteArray HTTP_ONLY = "#HttpOnly_";

bool is_flag(const QByteArray &field)
{
    return field == "TRUE" || field == "FALSE";
}

bool is_digits(const QByteArray &field)
{
    for (const char c : field) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// domain, subdomains flag, path, secure flag, expiry (empty for a session cookie), name, value
bool is_entry(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 7)
        return false;
    QByteArray domain = fields[0];
    if (domain.startsWith(HTTP_ONLY))
        domain = domain.mid(HTTP_ONLY.size());
    if (domain.isEmpty() || !is_flag(fields[1]) || !is_flag(fields[3]) || !is_digits(fields[4]))
        return false;
    for (const QByteArray &field : fields) {
        for (const char c : field) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return false;
        }
    }
    return true;
}

bool is_comment_or_blank(const QByteArray &line)
{
    return line.trimmed().isEmpty() || (line.startsWith('#') && !line.startsWith(HTTP_ONLY));
}

// The lines of a file, each without its line break (and a "\r" before it).
QList<QByteArray> lines_of(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (bytes.endsWith('\n'))
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

bool is_valid_utf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8(bytes);
    return !utf8.hasError();
}

// What identifies a cookie: its domain (HttpOnly or not), path and name.
std::optional<QByteArray> key_of(const QByteArray &line)
{
    if (is_comment_or_blank(line) || !is_entry(line))
        return std::nullopt;
    QList<QByteArray> fields = line.split('\t');
    if (fields[0].startsWith(HTTP_ONLY))
        fields[0] = fields[0].mid(HTTP_ONLY.size());
    return fields[0].toLower() + '\t' + fields[2] + '\t' + fields[5];
}

struct Entries
{
    QList<QByteArray> order;
    QHash<QByteArray, QByteArray> lines;
};

Entries entries_of(const QByteArray &bytes)
{
    Entries entries;
    for (const QByteArray &line : lines_of(bytes)) {
        if (const std::optional<QByteArray> key = key_of(line)) {
            if (!entries.lines.contains(*key))
                entries.order << *key;
            entries.lines.insert(*key, line);
        }
    }
    return entries;
}

} // namespace

bool is_complete_cookie_file(const QByteArray &bytes)
{
    if (!bytes.endsWith('\n') || !is_valid_utf8(bytes))
        return false;
    const QList<QByteArray> lines = lines_of(bytes);
    if (lines.isEmpty() || (lines[0] != HEADER && lines[0] != "# HTTP Cookie File"))
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!is_comment_or_blank(lines[i]) && !is_entry(lines[i]))
            return false;
    }
    return true;
}

CookieFileReading read_cookie_file(const QByteArray &bytes)
{
    CookieFileReading reading;
    if (bytes.trimmed().isEmpty()) {
        reading.problem = QStringLiteral("is empty");
        return reading;
    }
    const QList<QByteArray> lines = lines_of(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!is_valid_utf8(lines[i])) {
            reading.problem = QStringLiteral("is not UTF-8 text (line %1)").arg(i + 1);
            return reading;
        }
    }
    // The engine's own test of the first line.
    static const QRegularExpression magic(QStringLiteral("#( Netscape)? HTTP Cookie File"));
    if (!magic.match(QString::fromUtf8(lines[0])).hasMatch()) {
        reading.problem = QStringLiteral("is not a cookie file in the Netscape format (its first line must be "
                                         "\"%1\")")
                              .arg(QString::fromLatin1(HEADER));
        return reading;
    }
    reading.for_engine = HEADER + '\n';
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (is_comment_or_blank(lines[i]))
            continue;
        if (is_entry(lines[i]))
            reading.for_engine += lines[i] + '\n';
        else
            reading.skipped_lines << int(i + 1);
    }
    return reading;
}

QByteArray merge_cookie_changes(const QByteArray &given, const QByteArray &jar, const QByteArray &current)
{
    const Entries before = entries_of(given);
    const Entries after = entries_of(jar);
    if (current.trimmed().isEmpty())
        return jar;
    QHash<QByteArray, QByteArray> changed; // added or changed, by key
    for (const QByteArray &key : after.order) {
        if (before.lines.value(key) != after.lines.value(key))
            changed.insert(key, after.lines.value(key));
    }
    QByteArray merged;
    QSet<QByteArray> written;
    QList<QByteArray> raw_lines = current.split('\n'); // kept as they are, line ends included
    if (current.endsWith('\n'))
        raw_lines.removeLast();
    for (const QByteArray &line : std::as_const(raw_lines)) {
        const std::optional<QByteArray> key = key_of(line.endsWith('\r') ? line.chopped(1) : line);
        if (key && before.lines.contains(*key) && !after.lines.contains(*key))
            continue; // the engine removed it
        if (key && changed.contains(*key)) {
            if (!written.contains(*key))
                merged += changed.value(*key) + '\n';
            written.insert(*key);
            continue;
        }
        merged += line + '\n';
    }
    for (const QByteArray &key : after.order) {
        if (changed.contains(key) && !written.contains(key))
            merged += changed.value(key) + '\n';
    }
    return merged;
}

} // namespace kestrow
