#include "params/Params.h"

#include <QHash>

namespace kestrow {

namespace {

const QHash<QString, QString> &table()
{
    static const QHash<QString, QString> params{
        {QStringLiteral("appName"), QStringLiteral("Kestrow")},
        {QStringLiteral("appVersion"), QStringLiteral(KESTROW_VERSION)}, // the project's, from the build
        {QStringLiteral("appRelease"), QStringLiteral("2026-09-20")},
        {QStringLiteral("appAuthor"), QStringLiteral("Dorvel")},
        {QStringLiteral("windowSize"), QStringLiteral("720x600")},
        {QStringLiteral("windowMinSize"), QStringLiteral("650x560")},
        {QStringLiteral("windowMaxSize"), QStringLiteral("1200x900")},
    };
    return params;
}

} // namespace

QString Params::get(const QString &key)
{
    return table().value(key);
}

QString Params::window_title()
{
    return QStringLiteral("%1 v%2 (%3) - %4")
        .arg(get(QStringLiteral("appName")), get(QStringLiteral("appVersion")), get(QStringLiteral("appRelease")),
             get(QStringLiteral("appAuthor")));
}

QSize Params::size(const QString &key)
{
    const QStringList parts = get(key).split(QLatin1Char('x'));
    if (parts.size() != 2)
        return {};
    return {parts[0].toInt(), parts[1].toInt()};
}

} // namespace kestrow
