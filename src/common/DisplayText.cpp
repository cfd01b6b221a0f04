#include "common/DisplayText.h"

#include <QRegularExpression>

namespace kestrow {

QString mask_passwords(const QString &text)
{
    if (!text.contains(QStringLiteral("://")) || !text.contains(QLatin1Char('@')))
        return text;
    // scheme://user:password@ : the password ends at the last "@" before the host.
    static const QRegularExpression userinfo(
        QStringLiteral("([A-Za-z][A-Za-z0-9+.\\-]*://[^\\s/?#@:]*):[^\\s/?#]*@"));
    QString masked = text;
    masked.replace(userinfo, QStringLiteral("\\1:***@"));
    return masked;
}

QString display_text(const QString &text)
{
    const QString masked = mask_passwords(text);
    QString shown;
    shown.reserve(masked.size());
    for (const QChar c : masked) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
        if (!control) {
            shown += c;
            continue;
        }
        switch (u) {
        case '\n': shown += QStringLiteral("\\n"); break;
        case '\r': shown += QStringLiteral("\\r"); break;
        case '\t': shown += QStringLiteral("\\t"); break;
        default:
            shown += u <= 0xff ? QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'))
                               : QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

} // namespace kestrow
