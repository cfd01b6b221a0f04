// What failed, read from the engine's lines as both generations print them: the measured
// lines of local runs, and YouTube's as the current engine's source composes them.
#include "binaries/RunMode.h"
#include "engine/EngineDiagnostics.h"
#include "engine/EngineFailure.h"

#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(kestrow::FailureKind)
Q_DECLARE_METATYPE(QList<kestrow::FailureAction>)

namespace {

const QByteArray BUG_ADVICE = "; please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out "
                              "the appropriate issue template. Confirm you are on the latest version using  yt-dlp -U";
// The current engine's sign-in hint for YouTube, appended to what the site says.
const QByteArray LOGIN_HINT_CURRENT
    = "Use --cookies-from-browser or --cookies for the authentication. See  "
      "https://github.com/yt-dlp/yt-dlp/wiki/FAQ#how-do-i-pass-cookies-to-yt-dlp  for how to manually pass cookies. "
      "Also see  https://github.com/yt-dlp/yt-dlp/wiki/Extractors#exporting-youtube-cookies  for tips on effectively "
      "exporting YouTube cookies";
const QByteArray SOLVER_HELP = "Ensure you have a supported JavaScript runtime and challenge solver script "
                               "distribution installed. Review any warnings presented before this message. For more "
                               "details, refer to  https://github.com/yt-dlp/yt-dlp/wiki/EJS";
const QByteArray ROTATED = "WARNING: [youtube] The provided YouTube account cookies are no longer valid. They have "
                           "likely been rotated in the browser as a security measure. For tips on how to effectively "
                           "export YouTube cookies, refer to  https://github.com/yt-dlp/yt-dlp/wiki/Extractors#"
                           "exporting-youtube-cookies .\n";
const QByteArray NO_RUNTIME
    = "WARNING: [youtube] No supported JavaScript runtime could be found. Only deno is enabled by default; to use "
      "another runtime add  --js-runtimes RUNTIME[:PATH]  to your command/config. YouTube extraction without a JS "
      "runtime has been deprecated, and some formats may be missing. See  https://github.com/yt-dlp/yt-dlp/wiki/EJS  "
      "for details on installing one\n";
const QByteArray NOT_OFFERED = "ERROR: [youtube] dQw4w9WgXcQ: Requested format is not available. Use --list-formats "
                               "for a list of available formats\n";

FailureReport read(const QByteArray &stream)
{
    EngineDiagnostics diagnostics;
    diagnostics.feed(stream);
    diagnostics.finish();
    return diagnostics.failures().report();
}

} // namespace

class TestEngineFailure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kinds_data();
    void kinds();
    void unknown_error_keeps_the_engine_line();
    void full_volume_explains_only_an_unexplained_error_data();
    void full_volume_explains_only_an_unexplained_error();
    void country_block_keeps_its_lines();
    void warnings_told_once();
    void repair_hint_follows_the_run_mode();
};

void TestEngineFailure::initTestCase()
{
    RunMode mode;
    mode.packaged = true;
    RunMode::set_current_for_tests(mode);
}

void TestEngineFailure::kinds_data()
{
    using K = FailureKind;
    using A = FailureAction;
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<QList<FailureAction>>("actions");
    const QList<A> cookie{A::ChooseCookieFile};
    const QList<A> update{A::UpdateEngine};
    const QList<A> none;

    QTest::newRow("bot check, current (U+2019, hint appended)")
        << "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you\u2019re not a bot. "_ba + LOGIN_HINT_CURRENT + "\n"
        << K::BotCheck << cookie;
    QTest::newRow("bot check, 2023 (the site's own tail)")
        << "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you\u2019re not a bot. This helps protect our community. "
           "Learn more\n"_ba
        << K::BotCheck << cookie;
    QTest::newRow("bot check, ASCII apostrophe")
        << "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you're not a bot\n"_ba << K::BotCheck << cookie;
    QTest::newRow("bot check after the cookies were rotated") << ROTATED + ROTATED
            + "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you\u2019re not a bot. " + LOGIN_HINT_CURRENT
            + "\n" << K::CookiesExpired << cookie;
    QTest::newRow("age, YouTube") << "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm your age. This video may be "
                                     "inappropriate for some users. "_ba
            + LOGIN_HINT_CURRENT + "\n"
                                  << K::AgeRestricted << cookie;
    QTest::newRow("age, Facebook") << "ERROR: [facebook] 1234: This video is age-restricted and requires "
                                      "authentication\n"_ba
                                   << K::AgeRestricted << cookie;
    QTest::newRow("members only") << "ERROR: [youtube] dQw4w9WgXcQ: Join this channel to get access to members-only "
                                     "content like this video, and other exclusive perks.\n"_ba
                                  << K::MembersOnly << cookie;
    QTest::newRow("members on a level") << "ERROR: [youtube] dQw4w9WgXcQ: This video is available to this channel's "
                                           "members on level: Gold (or any higher level).\n"_ba
                                        << K::MembersOnly << cookie;
    QTest::newRow("private, current") << "ERROR: [youtube] dQw4w9WgXcQ: Private video. Sign in if you've been granted "
                                         "access to this video. "_ba
            + LOGIN_HINT_CURRENT + "\n"
                                      << K::PrivateOrRemoved << cookie;
    QTest::newRow("private, 2023") << "ERROR: [youtube] dQw4w9WgXcQ: Video unavailable. This video is private\n"_ba
                                   << K::PrivateOrRemoved << cookie;
    QTest::newRow("removed") << "ERROR: [youtube] dQw4w9WgXcQ: Video unavailable. This video has been removed by the "
                                "uploader\n"_ba
                             << K::PrivateOrRemoved << cookie;
    QTest::newRow("terminated account") << "ERROR: [youtube] dQw4w9WgXcQ: Video unavailable. This video is no longer "
                                           "available because the YouTube account associated with this video has "
                                           "been terminated.\n"_ba
                                        << K::PrivateOrRemoved << cookie;
    QTest::newRow("country block with its lines")
        << "ERROR: [youtube] dQw4w9WgXcQ: The uploader has not made this video available in your country\nThis video "
           "is available in Germany, France.\nYou might want to use a VPN or a proxy server (with --proxy) to "
           "workaround.\n"_ba
        << K::GeoBlocked << none;
    QTest::newRow("geo restriction, generic")
        << "ERROR: [generic] x: This video is not available from your location due to geo restriction\nYou might want "
           "to use a VPN or a proxy server (with --proxy) to workaround.\n"_ba
        << K::GeoBlocked << none;
    QTest::newRow("live in a few moments")
        << "ERROR: [youtube] dQw4w9WgXcQ: This live event will begin in a few moments.\n"_ba << K::NotStarted << none;
    QTest::newRow("premiere") << "ERROR: [youtube] dQw4w9WgXcQ: Premieres in 3 hours\n"_ba << K::NotStarted << none;
    QTest::newRow("403 on the media, both")
        << "ERROR: unable to download video data: HTTP Error 403: Forbidden\n"_ba << K::Forbidden << cookie;
    QTest::newRow("403 on the page, current")
        << "ERROR: [generic] clip1: Unable to download webpage: HTTP Error 403: Forbidden (caused by <HTTPError 403: "
           "Forbidden>)\n"_ba
        << K::Forbidden << cookie;
    QTest::newRow("403 on the page, 2023: an update is out")
        << "ERROR: [generic] None: Unable to download webpage: HTTP Error 403: Forbidden (caused by <HTTPError 403: "
           "'Forbidden'>)"_ba
            + BUG_ADVICE + "\n"
        << K::Forbidden << update;
    QTest::newRow("403 from an engine older than 90 days")
        << "WARNING: Your yt-dlp version (2025.01.01) is older than 90 days!\n         It is strongly recommended to "
           "always use the latest version.\nERROR: unable to download video data: HTTP Error 403: Forbidden\n"_ba
        << K::Forbidden << update;
    // The cause is only on the retry line just before the engine's error.
    const QByteArray fragment_403 = "[download] Got error: HTTP Error 403: Forbidden. Retrying fragment 1 (1/10)...\n"
                                    "[download] Got error: HTTP Error 403: Forbidden. Giving up after 10 retries\n";
    QTest::newRow("403 on every fragment, told by its retries")
        << fragment_403 + "ERROR: fragment 1 not found, unable to continue\n"
        << K::Forbidden << cookie;
    QTest::newRow("404 on a fragment, 2023 with the bug-report tail")
        << "[download] Got error: HTTP Error 404: Not Found. Giving up after 10 retries\nERROR: fragment 3 not found, "
           "unable to continue"_ba
            + BUG_ADVICE + "\n"
        << K::NotFound << none;
    QTest::newRow("a retry that came through is no cause")
        << fragment_403 + "[download] Destination: a.mp4\nERROR: Postprocessing: odd\n"
        << K::Unknown << none;
    QTest::newRow("429") << "ERROR: unable to download video data: HTTP Error 429: Too Many Requests\n"_ba
                         << K::RateLimited << none;
    QTest::newRow("rate-limited session, current")
        << "ERROR: [youtube] dQw4w9WgXcQ: This content isn't available, try again later. The current session has been "
           "rate-limited by YouTube for up to an hour. It is recommended to use `-t sleep` to add a delay between "
           "video requests to avoid exceeding the rate limit.\n"_ba
        << K::RateLimited << none;
    QTest::newRow("404, 2023 with the bug-report tail")
        << "ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError 404: "
           "'Not Found'>)"_ba
            + BUG_ADVICE + "\n"
        << K::NotFound << none;
    QTest::newRow("404, current")
        << "ERROR: [generic] x: Unable to download webpage: HTTP Error 404: Not Found (caused "
           "by <HTTPError 404: Not Found>)\n"_ba
        << K::NotFound << none;
    QTest::newRow("format not offered")
        << "ERROR: [html5] one-1: Requested format is not available. Use --list-formats for a list of available "
           "formats\n"_ba
        << K::FormatNotAvailable << QList<A>{A::ChooseAnotherFormat};
    QTest::newRow("format missing as the n challenge failed, current")
        << "WARNING: [youtube] dQw4w9WgXcQ: n challenge solving failed: Some formats may be missing. "_ba + SOLVER_HELP
            + "\n" + NOT_OFFERED
        << K::SolverFailed << update;
    QTest::newRow("format missing as the signature failed, current")
        << "WARNING: [youtube] dQw4w9WgXcQ: Signature solving failed: Some formats may be missing. "_ba + SOLVER_HELP
            + "\n" + NOT_OFFERED
        << K::SolverFailed << update;
    QTest::newRow("format missing as nsig failed, 2023")
        << "WARNING: [youtube] dQw4w9WgXcQ: nsig extraction failed: You may experience throttling for some formats\n"_ba
            + NOT_OFFERED
        << K::SolverFailed << update;
    QTest::newRow("format missing with no JavaScript runtime") << NO_RUNTIME + NOT_OFFERED << K::DenoMissing << none;
    QTest::newRow("unsupported link") << "ERROR: Unsupported URL: http://127.0.0.1:1/page.html\n"_ba
                                      << K::UnsupportedLink << update;
    QTest::newRow("unsupported link, 2023 generic with tail")
        << "ERROR: [generic] Unsupported URL: http://127.0.0.1:1/page.html"_ba + BUG_ADVICE + "\n"
        << K::UnsupportedLink << update;
    QTest::newRow("unexpected error, with the bug-report tail")
        << "ERROR: [youtube] dQw4w9WgXcQ: 'NoneType' object is not subscriptable"_ba + BUG_ADVICE + "\n"
        << K::EngineOutdated << update;
    QTest::newRow("disk full, both") << "ERROR: unable to write data: [Errno 28] No space left on device\n"_ba
                                     << K::DiskFull << QList<A>{A::ChooseAnotherFolder};
    QTest::newRow("disk full, told only by FFmpeg")
        << "[debug] [out#0/mp3 @ 0x5] Error writing trailer: No space left on device\nConversion failed!\nERROR: "
           "Postprocessing: audio conversion failed: Conversion failed!\n"_ba
        << K::DiskFull << QList<A>{A::ChooseAnotherFolder};
    QTest::newRow("folder not writable")
        << "ERROR: unable to open for writing: [Errno 13] Permission denied: '/srv/x.mp4.part'\n"_ba
        << K::FolderNotWritable << QList<A>{A::ChooseAnotherFolder};
    QTest::newRow("no FFmpeg for a conversion, 2023")
        << "ERROR: Postprocessing: ffprobe and ffmpeg not found. Please install or provide the path using "
           "--ffmpeg-location\n"_ba
        << K::FfmpegMissing << none;
    QTest::newRow("no FFmpeg for a conversion, current")
        << "ERROR: Postprocessing: ffmpeg not found. Please install or provide the path using --ffmpeg-location\n"_ba
        << K::FfmpegMissing << none;
    QTest::newRow("merge skipped, no error at all")
        << "WARNING: You have requested merging of multiple formats but ffmpeg is not installed. The formats won't be "
           "merged\n[download] 100% of 1.00MiB\n"_ba
        << K::FfmpegMissing << none;
    QTest::newRow("connection refused, 2023")
        << "ERROR: [generic] None: Unable to download webpage: <urlopen error [Errno 111] Connection refused> (caused "
           "by URLError(ConnectionRefusedError(111, 'Connection refused')))"_ba
            + BUG_ADVICE + "\n"
        << K::NoNetwork << none;
    QTest::newRow("connection refused, current")
        << "ERROR: [generic] Unable to download webpage: [Errno 111] Connection refused (caused by "
           "TransportError('[Errno 111] Connection refused'))\n"_ba
        << K::NoNetwork << none;
    QTest::newRow("name not resolved")
        << "ERROR: [generic] Unable to download webpage: [Errno -2] Name or service not known\n"_ba << K::NoNetwork
        << none;
    QTest::newRow("a known error before an unknown one")
        << "ERROR: [youtube] dQw4w9WgXcQ: Video unavailable\nERROR: something else\n"_ba << K::PrivateOrRemoved
        << cookie;
    QTest::newRow("warnings only, success") << ROTATED + NO_RUNTIME + "[download] 100%\n" << K::None << none;
    QTest::newRow("a Windows line end") << "ERROR: [html5] one-1: Requested format is not available\r\n"_ba
                                        << K::FormatNotAvailable << QList<A>{A::ChooseAnotherFormat};
}

void TestEngineFailure::kinds()
{
    QFETCH(QByteArray, stream);
    QFETCH(FailureKind, kind);
    QFETCH(QList<FailureAction>, actions);
    const FailureReport report = read(stream);
    QCOMPARE(report.kind, kind);
    QCOMPARE(report.actions, actions);
    QVERIFY(report.actions.size() <= 1);
    if (kind != FailureKind::None) {
        // Plain words of the program's own, never the engine's command-line advice.
        QVERIFY(!report.sentence.isEmpty());
        for (const QString &engine_words : {u"--cookies"_s, u"--list-formats"_s, u"yt-dlp -U"_s, u"please report"_s})
            QVERIFY2(!report.sentence.contains(engine_words), qPrintable(report.sentence));
    }
}

void TestEngineFailure::unknown_error_keeps_the_engine_line()
{
    const FailureReport report = read("ERROR: fragment 2 not found, unable to continue\n");
    QCOMPARE(report.kind, FailureKind::Unknown);
    QCOMPARE(report.sentence, u"fragment 2 not found, unable to continue"_s);
    QVERIFY(report.actions.isEmpty());
    // With the request for a bug report: the engine's line, and the flag that an update may help.
    const FailureReport odd = read("ERROR: [youtube] x: odd" + BUG_ADVICE + "\n");
    QVERIFY(odd.update_may_help);
    QVERIFY2(odd.sentence.endsWith(u"[youtube] x: odd"_s), qPrintable(odd.sentence));
}

void TestEngineFailure::full_volume_explains_only_an_unexplained_error_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<FailureKind>("kind");
    // Without the debug header the engine does not pass on FFmpeg's own words.
    QTest::newRow("a conversion that failed")
        << "ERROR: Postprocessing: audio conversion failed: Conversion failed!\n"_ba << FailureKind::DiskFull;
    QTest::newRow("another known failure stays itself")
        << "ERROR: unable to download video data: HTTP Error 404: Not Found\n"_ba << FailureKind::NotFound;
    QTest::newRow("no failure at all") << "WARNING: [generic] Falling back on generic information extractor\n"_ba
                                       << FailureKind::None;
}

void TestEngineFailure::full_volume_explains_only_an_unexplained_error()
{
    QFETCH(QByteArray, stream);
    QFETCH(FailureKind, kind);
    EngineDiagnostics diagnostics;
    diagnostics.feed(stream);
    diagnostics.finish();
    const FailureReport report = diagnostics.failures().report(u"/media/usb"_s, true);
    QCOMPARE(report.kind, kind);
    if (kind == FailureKind::DiskFull)
        QVERIFY2(report.sentence.contains(u"/media/usb"_s), qPrintable(report.sentence));
    // With room left, the conversion's failure is the engine's own line.
    if (kind == FailureKind::DiskFull)
        QCOMPARE(diagnostics.failures().report(u"/media/usb"_s, false).kind, FailureKind::Unknown);
}

void TestEngineFailure::country_block_keeps_its_lines()
{
    // The lines after the error carry no prefix of their own; they belong to it.
    const FailureReport report = read("[youtube] x: Downloading webpage\nERROR: [youtube] x: The uploader has not made "
                                      "this video available in your country\nThis video is available in Germany.\n"
                                      "You might want to use a VPN or a proxy server (with --proxy) to workaround.\n"
                                      "[debug] later\n");
    QCOMPARE(report.engine_text.split(u'\n').size(), 3);
    QVERIFY(report.engine_text.contains(u"available in Germany"_s));
}

void TestEngineFailure::warnings_told_once()
{
    EngineDiagnostics diagnostics;
    QStringList notices;
    diagnostics.on_notice = [&](const QString &notice) { notices << notice; };
    const QByteArray solver = "WARNING: [youtube] a: n challenge solving failed: Some formats may be missing.\n";
    // The current engine repeats the rotation warning for every request.
    diagnostics.feed(ROTATED + ROTATED + solver + ROTATED + "[download] 100%\n" + solver);
    diagnostics.finish();
    QCOMPARE(notices.size(), 2);
    QVERIFY(notices[0].contains(u"sign-in has expired"_s));
    QVERIFY(notices[1].contains(u"formats may be missing"_s));
    QCOMPARE(diagnostics.failures().report().kind, FailureKind::None);
}

void TestEngineFailure::repair_hint_follows_the_run_mode()
{
    const FailureReport packaged = read("ERROR: Postprocessing: ffmpeg not found.\n");
    QVERIFY2(packaged.sentence.contains(u"Reinstall"_s), qPrintable(packaged.sentence));
    RunMode checkout;
    checkout.packaged = false;
    RunMode::set_current_for_tests(checkout);
    const FailureReport unpackaged = read(NO_RUNTIME + NOT_OFFERED);
    QVERIFY2(unpackaged.sentence.contains(u"Deno"_s) && unpackaged.sentence.contains(u"./scripts/run"_s),
             qPrintable(unpackaged.sentence));
    RunMode::set_current_for_tests(std::nullopt);
}

QTEST_GUILESS_MAIN(TestEngineFailure)
#include "test_engine_failure.moc"
