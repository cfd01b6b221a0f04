#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The compiled stand-in for a tool (tests/support/stand_in.cpp), placed where the tool would
// be, and the steps it takes when started.
namespace kestrow::test::stand_in {

// Each places the stand-in at the path, ".exe" added on Windows, and returns where.
// An engine that answers --version with version and otherwise takes the steps, the cookie
// jar being the file handed with --cookies.
QString place_engine(const QString &path, const QJsonArray &steps,
                     const QString &version = QStringLiteral("2023.03.04"));
// A tool that takes the steps whatever it is asked.
QString place_tool(const QString &path, const QJsonArray &steps);
// A tool that runs program with -re before each -i.
QString place_at_playback_speed(const QString &path, const QString &program);

QJsonObject out(const QByteArray &bytes);
QJsonObject err(const QByteArray &bytes);
QJsonObject only_with(const QString &argument, QJsonObject step); // the step only when argument was given
QJsonObject exit_with(int code);
QJsonObject die_by(const QString &signal); // "SEGV" or "KILL"
QJsonObject sleep_ms(int ms);
QJsonObject touch(const QString &path);
QJsonObject wait_for(const QString &path); // until the file exists: the test says when
QJsonObject write_jar(const QByteArray &bytes);
QJsonObject append_jar(const QByteArray &bytes);
QJsonObject copy_jar(const QString &path);
QJsonObject random_jar(int size);
QJsonObject log_start(const QString &path);
// Writes a small file of that name in the folder the download's files go to, and reports it.
QJsonObject make_file(const QString &name);
QJsonObject write_pid(const QString &path); // its process id, once it runs
QJsonObject spawn(
    const QString &program); // a child of its own, left running // one line: the Deno on PATH, DENO_DIR, the arguments

} // namespace kestrow::test::stand_in

namespace kestrow::test {

// Puts an "ffmpeg" in bin that runs the real FFmpeg at the speed of playback, so that a
// merge or a conversion of the test clip takes seconds and can be stopped mid-file; and
// the real ffprobe beside it, where the engine looks for it.
void place_playback_speed_ffmpeg(const QString &bin);

} // namespace kestrow::test
