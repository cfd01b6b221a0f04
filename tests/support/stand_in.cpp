// A stand-in for a tool the program starts (the engine, Deno, FFmpeg). The test copies it to
// where the tool would be and writes what it is to do beside it, in <its path>.stand-in.json:
//
//   {"mode": "engine", "version": "2023.03.04", "steps": [...]}
//       answers a first argument --version with version; otherwise runs the steps, the cookie jar being the
//       file after --cookies
//   {"mode": "tool", "steps": [...]}
//       runs the steps whatever it is asked
//   {"mode": "playback-speed", "program": "/usr/bin/ffmpeg"}
//       runs program with -re before each -i, so that it reads its input at playback speed
//
// Steps, in order, one key each (texts are bytes, one code point per byte):
//   out, err           write the text to stdout or stderr; with "if_arg", only when that
//                      argument was given
//   write_jar, append_jar, copy_jar (a path), random_jar (a size)
//   touch (a path), wait_for (a path: until it exists), sleep_ms, exit (a code, else 0 after the last step), signal
//   ("SEGV", "KILL"), write_pid (a path: its process id), spawn (a program: started, left running),
//   log_start (a path)  appends "start deno=<Deno found on PATH> cache=<DENO_DIR> args=<args>"
//   make_file (a name)  writes a small file of that name in the folder after --paths home:, and
//                       reports it as a finished transfer

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray bytes_of(const QJsonValue &value)
{
    return value.toString().toLatin1();
}

void write_to(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

bool write_file(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    QFile file(path);
    return file.open(mode) && file.write(bytes) == bytes.size();
}

void die_by(const QString &name)
{
#ifdef _WIN32
    // What the parent sees there: an access violation's status, and the code a kill by
    // TerminateProcess gives (Qt's own).
    if (name == QLatin1String("SEGV"))
        std::_Exit(int(0xC0000005u));
    if (name == QLatin1String("KILL"))
        std::_Exit(0xf291);
#else
    if (name == QLatin1String("SEGV"))
        std::raise(SIGSEGV);
    if (name == QLatin1String("KILL"))
        std::raise(SIGKILL);
#endif
    std::exit(70);
}

QString start_line(const QStringList &args)
{
    QString deno = QStandardPaths::findExecutable(QStringLiteral("deno"));
    if (!deno.isEmpty())
        deno = QFileInfo(deno).canonicalFilePath();
    return QStringLiteral("start deno=") + deno + QStringLiteral(" cache=") + qEnvironmentVariable("DENO_DIR")
        + QStringLiteral(" args=") + args.join(QLatin1Char(' ')) + QLatin1Char('\n');
}

// The value after an option, empty when it is not there.
QString value_after(const QStringList &args, const QString &option)
{
    const qsizetype at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

// A finished transfer of path, as the engine's progress record reports it.
QByteArray finished_record(const QStringList &args, const QString &path)
{
    for (const QString &arg : args) {
        if (arg.startsWith(QLatin1String("download:")))
            return arg.mid(9, arg.indexOf(QLatin1Char('[')) - 9).toUtf8()
                + "[\"dl\",{\"status\": \"finished\", \"filename\": "
                + QJsonDocument(QJsonArray{path}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + "}]\n";
    }
    return {};
}

int run_steps(const QJsonArray &steps, const QStringList &args)
{
    const QString jar = value_after(args, QStringLiteral("--cookies"));
    for (const QJsonValue &item : steps) {
        QJsonObject step = item.toObject();
        const QString needed = step.take(QLatin1String("if_arg")).toString();
        if (!needed.isEmpty() && !args.contains(needed))
            continue;
        const QString kind = step.keys().value(0);
        const QJsonValue value = step.value(kind);
        if (kind == QLatin1String("out"))
            write_to(stdout, bytes_of(value));
        else if (kind == QLatin1String("err"))
            write_to(stderr, bytes_of(value));
        else if (kind == QLatin1String("write_jar"))
            write_file(jar, bytes_of(value), QIODevice::WriteOnly | QIODevice::Truncate);
        else if (kind == QLatin1String("append_jar"))
            write_file(jar, bytes_of(value), QIODevice::Append);
        else if (kind == QLatin1String("copy_jar"))
            QFile::copy(jar, value.toString());
        else if (kind == QLatin1String("random_jar")) {
            QByteArray noise(value.toInt(), Qt::Uninitialized);
            for (char &byte : noise)
                byte = char(QRandomGenerator::global()->bounded(256));
            write_file(jar, noise, QIODevice::WriteOnly | QIODevice::Truncate);
        } else if (kind == QLatin1String("touch"))
            write_file(value.toString(), {}, QIODevice::Append);
        else if (kind == QLatin1String("write_pid"))
            write_file(value.toString(), QByteArray::number(QCoreApplication::applicationPid()),
                       QIODevice::WriteOnly | QIODevice::Truncate);
        else if (kind == QLatin1String("spawn")) {
            // A child of its own, as the engine starts FFmpeg: neither waited for nor ended.
            auto *child = new QProcess;
            child->setProcessChannelMode(QProcess::ForwardedChannels);
            child->start(value.toString(), {});
            if (!child->waitForStarted(30000))
                return 70;
        } else if (kind == QLatin1String("make_file")) {
            const QString path
                = value_after(args, QStringLiteral("--paths")).mid(5) + QLatin1Char('/') + value.toString();
            if (!write_file(path, "made by the job", QIODevice::WriteOnly | QIODevice::NewOnly))
                return 70;
            write_to(stdout, finished_record(args, path));
        } else if (kind == QLatin1String("log_start"))
            write_file(value.toString(), start_line(args).toUtf8(), QIODevice::Append);
        else if (kind == QLatin1String("sleep_ms"))
            QThread::msleep(value.toInt());
        else if (kind == QLatin1String("wait_for")) {
            while (!QFileInfo::exists(value.toString()))
                QThread::msleep(5);
        } else if (kind == QLatin1String("signal"))
            die_by(value.toString());
        else if (kind == QLatin1String("exit"))
            return value.toInt();
        else {
            write_to(stderr, "stand-in: unknown step " + kind.toUtf8() + '\n');
            return 70;
        }
    }
    return 0;
}

int run_at_playback_speed(const QString &program, const QStringList &args)
{
    QStringList paced;
    for (const QString &arg : args) {
        if (arg == QLatin1String("-i"))
            paced << QStringLiteral("-re");
        paced << arg;
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setInputChannelMode(QProcess::ForwardedInputChannel);
    child.start(program, paced);
    if (!child.waitForFinished(-1))
        return 127;
    if (child.exitStatus() == QProcess::CrashExit)
        die_by(QStringLiteral("KILL"));
    return child.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QFile file(QCoreApplication::applicationFilePath() + QStringLiteral(".stand-in.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        write_to(stderr, "stand-in: no " + file.fileName().toLocal8Bit() + '\n');
        return 70;
    }
    const QJsonObject what = QJsonDocument::fromJson(file.readAll()).object();
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString mode = what.value(QLatin1String("mode")).toString();
    if (mode == QLatin1String("engine") && args.value(0) == QLatin1String("--version")) {
        write_to(stdout, bytes_of(what.value(QLatin1String("version"))) + '\n');
        return 0;
    }
    if (mode == QLatin1String("engine") || mode == QLatin1String("tool"))
        return run_steps(what.value(QLatin1String("steps")).toArray(), args);
    if (mode == QLatin1String("playback-speed"))
        return run_at_playback_speed(what.value(QLatin1String("program")).toString(), args);
    write_to(stderr, "stand-in: unknown mode " + mode.toUtf8() + '\n');
    return 70;
}
