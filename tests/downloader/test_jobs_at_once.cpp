// Several jobs at once in one program, with the real yt-dlp and FFmpeg on media served from
// 127.0.0.1: each ends whole and on its own, and what they share is changed by all of them.
#include "downloader/Downloader.h"
#include "engine/Engine.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonObject>
#include <QTest>
#include <QUuid>

#include <memory>
#include <vector>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

using Jobs = std::vector<std::unique_ptr<test::LoggedJob>>;

// A gate of the media server that holds the first requests until count of them have come:
// the jobs behind it are at the same point at once. Its key is new each time.
QString meeting(int count)
{
    return u"/meet/%1/%2"_s.arg(QUuid::createUuid().toString(QUuid::Id128)).arg(count);
}

std::optional<VideoFormatEntry> video_360()
{
    VideoFormatEntry entry;
    entry.height = 360;
    entry.has_audio = true;
    return entry;
}

QString saved_file(const test::LoggedJob &job)
{
    const QStringList done = job.lines().filter(u"Download completed: "_s);
    return done.isEmpty() ? QString() : QDir::fromNativeSeparators(done.last().mid(u"Download completed: "_s.size()));
}

// The jobs' own folders in a download folder, by name.
QStringList private_folders(const QString &folder)
{
    return QDir(folder).entryList({u".kestrow-*"_s}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool wait_all(const Jobs &jobs)
{
    for (const auto &job : jobs) {
        if (!job->wait(240000))
            return false;
    }
    return true;
}

QString outcomes(const Jobs &jobs)
{
    QStringList all;
    for (const auto &job : jobs)
        all << job->outcome() + u"\n  "_s + job->lines().join(u"\n  "_s);
    return all.join(u"\n"_s);
}

} // namespace

class TestJobsAtOnce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void jobs_ending_together_keep_each_others_cookies_data();
    void jobs_ending_together_keep_each_others_cookies();
    void one_title_at_once_into_one_folder_data();
    void one_title_at_once_into_one_folder();
    void a_cancelled_job_leaves_the_others_alone();

private:
    std::unique_ptr<test::MediaServer> m_server;
    std::optional<test::ScopedTemp> m_tmp;
    QByteArray m_path;
};

void TestJobsAtOnce::initTestCase()
{
    KESTROW_SKIP_WITHOUT_REAL_ENGINE();
    m_server = std::make_unique<test::MediaServer>();
    QVERIFY(m_server->started());
}

void TestJobsAtOnce::init()
{
    m_tmp.emplace(); // each job's cookie copy goes with its end
    m_path = qgetenv("PATH");
}

void TestJobsAtOnce::cleanup()
{
    QVERIFY2(m_tmp->left().isEmpty(), qPrintable(m_tmp->left().join(u", "_s)));
    m_tmp.reset();
    // Each job's tools reach its engine on its own PATH: the program's is never changed.
    QCOMPARE(qgetenv("PATH"), m_path);
}

void TestJobsAtOnce::jobs_ending_together_keep_each_others_cookies_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("analyses") << false;
    QTest::newRow("downloads") << true;
}

void TestJobsAtOnce::jobs_ending_together_keep_each_others_cookies()
{
    // Each job's engine starts from the file as it was before any of them ended, and the site
    // sets each a cookie of its own: the file ends with every one of them, and what it held.
    QFETCH(bool, download);
    test::Sandbox sandbox(true);
    const QByteArray before = test::cookie_header() + "127.0.0.1\tFALSE\t/\tFALSE\t4102444800\tkept\tk1\n";
    test::write_file(sandbox.cookie_file(), before);
    const QString gate = meeting(3);
    const QString folder = sandbox.root() + u"/out"_s;
    Jobs jobs;
    for (const QString &name : {u"a"_s, u"b"_s, u"c"_s}) {
        const QString url = m_server->url(gate + u"/cookie/"_s + name + u"/c/dash.html"_s);
        jobs.push_back(std::make_unique<test::LoggedJob>([url, download, folder](Downloader &d) {
            if (download)
                d.download(url, u"video"_s, video_360(), std::nullopt, std::nullopt, folder);
            else
                d.analyze(url);
        }));
    }
    QVERIFY(wait_all(jobs));
    for (const auto &job : jobs)
        QVERIFY2(job->outcome() == u"done"_s, qPrintable(outcomes(jobs)));
    const QByteArray jar = test::read_file(sandbox.cookie_file());
    for (const char *cookie : {"\tkept\tk1\n", "\ta\tv-a\n", "\tb\tv-b\n", "\tc\tv-c\n"})
        QVERIFY2(jar.count(cookie) == 1, jar.constData());
    QVERIFY(!QFileInfo::exists(sandbox.cookie_file() + u".lock"_s));
}

void TestJobsAtOnce::one_title_at_once_into_one_folder_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("muxed video") << u"video"_s << "" << u"Local Test Clip 360p"_s << u"mp4"_s;
    QTest::newRow("MP3") << u"audio"_s << u"mp3"_s << u"Local Test Clip 128Kbps"_s << u"mp3"_s;
}

void TestJobsAtOnce::one_title_at_once_into_one_folder()
{
    // Three jobs of one title, let through together so that they finish together: each ends
    // with a whole file under a name of its own, and nothing else is left.
    QFETCH(QString, type);
    QFETCH(QString, output);
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    test::Sandbox sandbox(true);
    const QString folder = sandbox.root() + u"/out"_s;
    const QString url = m_server->url(meeting(3) + u"/c/dash.html"_s);
    Jobs jobs;
    for (int i = 0; i < 3; ++i)
        jobs.push_back(std::make_unique<test::LoggedJob>([&](Downloader &d) {
            d.download(url, type, type == u"video"_s ? video_360() : std::nullopt,
                       output.isEmpty() ? std::nullopt : std::optional(output), 128, folder);
        }));
    QVERIFY(wait_all(jobs));
    QStringList saved;
    for (const auto &job : jobs) {
        QVERIFY2(job->outcome() == u"done"_s, qPrintable(outcomes(jobs)));
        saved << saved_file(*job);
    }
    saved.sort();
    QStringList expected;
    for (const QString &file : {name, name + u" (2)"_s, name + u" (3)"_s})
        expected << folder + u"/"_s + file + u"."_s + suffix;
    expected.sort();
    QCOMPARE(saved, expected);
    const QString wrong = test::whole_clips_alone(saved, folder);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestJobsAtOnce::a_cancelled_job_leaves_the_others_alone()
{
    // Two slow jobs and a third beside them into one folder; a start-up sweep while all three
    // run, then the third cancelled: the others' folders and files stay, and both end whole.
    test::Sandbox sandbox(true);
    const QString folder = sandbox.root() + u"/out"_s;
    const auto job = [&](const QString &url) {
        return std::make_unique<test::LoggedJob>([url, folder](Downloader &d) {
            d.download(url, u"audio"_s, std::nullopt, u"original"_s, std::nullopt, folder);
        });
    };
    const auto working_in = [&](const QString &own) { return !test::working_files(folder).filter(own).isEmpty(); };
    // Slow enough that none ends on its own before the third is cancelled, on a loaded machine.
    const QString url = m_server->url(u"/trickle/5000/c/slow.html"_s);
    Jobs others;
    for (int i = 0; i < 2; ++i)
        others.push_back(job(url));
    QVERIFY(QTest::qWaitFor([&] { return private_folders(folder).size() == 2; }, 60000));
    const QStringList theirs = private_folders(folder);
    const std::unique_ptr<test::LoggedJob> third = job(url);
    QVERIFY(QTest::qWaitFor([&] { return private_folders(folder).size() == 3; }, 60000));
    QStringList its = private_folders(folder);
    for (const QString &own : theirs)
        its.removeOne(own);
    QCOMPARE(its.size(), 1);
    QVERIFY2(QTest::qWaitFor([&] { return working_in(its.front()) && working_in(theirs[0]) && working_in(theirs[1]); },
                             60000),
             qPrintable(test::working_files(folder).join(u", "_s) + u"\n"_s + outcomes(others)));
    // The sweep of a new start takes nothing a running job holds, here or in the temporary folder.
    QCOMPARE(remove_abandoned_jobs({folder}), 0);
    third->request_stop();
    QVERIFY(third->wait(60000));
    QCOMPARE(third->outcome(), u"cancelled"_s);
    QVERIFY(!QFileInfo::exists(folder + u"/"_s + its.front()));
    // The others still run, in their folders (their pieces come and go as they work).
    QVERIFY2(!others[0]->is_finished() && !others[1]->is_finished(), qPrintable(outcomes(others)));
    for (const QString &own : theirs)
        QVERIFY2(working_in(own), qPrintable(test::working_files(folder).join(u", "_s)));
    QVERIFY(wait_all(others));
    QStringList saved;
    for (const auto &other : others) {
        QVERIFY2(other->outcome() == u"done"_s, qPrintable(outcomes(others)));
        saved << saved_file(*other);
    }
    saved.sort();
    QCOMPARE(saved, (QStringList{folder + u"/Slow Test Clip (2).m4a"_s, folder + u"/Slow Test Clip.m4a"_s}));
    const QString wrong = test::whole_clips_alone(saved, folder);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

KESTROW_TEST_MAIN(TestJobsAtOnce)
#include "test_jobs_at_once.moc"
