// The real window with the real yt-dlp and FFmpeg, on media served from 127.0.0.1.
#include "common/ChildProcess.h"
#include "i18n/Translations.h"
#include "support/TestSupport.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"
#include "ui/WindowJobs.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// One window with its own sandbox, fake services and download folder. The order of the members
// matters: the sandbox stands before the window is built, and on destruction the window goes
// before the services it refers to and the sandbox it works in.
struct EndToEnd
{
    test::Sandbox sandbox{true};
    test::FakeServicesState services;
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    // Owned by root, not by this pointer: once root is reset, app must not be used.
    DownloaderApp *app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services));
    QString folder = sandbox.root() + u"/out"_s;

    EndToEnd() { app->saved_path_var.set(folder); }
    QStringList log() const { return app->log_text->toPlainText().split(u"\n"_s, Qt::SkipEmptyParts); }
    // Waits until no analysis and no queued job is left, and tells whether that came in time. The
    // posted events are drained after a timeout as well, so a failure message shows the log up to
    // that point.
    bool idle(int ms = 180000) // a bound for a loaded, emulated machine, not an expectation
    {
        const bool done = QTest::qWaitFor([this] { return test::window_idle(*app); }, ms);
        test::drain_posted_events(); // the lines the job posted before it ended
        return done;
    }
};

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        KESTROW_SKIP_WITHOUT_REAL_ENGINE();
        m_server = std::make_unique<test::MediaServer>();
        QVERIFY(m_server->started());
    }
    void paste_and_download_mp3();
    void audio_in_the_german_window();
    void video_720_after_analyze();
    void closing_during_a_download_ends_everything();
    void cancel_during_a_download();

private:
    std::unique_ptr<test::MediaServer> m_server;
};

// One click takes the address from the clipboard, analyses it and downloads. The spaces and the
// line break around the address are there on purpose: a pasted address must work in spite of them.
void TestEndToEnd::paste_and_download_mp3()
{
    EndToEnd e;
    e.services.clipboard = u"  "_s + m_server->url(u"/c/dash.html"_s) + u"\n"_s;
    QTest::mouseClick(e.app->paste_download_button, Qt::LeftButton);
    QVERIFY(e.idle());
    const QString path = e.folder + u"/Local Test Clip 128Kbps.mp3"_s;
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(e.log().join(u"\n"_s)));
    QCOMPARE(e.log().last(), u"Download completed: "_s + QDir::toNativeSeparators(path));
    QVERIFY(e.log().contains(u"Converting audio with FFmpeg..."_s));
    QCOMPARE(e.app->progress_label->text(), u"Done"_s);
    QCOMPARE(e.app->queue().entries().first().files, QStringList{path});
    QVERIFY(e.services.boxes.isEmpty());
}

// The choices must work by their data, not by the words shown: the window is built in German, and
// the job must still end as an MP3.
void TestEndToEnd::audio_in_the_german_window()
{
    QCOMPARE(translations::apply(u"de"_s), u"de"_s);
    // The language belongs to the whole program, and a failed check returns early, so a guard sets
    // it back. Declared before the window, it runs after the window is gone.
    const auto back_to_english = qScopeGuard([] { translations::apply(u"en"_s); });
    EndToEnd e;
    e.app->download_type_var.set(u"video"_s);
    e.app->update_audio_ui();
    // The user picks "Audio" from the German list; Output and Bitrate as they start.
    const int audio = e.app->download_type_combo->findData(u"audio"_s);
    // A change made by code does not emit textActivated, which Qt keeps for a user's pick; the
    // next line emits it by hand so that the window reacts as to a real choice.
    e.app->download_type_combo->setCurrentIndex(audio);
    Q_EMIT e.app->download_type_combo->textActivated(e.app->download_type_combo->itemText(audio));
    QCOMPARE(e.app->audio_bitrate_combo->currentText(), u"Automatisch"_s);
    e.app->url_var.set(m_server->url(u"/c/dash.html"_s));
    QTest::mouseClick(e.app->download_button, Qt::LeftButton);
    QVERIFY(e.idle());
    const QString path = e.folder + u"/Local Test Clip 128Kbps.mp3"_s;
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(e.log().join(u"\n"_s)));
    QCOMPARE(e.log().last(), QCoreApplication::translate("Downloader", "Download completed: %1").arg(path));
    // Without a translation, translate() returns the English text and the comparison above would
    // pass all the same; this line proves that the log is really German.
    QVERIFY(!e.log().last().startsWith(u"Download completed"_s));
    QStringList streams;
    for (const QJsonValue &stream : test::probe_media(path).value(u"streams"_s).toArray())
        streams << stream.toObject().value(u"codec_name"_s).toString();
    QCOMPARE(streams, QStringList{u"mp3"_s});
}

// Analyze fills the Format list and the download then uses the entry picked from it: index 1 of
// the three is the 720p one. The finished file is probed, so the choice is checked in the media
// and not just in the name.
void TestEndToEnd::video_720_after_analyze()
{
    EndToEnd e;
    e.app->url_var.set(m_server->url(u"/c/dash.html"_s));
    QTest::mouseClick(e.app->analyze_button, Qt::LeftButton);
    QVERIFY(e.idle());
    QCOMPARE(e.app->video_format_combo->count(), 3);
    e.app->download_type_var.set(u"Video"_s);
    e.app->update_audio_ui();
    e.app->video_format_combo->setCurrentIndex(1);
    QCOMPARE(e.app->video_format_var.get(), u"720p • MP4 • 30fps • 1000 kbps"_s);
    QTest::mouseClick(e.app->download_button, Qt::LeftButton);
    QVERIFY(e.idle());
    const QString path = e.folder + u"/Local Test Clip 720p.mp4"_s;
    QCOMPARE(e.log().last(), u"Download completed: "_s + QDir::toNativeSeparators(path));
    const QJsonObject probe = test::probe_media(path);
    QStringList streams;
    for (const QJsonValue &stream : probe.value(u"streams"_s).toArray()) {
        const QJsonObject s = stream.toObject();
        // An audio stream has no height, so toInt() gives 0 and the entry reads "audio0"; the
        // video reads "video720". They are sorted because the order of the streams in the file
        // does not matter here.
        streams << s.value(u"codec_type"_s).toString() + QString::number(s.value(u"height"_s).toInt());
    }
    streams.sort();
    QCOMPARE(streams, (QStringList{u"audio0"_s, u"video720"_s}));
}

// The window is destroyed in the middle of a download. The test first proves that the job is
// running and takes copies of the user's files, then destroys only the window, and checks
// processes, private folders, user files and the download folder while the sandbox still stands.
void TestEndToEnd::closing_during_a_download_ends_everything()
{
    // A temporary folder of the test's own, so that any "kestrow-" folder found in it later was
    // left by this job. Made before the window, it also outlives it.
    test::ScopedTemp tmp;
    auto e = std::make_unique<EndToEnd>();
    const QString settings = home_folder() + u"/Library/Application Support/Vantreel/settings.json"_s;
    e->app->url_var.set(m_server->url(u"/c/slow.html"_s));
    e->app->download_type_var.set(u"Video"_s);
    e->app->start_download();
    // Wait until bytes are flowing through the slow route, however loaded the machine is.
    QVERIFY(QTest::qWaitFor([&] { return !test::working_files(e->folder).isEmpty(); }, 240000));
    // Shows that the search finds the job's programs while they run; without this, the empty
    // result after closing would prove nothing.
    QVERIFY(!test::processes_mentioning(e->folder).isEmpty());
    const QByteArray settings_before = test::read_file(settings);
    const QByteArray cookies = test::read_file(e->sandbox.cookie_file()); // as the analysis left it

    // Closing the window destroys it, and the window ends the job; that it did not wait for the
    // job to finish shows in the folder below, which holds no finished file.
    e->root.reset();
    // Checked without waiting: the programs must have ended by the time the window's destruction
    // returns.
    QCOMPARE(test::processes_mentioning(e->folder), QStringList());
    QCOMPARE(ChildProcess::running_count(), 0);
    // No private cookie copy left behind; the user's files are whole.
    QCOMPARE(QDir(tmp.path()).entryList({u"kestrow-*"_s}, QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(test::read_file(e->sandbox.cookie_file()), cookies);
    QCOMPARE(test::read_file(settings), settings_before);
    // Nothing half-made stays in the folder, the job's own folder with it.
    QVERIFY2(QTest::qWaitFor([&] { return test::entries(e->folder).isEmpty(); }, 30000),
             qPrintable(test::entries(e->folder).join(u", "_s)));
    e.reset();
}

// Unlike closing, a cancel leaves the window in use: it must become idle again, say "Cancelled"
// without opening a box, and leave neither files nor programs behind.
void TestEndToEnd::cancel_during_a_download()
{
    EndToEnd e;
    e.services.clipboard = m_server->url(u"/c/slow.html"_s);
    e.app->download_type_var.set(u"Video"_s);
    e.app->update_audio_ui();
    QTest::mouseClick(e.app->paste_download_button, Qt::LeftButton);
    // Cancelling before any working file exists would not test the removal of a half-made
    // download.
    QVERIFY(QTest::qWaitFor([&] { return !test::working_files(e.folder).isEmpty(); }, 240000));
    const QByteArray cookies = test::read_file(e.sandbox.cookie_file());
    QVERIFY(e.app->cancel_button->isEnabled());
    QTest::mouseClick(e.app->cancel_button, Qt::LeftButton);
    QVERIFY(e.idle());
    QCOMPARE(e.app->progress_label->text(), u"Cancelled"_s);
    QCOMPARE(e.log().last(), u"Cancelled."_s);
    QVERIFY(e.services.boxes.isEmpty());
    // Looked at as soon as the window is idle, with no further wait: the clean-up belongs to the
    // job and must be done before Analyze is free again.
    QCOMPARE(test::entries(e.folder), QStringList());
    QCOMPARE(test::processes_mentioning(e.folder), QStringList());
    QCOMPARE(test::read_file(e.sandbox.cookie_file()), cookies);
}

QTEST_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
