// The yt-dlp adapter against a compiled stand-in engine that misbehaves as told: its reasons,
// its cookie jar, one start per job. These cases do not depend on the engine generation, so
// they run once.
#include "common/Error.h"
#include "downloader/Downloader.h"
#include "engine/YtDlpEngine.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

// Places a scripted program where the yt-dlp engine is expected, runs real jobs against it, and
// checks what the user would see: the failure's message, the log lines, the console, the cookie
// file and the download folder. QtTest feeds each test the rows of the slot with the same name
// plus _data. Most tests go through place_engine() and run_job(); those that need two engine
// instances, separate downloaders or a stop in mid-job drive these themselves. Every test function
// builds its own sandbox, so m_tmp is the only state that passes between slots.
class TestYtDlpStandIn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void engine_that_misbehaves_data();
    void engine_that_misbehaves();
    void damaged_jar_keeps_the_cookie_file_data();
    void damaged_jar_keeps_the_cookie_file();
    void one_engine_start_per_job_data();
    void one_engine_start_per_job();
    void unusable_cookie_file_fails_naming_it_data();
    void unusable_cookie_file_fails_naming_it();
    void malformed_cookie_lines_are_skipped_by_number();
    void warnings_that_matter_are_logged_once();
    void overlapping_jobs_keep_each_others_cookies();
    void cancel_ends_what_the_engine_started();
    void finished_file_enters_under_a_free_name_data();
    void finished_file_enters_under_a_free_name();
    void stopped_download_leaves_the_folder_as_it_was_data();
    void stopped_download_leaves_the_folder_as_it_was();

private:
    // Optional so that its lifetime is one test row: QtTest calls init() and cleanup() around each
    // data row, so a leftover is blamed on the row that made it.
    std::optional<test::ScopedTemp> m_tmp;
};

void TestYtDlpStandIn::init()
{
    // Each job's private cookie folder must be gone afterwards: watch a temporary folder of our own.
    m_tmp.emplace();
}

void TestYtDlpStandIn::cleanup()
{
    // Must come before the reset, which ends the folder being looked at. By now the test's local
    // sandbox and jobs are destroyed, so whatever is left was forgotten by a job, and its name
    // becomes the failure text.
    QVERIFY2(m_tmp->left().isEmpty(), qPrintable(m_tmp->left().join(u", "_s)));
    m_tmp.reset();
}

namespace {

// A stand-in engine in the sandbox's bin/.
void place_engine(const test::Sandbox &sandbox, const QJsonArray &steps)
{
    // Calling this again for the same sandbox swaps the script at the same path, which the
    // overlapping-jobs test uses to give each instance its own behaviour.
    test::stand_in::place_engine(sandbox.root() + u"/bin/yt-dlp"_s, steps);
}

// Runs one job against the sandbox; the failure's message, empty on success.
QString run_job(bool downloading, const test::Sandbox &sandbox, QStringList *lines)
{
    // The callback keeps the caller's pointer and appends through it, so lines must not be null.
    // Each call has a new Downloader, so nothing held in that object carries over between runs.
    Downloader downloader([lines](const QString &m) { *lines << m; });
    try {
        // The link is only an argument to pass on: none of the scripted steps fetches it, so no
        // server has to listen there.
        if (downloading)
            downloader.download(u"http://127.0.0.1:1/x"_s, u"audio"_s, std::nullopt, u"original"_s, std::nullopt,
                                sandbox.root() + u"/out"_s);
        else
            downloader.analyze(u"http://127.0.0.1:1/x"_s);
    } catch (const Error &error) {
        // Only Error becomes a message. Any other exception leaves this function and is not
        // mistaken for an expected failure.
        return error.message();
    }
    return {};
}

// Used twice: as engine output in a row, and by engine_that_misbehaves() to recognise that row.
// The search runs over the JSON text of the steps, where a quote, backslash or newline would be
// escaped, so adding one here would stop the match and skip the console check without a failure.
const QByteArray BUG_ADVICE = "; please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out "
                              "the appropriate issue template. Confirm you are on the latest version using  yt-dlp -U";

} // namespace

void TestYtDlpStandIn::engine_that_misbehaves_data()
{
    using namespace test::stand_in;
    QTest::addColumn<QJsonArray>("steps");
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<QString>("message"); // the start of the failure's message; empty for success
    // Rows whose message begins like this one also make the test check that the cookie file is
    // left alone.
    QTest::newRow("crashes") << QJsonArray{die_by(u"SEGV"_s)} << false << u"yt-dlp ended unexpectedly: "_s;
    // No steps at all means no output and no error status; an analysis must still fail, as it has
    // no description to return.
    QTest::newRow("exits at once, says nothing")
        << QJsonArray{} << false << u"yt-dlp gave no description of the link"_s;
    QTest::newRow("fails without a message") << QJsonArray{exit_with(3)} << false << u"yt-dlp returned exit code 3"_s;
    // The text null is valid JSON but describes nothing. The ERROR line has to win over it, and
    // its "Unsupported URL" is expected in the application's own words, not the engine's.
    QTest::newRow("null description and an error")
        << QJsonArray{out("null\n"), err("ERROR: Unsupported URL: x\n"), exit_with(1)} << false
        << u"The download engine does not know this link. Check the link; if it is right, the engine may be out of "
           "date for this site."_s;
    // Output that stops inside a string cannot be parsed, and is reported just like no output.
    QTest::newRow("cut-off JSON") << QJsonArray{out("{\"title\": \"a")} << false
                                  << u"yt-dlp gave no description of the link"_s;
    QTest::newRow("download crashes") << QJsonArray{die_by(u"KILL"_s)} << true << u"yt-dlp ended unexpectedly: "_s;
    // Nothing made, yet status 0: never a completed download.
    QTest::newRow("download garbage records") << QJsonArray{out("@@KR-x@@[\"dl\",{bad}]\n\x01\xff")} << true
                                              << u"yt-dlp reported success, but the file it made could not be found."_s;
    // The progress line goes to the other output stream and must not get into the reason, which is
    // the ERROR line without its prefix.
    QTest::newRow("download fails, says why")
        << QJsonArray{out("[download] Got fragment 1\n"), err("ERROR: fragment 2 not found, unable to continue\n"),
                      exit_with(1)}
        << true << u"fragment 2 not found, unable to continue"_s;
    // The final ERROR line says only that the conversion failed. The real cause, no space left on
    // the device, stands in the debug output before it, so the reason has to be looked for beyond
    // the last error.
    QTest::newRow("conversion on a full disk says so")
        << QJsonArray{err("[debug] ffmpeg command line: ffmpeg -y -i a.m4a a.mp3\n[debug] [out#0/mp3 @ 0x5] Error "
                          "writing trailer: No space left on device\nConversion failed!\n"),
                      err("ERROR: Postprocessing: audio conversion failed: Conversion failed!\n"), exit_with(1)}
        << true << u"The disk holding the download folder is full: "_s;
    QTest::newRow("download fails silently") << QJsonArray{exit_with(1)} << true << u"yt-dlp returned exit code 1"_s;
    // The escape byte must arrive as the four visible characters \x1b, so that the text cannot
    // steer a terminal. The markup stays as plain text and the carriage return at the end is
    // dropped.
    QTest::newRow("escapes and a forged line in the reason, shown escaped")
        << QJsonArray{err("ERROR: \033[2J<b>x</b>\r\n"), exit_with(1)} << true << u"\\x1b[2J<b>x</b>"_s;
    // An engine may report several errors before it gives up; of "first" and "second", the later
    // one is shown.
    QTest::newRow("the last of several errors")
        << QJsonArray{err("ERROR: first\nERROR: second\n"), exit_with(1)} << true << u"second"_s;
    // Here the last line of output is not the reason: the traceback comes after the ERROR line,
    // and the message must end where that line ends.
    QTest::newRow("verbose traceback after the error")
        << QJsonArray{err("ERROR: Unable to download webpage\nTraceback (most recent call last):\n  File \"x.py\", "
                          "line 1, in f\nyt_dlp.utils.DownloadError: detail\n"),
                      exit_with(1)}
        << false << u"Unable to download webpage"_s;
    // There is no ERROR line to take, so the reason is the exception line that closes the last
    // traceback. The ValueError of the first traceback is only what led to it.
    QTest::newRow("dies in a chained traceback")
        << QJsonArray{err("Traceback (most recent call last):\n  File \"u.py\", line 9, in load\n    raise X\n"
                          "ValueError: invalid length 1\n\nDuring handling of the above exception, another exception "
                          "occurred:\n\nTraceback (most recent call last):\n  File \"c.py\", line 3\n"
                          "http.cookiejar.LoadError: Cookies file must be Netscape formatted, not JSON\n"),
                      exit_with(1)}
        << false << u"http.cookiejar.LoadError: Cookies file must be Netscape formatted, not JSON"_s;
    // Two things happen to this line: the advice to report a bug is removed, and the HTTP 404 is
    // recognised and put in plain words. The exact comparison in the test would fail on any
    // remainder of the engine's text.
    QTest::newRow("bug-report advice dropped")
        << QJsonArray{err("ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found (caused by "
                          "<HTTPError 404: 'Not Found'>)"
                          + BUG_ADVICE + "\n"),
                      exit_with(1)}
        << true << u"The site has nothing at this link (HTTP 404). Check the link."_s;
}

void TestYtDlpStandIn::engine_that_misbehaves()
{
    QFETCH(QJsonArray, steps);
    QFETCH(bool, downloading);
    QFETCH(QString, message);
    test::Sandbox sandbox;
    place_engine(sandbox, steps);
    // Read before the job runs, since the comparison for an engine that died needs the bytes as
    // they were.
    const QByteArray cookies = test::read_file(sandbox.cookie_file());
    QStringList lines;
    const QString got = run_job(downloading, sandbox, &lines);
    // Success needs its own branch because startsWith() is true of any text when given an empty
    // string, so a failure would pass as the expected success.
    QVERIFY2(message.isEmpty() ? got.isEmpty() : got.startsWith(message), qPrintable(got));
    // An expected text ending in a colon and a space is a prefix whose tail may vary, as in
    // "yt-dlp ended unexpectedly: ". All others must match in full: "yt-dlp returned exit code 3"
    // may have nothing after it.
    if (!message.isEmpty() && !message.endsWith(u": "_s))
        QCOMPARE(got, message);
    // Holds for every row, not just the one that contains the advice.
    QVERIFY(!got.contains(u"please report"_s, Qt::CaseInsensitive));
    if (QJsonDocument(steps).toJson().contains(BUG_ADVICE)) { // the console keeps what the engine wrote
        const QString console = sandbox.console().join(u"\n"_s);
        QVERIFY2(console.contains(u"please report this issue on"_s) && console.contains(u"yt-dlp -U"_s),
                 qPrintable(console));
    }
    if (message.startsWith(u"yt-dlp ended unexpectedly"_s)) {
        // An engine that died may have left a half-written jar: the cookie file is kept.
        QVERIFY(lines.contains(u"Cookie jar is not available."_s));
        QCOMPARE(test::read_file(sandbox.cookie_file()), cookies);
    }
}

void TestYtDlpStandIn::damaged_jar_keeps_the_cookie_file_data()
{
    using namespace test::stand_in;
    QTest::addColumn<QJsonObject>("write"); // what the engine leaves in its jar
    QTest::addColumn<QJsonArray>("end");
    // True when the jar must be refused and the user's file stay byte for byte; false when the jar
    // is whole and has to be taken over.
    QTest::addColumn<bool>("kept");
    const QJsonArray disk_full{err("ERROR: [Errno 28] No space left on device\n"), exit_with(1)};
    // Ends in the middle of the expiry time, with no newline. The entry has five of the seven
    // tab-separated fields of the Netscape format.
    const QJsonObject half = write_jar("# Netscape HTTP Cookie File\n.a.test\tTRUE\t/\tFALSE\t17");
    QTest::newRow("half a jar, disk full") << half << disk_full << true;
    // A good exit status does not vouch for the jar.
    QTest::newRow("half a jar, status 0") << half << QJsonArray{} << true;
    // Harder to notice than the half jar: the line ends properly with a newline, but after three
    // fields instead of seven.
    QTest::newRow("entry cut at a field")
        << write_jar("# Netscape HTTP Cookie File\n.a.test\tTRUE\t/\n") << QJsonArray{} << true;
    QTest::newRow("random bytes") << random_jar(600) << QJsonArray{} << true;
    QTest::newRow("nothing") << write_jar({}) << disk_full << true;
    // The entry itself is well formed, with all seven fields, so only the lack of the header line
    // can make the jar unacceptable.
    QTest::newRow("header missing") << write_jar(".a.test\tTRUE\t/\tFALSE\t0\tn\tv\n") << QJsonArray{} << true;
    // The opposite case: the job fails, yet the jar is complete and is kept, so the jar is judged
    // by its content and not by the job's result. It also holds forms that a strict check could
    // wrongly refuse: a comment, a blank line, the #HttpOnly_ prefix, an empty expiry time and an
    // empty value.
    QTest::newRow("whole jar, failed job")
        << write_jar("# Netscape HTTP Cookie File\n# made by the engine\n\n#HttpOnly_.a.test\tTRUE\t/\tTRUE"
                     "\t1893456000\tsid\tabc\n.a.test\tFALSE\t/p\tFALSE\t\tsess\t\n")
        << QJsonArray{err("ERROR: boom\n"), exit_with(1)} << false;
}

void TestYtDlpStandIn::damaged_jar_keeps_the_cookie_file()
{
    QFETCH(QJsonObject, write);
    QFETCH(QJsonArray, end);
    QFETCH(bool, kept);
    // Analysis and download must treat the jar alike, so each row runs once for either, in a new
    // sandbox.
    for (const bool downloading : {false, true}) {
        test::Sandbox sandbox;
        const QByteArray users = test::cookie_header() + ".site.test\tTRUE\t/\tTRUE\t1893456000\tlogin\tsecret\n";
        test::write_file(sandbox.cookie_file(), users);
        QJsonArray steps{write};
        // An analysis without a description would fail for that reason alone, and the rows with
        // status 0 would no longer show a damaged jar after a job that went well.
        if (!downloading)
            steps << test::stand_in::out("{\"title\": \"t\"}\n");
        // Added one by one, because streaming the whole array into steps would insert it as a
        // single nested element.
        for (const QJsonValue &step : end)
            steps << step;
        place_engine(sandbox, steps);
        QStringList lines;
        // The returned message is ignored on purpose: some rows fail and others succeed, and only
        // the cookie file and the log line matter here.
        run_job(downloading, sandbox, &lines);
        const QByteArray now = test::read_file(sandbox.cookie_file());
        if (kept) {
            QCOMPARE(now, users);
            QVERIFY(lines.contains(u"Cookie jar is not available."_s));
        } else {
            // The login cookie was in the user's file but is not in the engine's complete jar, so
            // it counts as removed. Finding it here would mean that the jar was only merged in.
            QVERIFY2(now.contains("\tsid\tabc\n") && !now.contains("login"), now.constData());
            QVERIFY(!lines.contains(u"Cookie jar is not available."_s));
        }
    }
}

void TestYtDlpStandIn::one_engine_start_per_job_data()
{
    QTest::addColumn<QByteArray>("description"); // what the engine's analysis writes
    QTest::addColumn<QString>("version_file"); // beside the engine, empty for none
    QTest::addColumn<bool>("with_deno");
    QTest::addColumn<QString>("version"); // as the console names it; empty: not named
    QTest::newRow("the description names it")
        << QByteArray(R"({"title": "Fake", "_version": {"version": "2026.12.06", "repository": "yt-dlp/yt-dlp"}})")
        << QString() << true << u"2026.12.06"_s;
    // Nightly versions have a fourth part, which must be accepted and shown whole.
    QTest::newRow("a nightly, no Deno") << QByteArray(
        R"({"title": "Fake", "_version": {"version": "2026.12.10.232523"}})")
                                        << QString() << false << u"2026.12.10.232523"_s;
    // The version file has priority: the console must say 2023.03.04 although the description says
    // 2026.12.06.
    QTest::newRow("the version file names it, the description another")
        << QByteArray(R"({"title": "Fake", "_version": {"version": "2026.12.06"}})") << u"2023.03.04"_s << true
        << u"2023.03.04"_s;
    QTest::newRow("named nowhere") << QByteArray(R"({"title": "Fake"})") << QString() << true << QString();
    // The raw string needs the delimiter j because the text itself contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early. A version in this form must
    // not be named on the console at all.
    QTest::newRow("a description's version that is no release")
        << QByteArray(R"j({"title": "Fake", "_version": {"version": "$(rm -rf ~)"}})j") << QString() << true
        << QString();
}

void TestYtDlpStandIn::one_engine_start_per_job()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, version_file);
    QFETCH(bool, with_deno);
    QFETCH(QString, version);
    test::Sandbox sandbox;
    const QString bin = sandbox.root() + u"/bin"_s;
    const QString starts = sandbox.root() + u"/starts"_s;
    using namespace test::stand_in;
    QString deno;
    if (with_deno) {
        // Under its packaged name, which the engine's own lookup of "deno" would never find. A
        // Windows package carries it as deno.exe: a link there is a hard link, which cannot be
        // removed with the job while Deno's test run still goes on.
        const bool windows = BundledBinaries::get_platform() == u"windows"_s;
        deno = place_tool(bin + (windows ? u"/deno"_s : u"/deno-"_s + BundledBinaries::get_architecture()),
                          {out("deno 2.9.6\n")});
        // Has to exist before the jobs run and before its canonical path is taken below, since
        // canonicalFilePath() gives an empty string for a path that does not exist.
        QDir().mkpath(bin + u"/deno-cache/npm"_s);
    }
    // Each start writes one line: the Deno its default lookup finds, the cache it is handed
    // and its arguments.
    const QString engine = place_tool(bin + u"/yt-dlp"_s,
                                      {log_start(starts), only_with(u"--dump-single-json"_s, out(description + "\n")),
                                       only_with(u"--paths"_s, make_file(u"Fake.m4a"_s))});
    if (!version_file.isEmpty())
        test::write_file(bin + u"/yt-dlp.version"_s, version_file.toUtf8() + "\n");

    QStringList lines;
    // The two jobs use separate Downloader objects, so the version learnt in the analysis must
    // outlive the first object for the download to name it.
    QCOMPARE(Downloader([&](const QString &m) { lines << m; })
                 .analyze(u"http://127.0.0.1:1/x"_s)
                 .value(u"title"_s)
                 .toString(),
             u"Fake"_s);
    Downloader([&](const QString &m) { lines << m; })
        .download(u"http://127.0.0.1:1/x"_s, u"audio"_s, std::nullopt, u"original"_s, std::nullopt,
                  sandbox.root() + u"/out"_s);
    // Each logged line ends with a newline, so two starts would split into three parts if the
    // empty one at the end were kept.
    const QStringList made = QString::fromUtf8(test::read_file(starts)).split(u"\n"_s, Qt::SkipEmptyParts);
    QCOMPARE(made.size(), 2); // one start for the analysis, one for the download, no version runs
    // Canonical paths have symbolic links resolved, so a temporary folder reached through a link
    // still compares equal. Without Deno these values are not used.
    deno = QFileInfo(deno).canonicalFilePath();
    const QString cache = QFileInfo(bin + u"/deno-cache"_s).canonicalFilePath();
    for (const QString &start : made) {
        if (with_deno) { // without, whatever Deno PATH already had stays the engine's business
            // The spaces around the value make it match as a whole field, so a longer path that
            // merely begins the same way does not pass.
            QVERIFY2(start.contains(u" deno="_s + deno + u" "_s), qPrintable(start));
            QVERIFY2(start.contains(u" cache="_s + cache + u" "_s), qPrintable(start));
        }
        // Deno has to be found by the engine's own lookup and not be passed as an option, and
        // neither a version query nor verbose mode may be slipped into a job.
        QVERIFY(!start.contains(u"--js-runtimes"_s) && !start.contains(u"--version"_s)
                && !start.contains(u"--verbose"_s));
    }
    // The console still names the engine and its version for every job, the download's
    // remembered from the analysis (the tool lines come once the test runs, which nothing
    // waits for, have ended).
    BundledBinaries::wait_for_test_runs();
    const QStringList console = sandbox.console();
    QCOMPARE(console.count(u"yt-dlp: "_s + QDir::toNativeSeparators(engine)), 2);
    // This counts every version line whatever it says, and the check below counts the exact ones.
    // Together they allow two right lines and no wrong one beside them.
    QCOMPARE(console.filter(u"yt-dlp version: "_s).size(), version.isEmpty() ? 0 : 2);
    if (!version.isEmpty())
        QVERIFY2(console.count(u"yt-dlp version: "_s + version) == 2, qPrintable(console.join(u"\n"_s)));
}

void TestYtDlpStandIn::unusable_cookie_file_fails_naming_it_data()
{
    QTest::addColumn<QByteArray>("cookies");
    QTest::addColumn<unsigned long>("size_limit"); // for writes while the job starts; 0: none
    QTest::addColumn<QString>("reason");
    // Each entry is 27 bytes, so 400 of them make 10,800 bytes, well over the 4096 allowed in the
    // last row. The copy must therefore break off part of the way.
    const QByteArray many = test::cookie_header() + QByteArray(".a.test\tTRUE\t/\tFALSE\t0\tn\tv\n").repeated(400);
    QTest::newRow("empty") << QByteArray() << 0ul << u"cookies.txt is empty:"_s;
    QTest::newRow("blank lines only") << QByteArray("\n \n") << 0ul << u"cookies.txt is empty:"_s;
    // The entry is valid, so it is the missing header alone that makes the file unacceptable.
    QTest::newRow("no header line") << QByteArray(".a.test\tTRUE\t/\tFALSE\t0\tn\tv\n") << 0ul
                                    << u"cookies.txt is not a cookie file in the Netscape format"_s;
    QTest::newRow("JSON") << QByteArray("[{\"domain\": \".a.test\"}]\n") << 0ul
                          << u"cookies.txt is not a cookie file in the Netscape format"_s;
    QTest::newRow("not UTF-8") << QByteArray("# Netscape HTTP Cookie File\n.a.test\tTRUE\t/\tFALSE\t0\tn\tv\xff\n")
                               << 0ul << u"cookies.txt is not UTF-8 text (line 2):"_s;
    // A temporary folder with no room for the copy: the engine must never read a cut one.
    QTest::newRow("copy cut short") << many << 4096ul
                                    << u"cookies.txt could not be copied for yt-dlp (File too large, in "_s;
}

void TestYtDlpStandIn::unusable_cookie_file_fails_naming_it()
{
    QFETCH(QByteArray, cookies);
    QFETCH(unsigned long, size_limit);
    QFETCH(QString, reason);
    // Comes before anything is set up, so that a platform without such a limit skips only the row
    // that needs it.
    if (size_limit)
        KESTROW_SKIP_WITHOUT_SIZE_LIMIT();
    test::Sandbox sandbox;
    const QString started = sandbox.root() + u"/started"_s;
    using namespace test::stand_in;
    // Making this file is the engine's first step, so its absence afterwards proves that the
    // engine was not started at all.
    place_engine(sandbox, {touch(started), out("{\"title\": \"t\"}\n")});
    // Must be written before the limit is set, or the user's own file of more than 10,000 bytes
    // would be cut as well.
    test::write_file(sandbox.cookie_file(), cookies);
    QStringList lines;
    QString message;
    {
        // The limit lives only in this block. It covers the job's private copy and is lifted
        // before the checks and the sandbox's clean-up.
        std::optional<test::FileSizeLimit> limit;
        if (size_limit)
            limit.emplace(size_limit);
        message = run_job(false, sandbox, &lines);
    }
    // The reason names the user's file, never the private copy, and what is wrong with it.
    QVERIFY2(message.startsWith(reason), qPrintable(message));
    // The path stands on a line of its own at the very end, so the user can see which file to
    // mend.
    QVERIFY2(message.endsWith(u"\n"_s + sandbox.cookie_file()), qPrintable(message));
    QVERIFY(!QFileInfo::exists(started));
    QCOMPARE(test::read_file(sandbox.cookie_file()), cookies);
}

void TestYtDlpStandIn::warnings_that_matter_are_logged_once()
{
    using namespace test::stand_in;
    // The current engine repeats the rotation warning for every request it makes.
    const QByteArray rotated = "WARNING: [youtube] The provided YouTube account cookies are no longer valid. They "
                               "have likely been rotated in the browser as a security measure.\n";
    test::Sandbox sandbox;
    // The warning is written three times and a description follows, so the job must succeed: an
    // expired sign-in is reported but does not end an analysis.
    place_engine(sandbox, {err(rotated), err(rotated), err(rotated), out("{\"title\": \"t\"}\n")});
    QStringList lines;
    QCOMPARE(run_job(false, sandbox, &lines), QString());
    QCOMPARE(lines.filter(u"sign-in has expired"_s).size(), 1);
    QVERIFY(lines.filter(u"rotated"_s).isEmpty()); // the engine's own words stay on the console
}

void TestYtDlpStandIn::malformed_cookie_lines_are_skipped_by_number()
{
    test::Sandbox sandbox;
    const QString seen = sandbox.root() + u"/seen"_s;
    // The engine keeps what it was given and adds one cookie.
    using namespace test::stand_in;
    // The order matters: the jar is copied aside before the engine adds to it, so the copy shows
    // exactly what the job handed over.
    place_engine(sandbox,
                 {copy_jar(seen), append_jar(".new.test\tTRUE\t/\tFALSE\t0\tadded\t1\n"), out("{\"title\": \"t\"}\n")});
    const QByteArray users = test::cookie_header()
        + "# exported\n.a.test\tTRUE\t/\tFALSE\t0\tgood\tv\n"
          ".a.test\tTRUE\t/\tFALSE\tSECRETVALUE\n"
          ".b.test\tYES\t/\tFALSE\t0\tname\tSECRET2\n";
    test::write_file(sandbox.cookie_file(), users);
    QStringList lines;
    QCOMPARE(run_job(false, sandbox, &lines), QString());
    const QByteArray given = test::read_file(seen);
    QVERIFY2(given.contains("\tgood\tv\n") && !given.contains("SECRET"), given.constData());
    const QString console = sandbox.console().join(u"\n"_s);
    QVERIFY2(console.contains(u"cookies.txt: line 4, 5 not a well-formed cookie entry"_s), qPrintable(console));
    // The lines are named by number only, because quoting them would put cookie values on the
    // console.
    QVERIFY(!console.contains(u"SECRET"_s));
    // The lines the engine never saw stay in the user's file; its addition joins them.
    const QByteArray now = test::read_file(sandbox.cookie_file());
    QVERIFY2(now.startsWith(users) && now.endsWith(".new.test\tTRUE\t/\tFALSE\t0\tadded\t1\n"), now.constData());
}

void TestYtDlpStandIn::overlapping_jobs_keep_each_others_cookies()
{
    // Two instances take their copies, then write back one after the other: the second must
    // keep what the first added, and each removal and change applies to the file as it is.
    test::Sandbox sandbox;
    test::write_file(sandbox.cookie_file(),
                     test::cookie_header()
                         + ".a.test\tTRUE\t/\tFALSE\t0\told\t1\n"
                           ".a.test\tTRUE\t/\tFALSE\t0\tgone\t1\n");
    EngineTool tool{sandbox.root() + u"/bin/yt-dlp"_s, QString(), {}};
    EngineOptions options;
    options.cookiefile = sandbox.cookie_file();
    // Both are opened before either runs, so both start from the same copy, with old=1 and gone=1.
    // Opening the second one later would remove the overlap under test.
    const std::unique_ptr<EngineInstance> first(YtDlpEngine::open(options, tool));
    const std::unique_ptr<EngineInstance> second(YtDlpEngine::open(options, tool));
    using namespace test::stand_in;
    // The first engine changes old to 2, adds first and leaves gone as it was.
    place_engine(sandbox,
                 {write_jar("# Netscape HTTP Cookie File\n.a.test\tTRUE\t/\tFALSE\t0\told\t2\n"
                            ".a.test\tTRUE\t/\tFALSE\t0\tgone\t1\n.one.test\tTRUE\t/\tFALSE\t0\tfirst\t1\n"),
                  out("{}\n")});
    first->extract_info(u"http://127.0.0.1:1/x"_s);
    // The second engine drops gone and adds second. It still shows old=1, which is what it was
    // given and so is no change of its own.
    place_engine(sandbox,
                 {write_jar("# Netscape HTTP Cookie File\n.a.test\tTRUE\t/\tFALSE\t0\told\t1\n"
                            ".two.test\tTRUE\t/\tFALSE\t0\tsecond\t1\n"),
                  out("{}\n")});
    second->extract_info(u"http://127.0.0.1:1/x"_s);
    // Both runs have ended before either jar is saved. The first save leaves old=2, gone and
    // first; the second then removes gone and adds second. Had it simply written its own jar,
    // first would be lost and old would be back at 1.
    first->save_cookie_jar(sandbox.cookie_file());
    second->save_cookie_jar(sandbox.cookie_file());
    const QByteArray now = test::read_file(sandbox.cookie_file());
    QCOMPARE(now,
             test::cookie_header()
                 + ".a.test\tTRUE\t/\tFALSE\t0\told\t2\n"
                   ".one.test\tTRUE\t/\tFALSE\t0\tfirst\t1\n"
                   ".two.test\tTRUE\t/\tFALSE\t0\tsecond\t1\n");
    // No lock file may stay beside the cookie file once both have saved.
    QVERIFY(!QFileInfo::exists(sandbox.cookie_file() + u".lock"_s));
}

void TestYtDlpStandIn::cancel_ends_what_the_engine_started()
{
    // The engine has started a program of its own (FFmpeg, Deno) when the job is cancelled:
    // neither outlives the job, though only the engine is the job's own child.
    test::Sandbox sandbox;
    const QString root = sandbox.root();
    using namespace test::stand_in;
    // Nothing ever creates this file, so both programs wait until they are ended from outside.
    const QString never = root + u"/never"_s;
    const QString child
        = place_tool(root + u"/grandchild"_s, {write_pid(root + u"/grandchild.pid"_s), wait_for(never)});
    // The engine writes its process number before it starts the other program, and then waits, so
    // the job is surely still running when it is cancelled.
    place_engine(sandbox, {write_pid(root + u"/engine.pid"_s), spawn(child), wait_for(never)});
    test::LoggedJob job([](Downloader &d) { d.analyze(u"http://127.0.0.1:1/x"_s); });
    qint64 engine = 0, grandchild = 0;
    // Until a file holds a number, toLongLong() gives 0, so the loop goes on until both programs
    // have announced themselves, for at most 60 seconds.
    QVERIFY(QTest::qWaitFor(
        [&] {
            engine = test::read_file(root + u"/engine.pid"_s).toLongLong();
            grandchild = test::read_file(root + u"/grandchild.pid"_s).toLongLong();
            return engine > 0 && grandchild > 0;
        },
        60000));
    // Without this, a program that had already ended by itself would make the last check pass for
    // nothing.
    QVERIFY(test::process_alive(grandchild));
    job.request_stop();
    QVERIFY(job.wait());
    QCOMPARE(job.outcome(), u"cancelled"_s);
    // The engine has to be gone by the time the job reports its end. The program it started is not
    // the job's child, so its end may show a little later and gets up to 30 seconds.
    QVERIFY(!test::process_alive(engine));
    QVERIFY(QTest::qWaitFor([&] { return !test::process_alive(grandchild); }, 30000));
}

void TestYtDlpStandIn::finished_file_enters_under_a_free_name_data()
{
    // A name that ends in a slash stands for a folder, the others for files.
    QTest::addColumn<QStringList>("there"); // in the download folder before the job ends
    QTest::addColumn<QString>("saved");
    QTest::newRow("free") << QStringList() << u"Fake.m4a"_s;
    QTest::newRow("taken") << QStringList{u"Fake.m4a"_s} << u"Fake (2).m4a"_s;
    // Counting starts at 2 and goes on past every name already in use.
    QTest::newRow("taken twice") << QStringList{u"Fake.m4a"_s, u"Fake (2).m4a"_s} << u"Fake (3).m4a"_s;
    QTest::newRow("a folder in the way") << QStringList{u"Fake.m4a/"_s} << u"Fake (2).m4a"_s;
    // A file with the working name's ending does not count as a conflict: the plain name is still
    // free and no number is added.
    QTest::newRow("only the working name taken") << QStringList{u"Fake.m4a.part"_s} << u"Fake.m4a"_s;
}

void TestYtDlpStandIn::finished_file_enters_under_a_free_name()
{
    // The name may be taken when the job ends, by the user, another instance or a file that was
    // there before: the job's file takes the next free name, and nothing there changes.
    QFETCH(QStringList, there);
    QFETCH(QString, saved);
    test::Sandbox sandbox;
    const QString folder = sandbox.root() + u"/out"_s;
    for (const QString &name : there) {
        if (name.endsWith(u"/"_s))
            QDir().mkpath(folder + u"/"_s + name);
        else
            test::write_file(folder + u"/"_s + name, "the user's own");
    }
    // Taken before the job starts, as the list that the folder must still match apart from the one
    // new file.
    const QStringList before = test::entries(folder);
    using namespace test::stand_in;
    place_engine(sandbox, {make_file(u"Fake.m4a"_s)});
    QStringList lines;
    QCOMPARE(run_job(true, sandbox, &lines), QString());
    const QString path = folder + u"/"_s + saved;
    QCOMPARE(lines.last(), u"Download completed: "_s + QDir::toNativeSeparators(path));
    // The content tells the job's file from those placed above, so a name given to the wrong file
    // would show.
    QCOMPARE(test::read_file(path), QByteArray("made by the job"));
    // List comparison depends on order. Appending gives "Fake.m4a", "Fake (2).m4a", but a space
    // sorts before a dot, so the sorted list has them the other way round.
    QStringList expected = QStringList(before) << saved;
    expected.sort();
    QCOMPARE(test::entries(folder), expected); // its private folder gone, nothing else changed
    for (const QString &name : there) {
        if (!name.endsWith(u"/"_s))
            QCOMPARE(test::read_file(folder + u"/"_s + name), QByteArray("the user's own"));
    }
    // Compares two truth values: the notice must appear when the name had to change and must be
    // absent when it did not.
    QCOMPARE(lines.contains(u"Fake.m4a was taken: saved as "_s + QDir::toNativeSeparators(path)),
             saved != u"Fake.m4a"_s);
}

void TestYtDlpStandIn::stopped_download_leaves_the_folder_as_it_was_data()
{
    QTest::addColumn<bool>("delete_folder"); // else cancelled
    QTest::newRow("cancelled") << false;
    QTest::newRow("download folder deleted") << true;
}

void TestYtDlpStandIn::stopped_download_leaves_the_folder_as_it_was()
{
    QFETCH(bool, delete_folder);
#ifdef Q_OS_WIN
    if (delete_folder)
        QSKIP("a folder with a file held open in it can be neither deleted nor moved here");
#endif
    test::Sandbox sandbox;
    const QString folder = sandbox.root() + u"/out"_s;
    // The same name that the engine will use, so a stopped job that wrote straight into the folder
    // would damage this file.
    test::write_file(folder + u"/Fake.m4a"_s, "the user's own");
    using namespace test::stand_in;
    const QString pid = sandbox.root() + u"/engine.pid"_s;
    // The process number is written before the file is made, so once a working file is seen below,
    // the number can be read without another wait.
    place_engine(sandbox, {write_pid(pid), make_file(u"Fake.m4a"_s), wait_for(sandbox.root() + u"/never"_s)});
    test::LoggedJob job([&](Downloader &d) {
        d.download(u"http://127.0.0.1:1/x"_s, u"audio"_s, std::nullopt, u"original"_s, std::nullopt, folder);
    });
    // Stopping any earlier could hit the job before it had put anything in the folder, and the
    // check for leftovers would prove nothing.
    QVERIFY(QTest::qWaitFor([&] { return !test::working_files(folder).isEmpty(); }, 60000));
    const qint64 engine = test::read_file(pid).toLongLong();
    QVERIFY(test::process_alive(engine));
    if (delete_folder)
        QVERIFY(QDir(folder).removeRecursively());
    else
        job.request_stop();
    // It stops at once with the reason, rather than run on into a folder no one can reach.
    QVERIFY(job.wait());
    QCOMPARE(job.outcome(),
             delete_folder ? u"failed: The download folder was deleted or moved: "_s + QDir::toNativeSeparators(folder)
                           : u"cancelled"_s);
    QVERIFY(!test::process_alive(engine));
    // After a cancel only the user's file may remain. After the deletion the list must be empty,
    // so the job must not bring back the folder with files in it.
    QCOMPARE(test::entries(folder), delete_folder ? QStringList() : QStringList{u"Fake.m4a"_s});
    if (!delete_folder)
        QCOMPARE(test::read_file(folder + u"/Fake.m4a"_s), QByteArray("the user's own"));
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file
// and not in a header; without it the class's generated code would be missing at link time.
KESTROW_TEST_MAIN(TestYtDlpStandIn)
#include "test_ytdlp_stand_in.moc"
