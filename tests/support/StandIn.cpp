#include "support/StandIn.h"

#include "support/Sandbox.h"
#include "support/SystemHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace kestrow::test {

void place_playback_speed_ffmpeg(const QString &bin)
{
    stand_in::place_at_playback_speed(bin + QStringLiteral("/ffmpeg"), QStringLiteral("/usr/bin/ffmpeg"));
    QFile::link(QStringLiteral("/usr/bin/ffprobe"), bin + QStringLiteral("/ffprobe"));
}

} // namespace kestrow::test

namespace kestrow::test::stand_in {

namespace {

QString place(const QString &name, const QJsonObject &what)
{
    const QString path = program_file(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QFile::copy(QStringLiteral(KESTROW_STAND_IN), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Beside the file the stand-in finds itself as, which has its links resolved.
    write_file(QFileInfo(path).canonicalFilePath() + QStringLiteral(".stand-in.json"), QJsonDocument(what).toJson());
    return path;
}

QJsonObject step(const char *key, const QJsonValue &value)
{
    return {{QLatin1String(key), value}};
}

// Bytes as the stand-in reads them back: one code point per byte.
QJsonValue text(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace

QString place_engine(const QString &path, const QJsonArray &steps, const QString &version)
{
    return place(path,
                 {{QLatin1String("mode"), QStringLiteral("engine")},
                  {QLatin1String("version"), version},
                  {QLatin1String("steps"), steps}});
}

QString place_tool(const QString &path, const QJsonArray &steps)
{
    return place(path, {{QLatin1String("mode"), QStringLiteral("tool")}, {QLatin1String("steps"), steps}});
}

QString place_at_playback_speed(const QString &path, const QString &program)
{
    return place(path,
                 {{QLatin1String("mode"), QStringLiteral("playback-speed")}, {QLatin1String("program"), program}});
}

QJsonObject out(const QByteArray &bytes)
{
    return step("out", text(bytes));
}
QJsonObject err(const QByteArray &bytes)
{
    return step("err", text(bytes));
}
QJsonObject exit_with(int code)
{
    return step("exit", code);
}
QJsonObject die_by(const QString &signal)
{
    return step("signal", signal);
}
QJsonObject sleep_ms(int ms)
{
    return step("sleep_ms", ms);
}
QJsonObject touch(const QString &path)
{
    return step("touch", path);
}
QJsonObject wait_for(const QString &path)
{
    return step("wait_for", path);
}
QJsonObject write_jar(const QByteArray &bytes)
{
    return step("write_jar", text(bytes));
}
QJsonObject append_jar(const QByteArray &bytes)
{
    return step("append_jar", text(bytes));
}
QJsonObject copy_jar(const QString &path)
{
    return step("copy_jar", path);
}
QJsonObject random_jar(int size)
{
    return step("random_jar", size);
}
QJsonObject write_pid(const QString &path)
{
    return step("write_pid", path);
}
QJsonObject spawn(const QString &program)
{
    return step("spawn", program);
}
QJsonObject log_start(const QString &path)
{
    return step("log_start", path);
}

QJsonObject make_file(const QString &name)
{
    return step("make_file", name);
}

QJsonObject only_with(const QString &argument, QJsonObject step)
{
    step.insert(QLatin1String("if_arg"), argument);
    return step;
}

} // namespace kestrow::test::stand_in
