// The adapter with the real yt-dlp and FFmpeg, on media served from 127.0.0.1.
#include "common/Error.h"
#include "downloader/Downloader.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Job
{
    test::Sandbox sandbox{true};
    QStringList lines;
    Downloader make()
    {
        return Downloader([this](const QString &m) { lines << m; }, [](double, const QString &, const QString &) {});
    }
};

QStringList stream_types(const QJsonObject &probe)
{
    QStringList types;
    for (const QJsonValue &stream : probe.value(u"streams"_s).toArray())
        types << stream.toObject().value(u"codec_type"_s).toString() + u":"_s
                     + stream.toObject().value(u"codec_name"_s).toString();
    types.sort();
    return types;
}

} // namespace

class TestYtDlpEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void analyze_lists_the_formats();
    void downloads_data();
    void downloads();
    void cookies_set_by_the_server_are_saved();
    void missing_page_fails_with_the_engine_message();
    void link_starting_with_dash_starts_nothing();
    void long_title_and_percent_folder();
    void engine_that_misbehaves_data();
    void engine_that_misbehaves();
    void engine_version_arriving_late_data();
    void engine_version_arriving_late();

private:
    std::unique_ptr<test::MediaServer> m_server;
    QTemporaryDir m_tmp;
    QByteArray m_old_tmpdir;
};

void TestYtDlpEngine::initTestCase()
{
    m_server = std::make_unique<test::MediaServer>();
    QVERIFY(m_server->started());
}

void TestYtDlpEngine::init()
{
    // Each job's private cookie folder must be gone afterwards: watch a TMPDIR of our own.
    m_old_tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
}

void TestYtDlpEngine::cleanup()
{
    QVERIFY(QDir(m_tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    qputenv("TMPDIR", m_old_tmpdir);
}

void TestYtDlpEngine::analyze_lists_the_formats()
{
    Job job;
    const MediaInfo info = job.make().analyze(m_server->url(u"/c/dash.html"_s));
    QVERIFY(job.lines.contains(u"Title: Local Test Clip"_s));
    QVERIFY(job.lines.contains(u"Duration: 0:06"_s));
    QVERIFY(job.lines.contains(u"Platform: Unknown"_s));
    QStringList videos;
    for (const VideoFormatEntry &e : Downloader::get_video_formats(info))
        videos << u"%1 %2 %3 %4fps %5"_s.arg(e.height).arg(e.format_id).arg(e.has_audio).arg(e.fps).arg(e.tbr);
    // At 360 the muxed stream wins over the picture-only one.
    QCOMPARE(videos, (QStringList{u"1080 0 0 30fps 2000"_s, u"720 1 0 30fps 1000"_s, u"360 muxed360 1 30fps 600"_s}));
    const QList<AudioFormatEntry> audio = Downloader::get_audio_formats(info);
    QCOMPARE(audio.size(), 1);
    QCOMPARE(audio[0].acodec, u"mp4a.40.2"_s);
    QCOMPARE(audio[0].abr, 128.0);
    QCOMPARE(audio[0].asr, std::optional(48000.0));
    QVERIFY(audio[0].filesize.value_or(0) > 0);
    QCOMPARE(Downloader::get_best_audio_bitrate(info), std::optional(128));
    // The engine rewrote the cookie file through the private copy.
    QVERIFY(test::read_file(job.sandbox.cookie_file()).contains("yt-dlp"));
}

void TestYtDlpEngine::downloads_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("has_audio");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("streams");
    QTest::addColumn<QString>("notice");
    QTest::newRow("720 merged") << u"video"_s << 720 << false << "" << u"Local Test Clip 720p.mp4"_s
                                << QStringList{u"audio:aac"_s, u"video:h264"_s} << u"Merging video and audio with FFmpeg..."_s;
    QTest::newRow("360 muxed") << u"video"_s << 360 << true << "" << u"Local Test Clip 360p.mp4"_s
                               << QStringList{u"audio:aac"_s, u"video:h264"_s} << "";
    QTest::newRow("mp3 192") << u"audio"_s << 0 << false << u"mp3"_s << u"Local Test Clip 192Kbps.mp3"_s
                             << QStringList{u"audio:mp3"_s} << u"Converting audio with FFmpeg..."_s;
    QTest::newRow("opus") << u"audio"_s << 0 << false << u"opus"_s << u"Local Test Clip.opus"_s
                          << QStringList{u"audio:opus"_s} << u"Converting audio with FFmpeg..."_s;
    QTest::newRow("m4a") << u"audio"_s << 0 << false << u"m4a"_s << u"Local Test Clip.m4a"_s
                         << QStringList{u"audio:aac"_s} << "";
    QTest::newRow("original") << u"audio"_s << 0 << false << u"original"_s << u"Local Test Clip.m4a"_s
                              << QStringList{u"audio:aac"_s} << "";
}

void TestYtDlpEngine::downloads()
{
    QFETCH(QString, type);
    QFETCH(int, height);
    QFETCH(bool, has_audio);
    QFETCH(QString, output);
    QFETCH(QString, file);
    QFETCH(QStringList, streams);
    QFETCH(QString, notice);
    Job job;
    std::optional<VideoFormatEntry> entry;
    if (height) {
        entry = VideoFormatEntry();
        entry->height = height;
        entry->has_audio = has_audio;
    }
    const QString folder = job.sandbox.root() + u"/out"_s;
    QVERIFY(job.make().download(m_server->url(u"/c/dash.html"_s), type, entry,
                                output.isEmpty() ? std::nullopt : std::optional(output), 192, folder));
    const QString path = folder + u"/"_s + file;
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(QDir(folder).entryList().join(u", "_s)));
    QCOMPARE(job.lines.last(), u"Download completed: "_s + path);
    QCOMPARE(job.lines.count(notice), notice.isEmpty() ? 0 : 1);
    const QJsonObject probe = test::probe_media(path);
    QCOMPARE(stream_types(probe), streams);
    for (const QJsonValue &stream : probe.value(u"streams"_s).toArray()) {
        if (stream.toObject().value(u"codec_type"_s) == u"video"_s)
            QCOMPARE(stream.toObject().value(u"height"_s).toInt(), height);
    }
    if (output == u"mp3"_s) {
        const double rate = probe.value(u"format"_s).toObject().value(u"bit_rate"_s).toString().toDouble();
        QVERIFY2(rate > 180000 && rate < 205000, qPrintable(QString::number(rate)));
    }
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{file});
}

void TestYtDlpEngine::cookies_set_by_the_server_are_saved()
{
    Job job;
    QFile::setPermissions(job.sandbox.cookie_file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    job.make().analyze(m_server->url(u"/setcookie/c/dash.html"_s));
    const QByteArray jar = test::read_file(job.sandbox.cookie_file());
    QVERIFY2(jar.contains("\tsess\ts1") && jar.contains("\tpersist\tp1"), jar.constData());
    const QFile::Permissions mode_bits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                         | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(job.sandbox.cookie_file()) & mode_bits,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

void TestYtDlpEngine::missing_page_fails_with_the_engine_message()
{
    Job job;
    try {
        job.make().analyze(m_server->url(u"/status/404"_s));
        QFAIL("a missing page should fail");
    } catch (const Error &error) {
        QVERIFY2(error.message().contains(u"HTTP Error 404"_s), qPrintable(error.message()));
    }
    QVERIFY(test::read_file(job.sandbox.cookie_file()).contains("yt-dlp"));
}

void TestYtDlpEngine::link_starting_with_dash_starts_nothing()
{
    Job job;
    const QString witness = job.sandbox.root() + u"/pwned"_s;
    try {
        job.make().download(u"--exec=touch "_s + witness, u"audio"_s, std::nullopt, u"original"_s, std::nullopt,
                            job.sandbox.root() + u"/out"_s);
        QFAIL("such a link should fail");
    } catch (const Error &error) {
        QCOMPARE(error.message(), u"yt-dlp returned exit code 1"_s);
    }
    QVERIFY(!QFileInfo::exists(witness));
}

void TestYtDlpEngine::long_title_and_percent_folder()
{
    Job job;
    const QString folder = job.sandbox.root() + u"/50% off %(id)s"_s;
    QVERIFY(job.make().download(m_server->url(u"/c/long.html"_s), u"audio"_s, std::nullopt, u"original"_s,
                                std::nullopt, folder));
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(files[0].startsWith(u"Ä⧸Ä⧸"_s));
    QVERIFY(files[0].toUtf8().size() <= 255);
    QCOMPARE(job.lines.last(), u"Download completed: "_s + folder + u"/"_s + files[0]);
}

void TestYtDlpEngine::engine_that_misbehaves_data()
{
    QTest::addColumn<QByteArray>("body"); // what the fake engine does when asked to work
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<QString>("message");
    QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << false << u"yt-dlp ended unexpectedly: "_s;
    QTest::newRow("exits at once, says nothing") << QByteArray("exit 0") << false
                                                 << u"yt-dlp gave no description of the link"_s;
    QTest::newRow("fails without a message") << QByteArray("exit 3") << false << u"yt-dlp returned exit code 3"_s;
    QTest::newRow("null description and an error") << QByteArray("echo null; echo 'ERROR: Unsupported URL: x' >&2; exit 1")
                                                    << false << u"Unsupported URL: x"_s;
    QTest::newRow("cut-off JSON") << QByteArray("printf '{\"title\": \"a'") << false
                                  << u"yt-dlp gave no description of the link"_s;
    QTest::newRow("download crashes") << QByteArray("kill -KILL $$") << true << u"yt-dlp ended unexpectedly: "_s;
    QTest::newRow("download garbage records") << QByteArray("printf '@@KR-x@@[\"dl\",{bad}]\\n\\x01\\xff'; exit 0")
                                              << true << QString();
}

void TestYtDlpEngine::engine_that_misbehaves()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, downloading);
    QFETCH(QString, message);
    test::Sandbox sandbox;
    const QString engine = sandbox.root() + u"/bin/yt-dlp"_s;
    test::write_file(engine, "#!/bin/sh\nif [ \"$1\" = --version ]; then echo 2023.03.04; exit 0; fi\n" + body + "\n");
    QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray cookies = test::read_file(sandbox.cookie_file());
    QStringList lines;
    Downloader downloader([&](const QString &m) { lines << m; });
    QString got;
    try {
        if (downloading)
            downloader.download(u"http://127.0.0.1:1/x"_s, u"audio"_s, std::nullopt, u"original"_s, std::nullopt,
                                sandbox.root() + u"/out"_s);
        else
            downloader.analyze(u"http://127.0.0.1:1/x"_s);
    } catch (const Error &error) {
        got = error.message();
    }
    QVERIFY2(message.isEmpty() ? got.isEmpty() : got.startsWith(message), qPrintable(got));
    if (message.startsWith(u"yt-dlp ended unexpectedly"_s)) {
        // An engine that died may have left a half-written jar: the cookie file is kept.
        QVERIFY(lines.contains(u"Cookie jar is not available."_s));
        QCOMPARE(test::read_file(sandbox.cookie_file()), cookies);
    }
}

void TestYtDlpEngine::engine_version_arriving_late_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("runs");
    QTest::newRow("newer engine: started again with the runtime") << u"2025.11.12"_s << 2;
    QTest::newRow("older engine: the first start stands") << u"2023.03.04"_s << 1;
}

void TestYtDlpEngine::engine_version_arriving_late()
{
    // The job starts while the engine's version answer is still on its way.
    QFETCH(QString, version);
    QFETCH(int, runs);
    test::Sandbox sandbox;
    const QString bin = sandbox.root() + u"/bin"_s;
    const QString calls = sandbox.root() + u"/calls"_s;
    test::write_file(bin + u"/deno"_s, "#!/bin/sh\necho deno 2.0\n");
    test::write_file(bin + u"/yt-dlp"_s, QStringLiteral(
        "#!/bin/sh\nif [ \"$1\" = --version ]; then sleep 0.5; echo %1; exit 0; fi\n"
        "echo \"$*\" >> '%2'\nsleep 1.5\necho '{\"title\": \"Fake\"}'\n").arg(version, calls).toUtf8());
    QFile::setPermissions(bin + u"/yt-dlp"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList lines;
    const MediaInfo info = Downloader([&](const QString &m) { lines << m; }).analyze(u"http://127.0.0.1:1/x"_s);
    QCOMPARE(info.value(u"title"_s).toString(), u"Fake"_s);
    const QStringList made = QString::fromUtf8(test::read_file(calls)).split(u"\n"_s, Qt::SkipEmptyParts);
    QCOMPARE(made.size(), runs);
    QVERIFY(!made.first().contains(u"--js-runtimes"_s));
    if (runs == 2)
        QVERIFY(made.last().contains(u"--js-runtimes deno:"_s + bin + u"/deno"_s));
    QVERIFY(sandbox.console().contains(u"yt-dlp version: "_s + version));
}

QTEST_GUILESS_MAIN(TestYtDlpEngine)
#include "test_ytdlp_engine.moc"
