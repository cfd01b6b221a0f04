#include "update/EngineRelease.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

static void init_update_resources()
{
    Q_INIT_RESOURCE(update);
}

namespace kestrow {

QByteArray update_resource(const QString &name)
{
    init_update_resources();
    QFile file(QStringLiteral(":/kestrow/update/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<QString> read_release_version(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString version = QString::fromUtf8(file.read(64)).trimmed();
    if (!is_release_version(version))
        return std::nullopt;
    return version;
}

UpdateSource UpdateSource::official()
{
    UpdateSource source;
    source.base_url = QUrl(QStringLiteral("https://github.com/yt-dlp/yt-dlp"));
    source.signing_key = update_resource(QStringLiteral("yt-dlp-signing-key.asc"));
    source.fingerprint = QStringLiteral("AC0CBBE6848D6A873464AF4E57CF65933B5A7581");
    return source;
}

std::optional<ReleaseAsset> release_asset(const QString &platform, const QString &architecture)
{
    struct Row
    {
        const char *platform;
        const char *architecture; // nullptr: any
        ReleaseAsset asset;
    };
    // The zipapp runs with the system's python3 on any processor; the others are built for one.
    static const Row rows[] = {
        {"linux", nullptr, {QStringLiteral("yt-dlp"), AssetKind::Zipapp}},
        {"windows", "x86_64", {QStringLiteral("yt-dlp_win.zip"), AssetKind::Folder}},
        {"windows", "arm64", {QStringLiteral("yt-dlp_arm64.exe"), AssetKind::Executable}},
        {"macos", nullptr, {QStringLiteral("yt-dlp_macos"), AssetKind::Executable}},
    };
    for (const Row &row : rows) {
        if (platform == QLatin1String(row.platform)
            && (!row.architecture || architecture == QLatin1String(row.architecture)))
            return row.asset;
    }
    return std::nullopt;
}

bool is_release_version(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^20\\d{2}\\.\\d{2}\\.\\d{2}(\\.\\d{1,6})?$"));
    return shape.match(text).hasMatch();
}

int compare_versions(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qlonglong x = i < left.size() ? left[i].toLongLong() : 0;
        const qlonglong y = i < right.size() ? right[i].toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<QString> tag_from_location(const QUrl &location)
{
    const QStringList parts = location.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts[parts.size() - 3] != QStringLiteral("releases")
        || parts[parts.size() - 2] != QStringLiteral("tag") || !is_release_version(parts.last()))
        return std::nullopt;
    return parts.last();
}

std::optional<QByteArray> sums_entry(const QByteArray &sums, const QString &name)
{
    // "<64 hex digits>  <name>", or " *<name>" in binary mode.
    static const QRegularExpression line(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    std::optional<QByteArray> found;
    for (const QByteArray &raw : sums.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(raw).remove(QLatin1Char('\r')));
        if (!match.hasMatch() || match.captured(2) != name)
            continue;
        if (found)
            return std::nullopt; // two lines for one name: neither can be trusted
        found = match.captured(1).toLower().toLatin1();
    }
    return found;
}

bool looks_like_html(const QByteArray &start, const QByteArray &content_type)
{
    if (content_type.trimmed().toLower().startsWith("text/html"))
        return true;
    const QByteArray head = start.left(512).trimmed().toLower();
    return head.startsWith("<!doctype") || head.startsWith("<html") || head.startsWith("<head")
        || head.startsWith("<body");
}

std::optional<QString> lock_rules_limit(const QByteArray &rules, const QString &repository, const QString &identifier)
{
    std::optional<QString> limit;
    for (const QByteArray &raw : rules.split('\n')) {
        const QStringList words = QString::fromUtf8(raw).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString version, pattern;
        if (words.size() >= 3 && words[0] == QStringLiteral("lock")) {
            version = words[1];
            pattern = words.mid(2).join(QLatin1Char(' '));
        } else if (words.size() >= 4 && words[0] == QStringLiteral("lockV2") && words[1] == repository) {
            version = words[2];
            pattern = words.mid(3).join(QLatin1Char(' '));
        } else {
            continue;
        }
        const QRegularExpression rule(QStringLiteral("\\A(?:%1)").arg(pattern));
        if (!is_release_version(version) || !rule.isValid() || !rule.match(identifier).hasMatch())
            continue;
        if (!limit || compare_versions(version, *limit) < 0)
            limit = version;
    }
    return limit;
}

} // namespace kestrow
