#include "engine/CookieFile.h"

#include <QList>
#include <QStringDecoder>

namespace kestrow {

namespace {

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
    if (domain.startsWith("#HttpOnly_"))
        domain = domain.mid(10);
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

} // namespace

bool is_complete_cookie_file(const QByteArray &bytes)
{
    if (!bytes.endsWith('\n'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the final line break
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.isEmpty() || (lines[0] != "# Netscape HTTP Cookie File" && lines[0] != "# HTTP Cookie File"))
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.trimmed().isEmpty() || (line.startsWith('#') && !line.startsWith("#HttpOnly_")))
            continue;
        if (!is_entry(line))
            return false;
    }
    return true;
}

} // namespace kestrow
