#include "common/DisplayText.h"

#include <QDir>
#include <QRegularExpression>

namespace kestrow {

QString mask_passwords(const QString &text)
{
    QString masked = text;
    if (masked.contains(QStringLiteral("://")) && masked.contains(QLatin1Char('@'))) {
        // scheme://user:password@ : the password ends at the last "@" before the host.
        static const QRegularExpression userinfo(
            QStringLiteral("([A-Za-z][A-Za-z0-9+.\\-]*://[^\\s/?#@:]*):[^\\s/?#]*@"));
        masked.replace(userinfo, QStringLiteral("\\1:***@"));
    }
    if (masked.contains(QStringLiteral("%3A%2F%2F"), Qt::CaseInsensitive)
        && masked.contains(QStringLiteral("%40"), Qt::CaseInsensitive)) {
        // The same link percent-encoded inside another (the engine passes the page's link on
        // so): the host ends at an encoded "/", "?" or "#".
        static const QRegularExpression encoded(
            QStringLiteral("([A-Za-z][A-Za-z0-9+.\\-]*%3A%2F%2F(?:(?!%3A|%40|%2F)[^\\s/?#@:])*)%3A"
                           "(?:(?!%2F|%3F|%23)[^\\s/?#@])*%40"),
            QRegularExpression::CaseInsensitiveOption);
        masked.replace(encoded, QStringLiteral("\\1%3A***%40"));
    }
    return masked;
}

QString display_text(const QString &text)
{
    const QString masked = mask_passwords(text);
    QString shown;
    shown.reserve(masked.size());
    for (const QChar c : masked) {
        const char16_t u = c.unicode();
        // Controls, line separators, and the marks that reorder the text after them (a title
        // can make a line read backwards from there), the bare direction marks included.
        const bool control = u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029
            || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069) || u == 0x200e || u == 0x200f
            || u == 0x061c;
        if (!control) {
            shown += c;
            continue;
        }
        switch (u) {
        case '\n':
            shown += QStringLiteral("\\n");
            break;
        case '\r':
            shown += QStringLiteral("\\r");
            break;
        case '\t':
            shown += QStringLiteral("\\t");
            break;
        default:
            shown += u <= 0xff ? QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'))
                               : QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

QString display_path(const QString &path)
{
    return display_text(QDir::toNativeSeparators(path));
}

} // namespace kestrow
