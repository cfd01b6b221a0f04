#include "engine/YtDlpArguments.h"
#include "support/TestSupport.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// The value that follows an option, or nothing.
std::optional<QString> value_of(const QStringList &args, const QString &option)
{
    const qsizetype at = args.indexOf(option);
    if (at < 0 || at + 1 >= args.size() || at > args.indexOf(u"--"_s))
        return std::nullopt;
    return args[at + 1];
}

EngineOptions job_options()
{
    EngineOptions options;
    options.progress_hooks = std::vector<ProgressHook>{[](const ProgressEvent &) {}};
    options.postprocessor_hooks = {[](const PostprocessEvent &) {}};
    options.verbose = true;
    options.noplaylist = true;
    options.cookiefile = u"/home/u/cookies.txt"_s;
    options.ffmpeg_location = u"/opt/k/ffmpeg"_s;
    options.js_runtimes.insert(u"deno"_s, {u"/opt/k/deno"_s});
    options.ca_certs = u"/etc/ssl/certs/ca-certificates.crt"_s;
    return options;
}

using Setup = std::function<void(EngineOptions &)>;

// Every long option an engine's --help names.
QSet<QString> options_known_to(const QString &engine)
{
    QProcess help;
    help.start(engine, {u"--ignore-config"_s, u"--help"_s});
    if (!help.waitForFinished(60000) || help.exitCode() != 0)
        return {};
    QSet<QString> known;
    const QString text = QString::fromUtf8(help.readAllStandardOutput());
    QRegularExpressionMatchIterator found = QRegularExpression(u"(?<![\\w-])--[a-z0-9][a-z0-9-]*"_s).globalMatch(text);
    while (found.hasNext())
        known.insert(found.next().captured());
    return known;
}

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(EngineOperation)

class TestYtDlpArguments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void links_come_last_after_the_separator_data();
    void links_come_last_after_the_separator();
    void every_option_is_known_to_both_generations_data();
    void every_option_is_known_to_both_generations();
    void deno_reaches_every_generation_data();
    void deno_reaches_every_generation();
    void ca_bundle_only_when_it_exists();
    void a_download_is_made_in_the_jobs_own_folder();
    void output_template_data();
    void output_template();

private:
    QMap<QString, QSet<QString>> m_known; // by generation
};

void TestYtDlpArguments::initTestCase()
{
    if (!test::real_engine_runs_here())
        return;
    for (const char *generation : {"2023", "CURRENT"}) {
        const QString engine = qEnvironmentVariable((QByteArray("KESTROW_TEST_ENGINE_") + generation).constData());
        m_known.insert(QString::fromLatin1(generation), options_known_to(engine));
        QVERIFY2(m_known.value(QString::fromLatin1(generation)).contains(u"--dump-single-json"_s), qPrintable(engine));
    }
}

void TestYtDlpArguments::links_come_last_after_the_separator_data()
{
    QTest::addColumn<EngineOperation>("operation");
    QTest::addColumn<QStringList>("urls");
    QTest::newRow("a link that reads as options")
        << EngineOperation::Download << QStringList{u"-x --exec=touch /tmp/p"_s};
    QTest::newRow("a link that is the separator") << EngineOperation::Describe << QStringList{u"--"_s};
    QTest::newRow("two links") << EngineOperation::Download
                               << QStringList{u"http://127.0.0.1/a"_s, u"--cookies=/home/u/other.txt"_s};
}

void TestYtDlpArguments::links_come_last_after_the_separator()
{
    QFETCH(EngineOperation, operation);
    QFETCH(QStringList, urls);
    YtDlpCommandInput input;
    input.operation = operation;
    input.urls = urls;
    input.marker = u"@@M@@"_s;
    input.cookie_copy = u"/tmp/k-1/cookies.txt"_s;
    const QStringList args = build_ytdlp_command(job_options(), input).arguments;
    QCOMPARE(args.mid(args.size() - urls.size() - 1), QStringList{u"--"_s} + urls);
    QCOMPARE(args.mid(0, args.size() - urls.size()).count(u"--"_s), 1);
    // The engine is handed the private copy, never the user's own cookie file.
    QCOMPARE(value_of(args, u"--cookies"_s), std::optional(u"/tmp/k-1/cookies.txt"_s));
    QVERIFY(!args.join(u"\n"_s).contains(u"/home/u/cookies.txt"_s));
}

void TestYtDlpArguments::every_option_is_known_to_both_generations_data()
{
    QTest::addColumn<EngineOperation>("operation");
    QTest::addColumn<Setup>("setup"); // what the job puts in its options
    QTest::addColumn<bool>("ca_bundle");
    QTest::newRow("describe") << EngineOperation::Describe << Setup([](EngineOptions &o) {
        o.skip_download = true;
        o.progress_hooks.reset();
    }) << true;
    QTest::newRow("video merge") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o.format = u"bestvideo[ext=mp4][height=720]+bestaudio"_s;
        o.merge_output_format = u"mp4"_s;
        o.outtmpl = u"/dl/%(title)s 720p.%(ext)s"_s;
    }) << true;
    QTest::newRow("mp3 at 192") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o.format = u"bestaudio/best"_s;
        o.postprocessors = {{AUDIO_EXTRACTION_KEY, u"mp3"_s, u"192"_s}};
    }) << false;
    QTest::newRow("quiet, no warnings, no hooks") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o = EngineOptions();
        o.quiet = true;
        o.no_warnings = true;
    }) << false;
}

void TestYtDlpArguments::every_option_is_known_to_both_generations()
{
    // An option one generation does not know makes it refuse to start.
    KESTROW_SKIP_WITHOUT_REAL_ENGINE();
    QFETCH(EngineOperation, operation);
    QFETCH(Setup, setup);
    QFETCH(bool, ca_bundle);
    EngineOptions options = job_options();
    setup(options);
    YtDlpCommandInput input;
    input.operation = operation;
    input.urls = {u"http://127.0.0.1/x"_s};
    input.marker = u"@@M@@"_s;
    input.cookie_copy = options.cookiefile ? u"/tmp/c.txt"_s : QString();
    input.ca_bundle_exists = ca_bundle;
    input.runtime_dir = u"/tmp/k-1/runtimes"_s;
    input.work_folder = u"/dl/.kestrow-aB3dE9"_s;
    const QStringList args = build_ytdlp_command(options, input).arguments;
    const QStringList before = args.mid(0, args.indexOf(u"--"_s));
    for (const QString &argument : before) {
        if (!argument.startsWith(u"--"_s))
            continue;
        const QString option = argument.section(u'=', 0, 0);
        for (auto known = m_known.cbegin(); known != m_known.cend(); ++known)
            QVERIFY2(known.value().contains(option), qPrintable(known.key() + u" does not know "_s + option));
    }
    // Records, when asked for, carry this run's marker.
    const qsizetype templates = before.count(u"--progress-template"_s);
    QCOMPARE(templates, (options.progress_hooks ? 1 : 0) + (options.postprocessor_hooks.empty() ? 0 : 1));
    QCOMPARE(before.filter(u"@@M@@"_s).size(), templates);
}

void TestYtDlpArguments::deno_reaches_every_generation_data()
{
    QTest::addColumn<bool>("with_deno");
    QTest::addColumn<QString>("runtime_dir");
    QTest::addColumn<QString>("cache");
    QTest::addColumn<QStringList>("path_prepend");
    QTest::addColumn<QString>("deno_dir"); // DENO_DIR, empty for unset
    QTest::newRow("deno and the program's cache") << true << u"/tmp/k-1/runtimes"_s << u"/opt/k/deno-cache"_s
                                                  << QStringList{u"/tmp/k-1/runtimes"_s} << u"/opt/k/deno-cache"_s;
    QTest::newRow("deno, no cache") << true << u"/tmp/k-1/runtimes"_s << QString()
                                    << QStringList{u"/tmp/k-1/runtimes"_s} << QString();
    QTest::newRow("deno could not be linked")
        << true << QString() << u"/opt/k/deno-cache"_s << QStringList() << QString();
    QTest::newRow("no deno") << false << u"/tmp/k-1/runtimes"_s << u"/opt/k/deno-cache"_s << QStringList() << QString();
}

void TestYtDlpArguments::deno_reaches_every_generation()
{
    QFETCH(bool, with_deno);
    QFETCH(QString, runtime_dir);
    QFETCH(QString, cache);
    EngineOptions options = job_options();
    if (!with_deno)
        options.js_runtimes.clear();
    YtDlpCommandInput input;
    input.runtime_dir = runtime_dir;
    input.deno_cache = cache;
    const YtDlpCommand command = build_ytdlp_command(options, input);
    // Deno reaches both generations through PATH, as the older knows no option for it.
    QTEST(command.path_prepend, "path_prepend");
    QTEST(command.environment.value(u"DENO_DIR"_s), "deno_dir");
    QCOMPARE(command.environment.contains(u"DENO_NO_UPDATE_CHECK"_s), !command.path_prepend.isEmpty());
}

void TestYtDlpArguments::ca_bundle_only_when_it_exists()
{
    YtDlpCommandInput input;
    input.ca_bundle_exists = true;
    YtDlpCommand command = build_ytdlp_command(job_options(), input);
    QCOMPARE(value_of(command.arguments, u"--compat-options"_s), std::optional(u"no-certifi"_s));
    QCOMPARE(command.environment.value(u"SSL_CERT_FILE"_s), u"/etc/ssl/certs/ca-certificates.crt"_s);
    input.ca_bundle_exists = false;
    command = build_ytdlp_command(job_options(), input);
    QVERIFY(!command.arguments.contains(u"--compat-options"_s));
    QVERIFY(command.environment.isEmpty());
}

void TestYtDlpArguments::a_download_is_made_in_the_jobs_own_folder()
{
    // The download folder itself is never the engine's: it gets the job's folder for every
    // file, and the template keeps only the file name.
    EngineOptions options = job_options();
    options.outtmpl = u"/dl/50% off/%(title)s 720p.%(ext)s"_s;
    options.postprocessors = {{AUDIO_EXTRACTION_KEY, u"mp3"_s, u"192"_s}};
    YtDlpCommandInput input;
    input.work_folder = u"/dl/50% off/.kestrow-aB3dE9"_s;
    const QStringList args = build_ytdlp_command(options, input).arguments;
    QCOMPARE(value_of(args, u"--paths"_s), std::optional(u"home:/dl/50% off/.kestrow-aB3dE9"_s));
    const QString output = value_of(args, u"--output"_s).value_or(QString());
    QVERIFY2(output.startsWith(u"%(title)."_s) && output.endsWith(u" 720p.%(ext)s"_s) && !output.contains(u"/"_s),
             qPrintable(output));
    QVERIFY(!args.contains(u"--no-post-overwrites"_s));
}

void TestYtDlpArguments::output_template_data()
{
    QTest::addColumn<QString>("outtmpl");
    QTest::addColumn<QString>("folder"); // the folder part as the engine must see it
    QTest::addColumn<QString>("rest"); // the name after the title
    QTest::newRow("ordinary") << u"/home/u/Downloads/%(title)s.%(ext)s"_s << u"/home/u/Downloads/"_s << u".%(ext)s"_s;
    QTest::newRow("percent in folder stays literal")
        << u"/home/u/50% off/%(b)s/%(title)s.m4a"_s << u"/home/u/50%% off/%%(b)s/"_s << u".m4a"_s;
    QTest::newRow("non-ascii fixed part counts bytes") << u"/d/%(title)s ü.opus"_s << u"/d/"_s << u" ü.opus"_s;
    QTest::newRow("relative folder") << u"music/%(title)s 128Kbps.%(ext)s"_s << u"music/"_s << u" 128Kbps.%(ext)s"_s;
    QTest::newRow("no title") << u"/d/%(id)s.%(ext)s"_s << u"/d/"_s << QString();
}

void TestYtDlpArguments::output_template()
{
    QFETCH(QString, outtmpl);
    QFETCH(QString, folder);
    QFETCH(QString, rest);
    const QString result = ytdlp_output_template(outtmpl);
    QVERIFY2(result.startsWith(folder), qPrintable(result));
    if (rest.isNull()) {
        QCOMPARE(result, folder + u"%(id)s.%(ext)s"_s);
        return;
    }
    const QRegularExpressionMatch cut
        = QRegularExpression(u"^%\\(title\\)\\.(\\d+)B(.*)$"_s).match(result.mid(folder.size()));
    QVERIFY2(cut.hasMatch(), qPrintable(result));
    QCOMPARE(cut.captured(2), rest);
    // The longest name the engine writes on the way, with a title cut to that many bytes,
    // stays within the file-system limit, and ordinary titles are not cut.
    const int title_bytes = cut.captured(1).toInt();
    QString longest = rest;
    longest.replace(u"%(ext)s"_s, u"webm"_s);
    const int name_bytes
        = title_bytes + int(longest.toUtf8().size()) + int(QByteArray(".f1080-drc.webm.part-Frag12345.part").size());
    QVERIFY2(name_bytes <= 255, qPrintable(QString::number(name_bytes)));
    QVERIFY(title_bytes >= 180);
}

QTEST_GUILESS_MAIN(TestYtDlpArguments)
#include "test_ytdlp_arguments.moc"
