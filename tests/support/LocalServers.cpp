#include "support/LocalServers.h"

#include "support/Sandbox.h"
#include "support/SigningKey.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <utility>

namespace kestrow::test {

namespace {
// Starts one of the support servers on 127.0.0.1; its port, 0 when it did not start.
int start_server(QProcess &process, const QString &script, const QString &root)
{
    process.start(QStringLiteral("python3"),
                  {qEnvironmentVariable("KESTROW_TEST_SUPPORT") + QLatin1Char('/') + script, root});
    // Generous: on a loaded machine Python alone can take seconds to start.
    if (!process.waitForStarted(60000))
        return 0;
    while (!process.canReadLine() && process.waitForReadyRead(60000)) { }
    return process.readLine().trimmed().toInt();
}

void stop_server(QProcess &process)
{
    process.closeWriteChannel();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}
} // namespace

MediaServer::MediaServer()
{
    m_port = start_server(m_process, QStringLiteral("media_server.py"), qEnvironmentVariable("KESTROW_TEST_MEDIA"));
}

MediaServer::~MediaServer()
{
    stop_server(m_process);
}

void MediaServer::read_lines()
{
    // The server prints each path as it is asked for, before it answers.
    while (m_process.waitForReadyRead(200)) { }
    while (m_process.canReadLine()) {
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("#open ")))
            m_most_at_once = std::max(m_most_at_once, line.mid(6).toInt());
        else
            m_requests << line;
    }
}

QStringList MediaServer::take_requests()
{
    read_lines();
    return std::exchange(m_requests, {});
}

int MediaServer::take_most_at_once()
{
    read_lines();
    return std::exchange(m_most_at_once, 0);
}

ReleaseServer::ReleaseServer()
{
    m_port = start_server(m_process, QStringLiteral("release_server.py"), m_root.path());
}

ReleaseServer::~ReleaseServer()
{
    stop_server(m_process);
}

QUrl ReleaseServer::base_url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/yt-dlp/yt-dlp").arg(m_port));
}

QString ReleaseServer::file(const QString &tag, const QString &name) const
{
    return QStringLiteral("%1/%2/%3").arg(m_root.path(), tag, name);
}

bool ReleaseServer::publish(const QString &tag, const QString &kind, const TestSigningKey *key, const QString &marker)
{
    QStringList arguments{qEnvironmentVariable("KESTROW_TEST_SUPPORT") + QStringLiteral("/fake_release.py"),
                          current_engine_module(),
                          m_root.path() + QLatin1Char('/') + tag,
                          tag,
                          marker,
                          kind};
    if (key)
        arguments << key->home();
    QProcess maker;
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(QStringLiteral("python3"), arguments);
    if (!maker.waitForFinished(120000) || maker.exitStatus() != QProcess::NormalExit || maker.exitCode() != 0)
        return false;
    set_latest(tag);
    return true;
}

void ReleaseServer::set_latest(const QString &tag)
{
    write_file(m_root.path() + QStringLiteral("/latest"), tag.toUtf8());
}

void ReleaseServer::set_mode(const QString &tag, const QString &name, const QString &mode)
{
    write_file(file(tag, name) + QStringLiteral(".mode"), mode.toUtf8());
}

QStringList ReleaseServer::requests() const
{
    return QString::fromUtf8(read_file(m_root.path() + QStringLiteral("/requests.log")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString current_engine_module()
{
    const QString launcher
        = QFileInfo(qEnvironmentVariable("KESTROW_TEST_TOOLS") + QStringLiteral("/yt-dlp")).canonicalFilePath();
    return QFileInfo(launcher).absolutePath() + QStringLiteral("/yt-dlp-module");
}

QString MediaServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QJsonObject probe_media(const QString &path)
{
    QProcess probe;
    probe.start(
        QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
         QStringLiteral("stream=codec_type,codec_name,height,bit_rate:stream_tags=language:format=bit_rate,duration"),
         QStringLiteral("-of"), QStringLiteral("json"), path});
    probe.waitForFinished(30000);
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

QString whole_clips_alone(const QStringList &saved, const QString &folder)
{
    QStringList names;
    for (const QString &path : saved) {
        const double seconds = probe_media(path)
                                   .value(QStringLiteral("format"))
                                   .toObject()
                                   .value(QStringLiteral("duration"))
                                   .toString()
                                   .toDouble();
        if (seconds < 3.8 || seconds > 4.3)
            return QStringLiteral("%1: %2 s").arg(path).arg(seconds);
        names << QFileInfo(path).fileName();
    }
    names.sort();
    const QStringList held = entries(folder);
    return held == names ? QString() : QStringLiteral("the folder holds %1").arg(held.join(QStringLiteral(", ")));
}

} // namespace kestrow::test
