#include "downloader/Downloader.h"
#include "engine/YtDlpArguments.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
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
Q_DECLARE_METATYPE(PathLimits)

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
    void engine_debug_header_only_when_asked_for_data();
    void engine_debug_header_only_when_asked_for();
    void ca_bundle_only_when_it_exists();
    void a_download_is_made_in_the_jobs_own_folder();
    void output_template_data();
    void output_template();
    void download_fits_data();
    void download_fits();
    void subtitle_keys_select_only_themselves_data();
    void subtitle_keys_select_only_themselves();
    void subtitles_where_they_go();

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
    QTest::newRow("subtitles embedded") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o.outtmpl = u"/dl/%(title)s.m4a"_s;
        o.writesubtitles = o.writeautomaticsub = o.embedsubtitles = true;
        o.subtitleslangs = {u"en"_s, u"de-orig"_s};
        o.subtitlesformat = u"vtt/best"_s;
    }) << true;
    QTest::newRow("subtitles beside as srt") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o.writesubtitles = true;
        o.subtitleslangs = {u"en"_s};
        o.convertsubtitles = u"srt"_s;
    }) << false;
    QTest::newRow("flat description of a list") << EngineOperation::Describe << Setup([](EngineOptions &o) {
        o.skip_download = true;
        o.flat_playlist = true;
        o.noplaylist = false;
        o.progress_hooks.reset();
    }) << false;
    QTest::newRow("some items of a list") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o.noplaylist = false;
        o.playlist_items = u"1-3,7"_s;
        o.download_archive = QStringList{u"generic ep1"_s};
        o.concurrent_fragments = 4;
        o.outtmpl = u"/dl/Talks/%(playlist_index)02d - %(title)s.%(ext)s"_s;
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
    input.archive_copy = options.download_archive ? u"/tmp/k-1/archive.txt"_s : QString();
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
    input.search_path = u"/opt/k/tools"_s; // the job's PATH, its tools' folders in front
    const YtDlpCommand command = build_ytdlp_command(options, input);
    // Deno reaches both generations through PATH, as the older knows no option for it.
    QTEST(command.path_prepend, "path_prepend");
    QTEST(command.environment.value(u"DENO_DIR"_s), "deno_dir");
    QCOMPARE(command.environment.contains(u"DENO_NO_UPDATE_CHECK"_s), !command.path_prepend.isEmpty());
    // The engine runs with the job's PATH; the program's own stays as it was.
    const QByteArray own = qgetenv("PATH");
    QCOMPARE(ytdlp_environment(command).value(u"PATH"_s),
             (command.path_prepend + QStringList{u"/opt/k/tools"_s}).join(QDir::listSeparator()));
    QCOMPARE(qgetenv("PATH"), own);
}

void TestYtDlpArguments::engine_debug_header_only_when_asked_for_data()
{
    QTest::addColumn<QByteArray>("setting"); // KESTROW_ENGINE_VERBOSE; null: not set
    QTest::addColumn<EngineOperation>("operation");
    QTest::addColumn<bool>("verbose");
    QTest::newRow("not set, analysis") << QByteArray() << EngineOperation::Describe << false;
    QTest::newRow("not set, download") << QByteArray() << EngineOperation::Download << false;
    QTest::newRow("empty") << QByteArray("") << EngineOperation::Describe << false;
    QTest::newRow("0") << QByteArray("0") << EngineOperation::Download << false;
    QTest::newRow("another word") << QByteArray("yes") << EngineOperation::Describe << false;
    QTest::newRow("1, analysis") << QByteArray("1") << EngineOperation::Describe << true;
    QTest::newRow("1, download") << QByteArray("1") << EngineOperation::Download << true;
}

// The header makes the engine start six programs before its work: a job asks for it only
// when the user did, for a bug report.
void TestYtDlpArguments::engine_debug_header_only_when_asked_for()
{
    QFETCH(QByteArray, setting);
    QFETCH(EngineOperation, operation);
    QFETCH(bool, verbose);
    const QByteArray before = qgetenv("KESTROW_ENGINE_VERBOSE");
    const bool was_set = qEnvironmentVariableIsSet("KESTROW_ENGINE_VERBOSE");
    const auto restore = qScopeGuard([&] {
        if (was_set)
            qputenv("KESTROW_ENGINE_VERBOSE", before);
        else
            qunsetenv("KESTROW_ENGINE_VERBOSE");
    });
    if (setting.isNull())
        qunsetenv("KESTROW_ENGINE_VERBOSE");
    else
        qputenv("KESTROW_ENGINE_VERBOSE", setting);
    Downloader downloader;
    EngineOptions options = downloader.create_options(u"/opt/k/deno"_s, u"/opt/k/ffmpeg"_s);
    options.cookiefile = u"/home/u/cookies.txt"_s;
    if (operation == EngineOperation::Describe) {
        options.skip_download = true;
        options.progress_hooks.reset();
    } else {
        options.outtmpl = u"/dl/%(title)s.%(ext)s"_s;
    }
    YtDlpCommandInput input;
    input.operation = operation;
    input.urls = {u"--verbose"_s};
    const QStringList args = build_ytdlp_command(options, input).arguments;
    const QStringList before_links = args.mid(0, args.indexOf(u"--"_s));
    QCOMPARE(before_links.contains(u"--verbose"_s), verbose);
    QVERIFY(!before_links.contains(u"-v"_s));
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
    QTest::addColumn<PathLimits>("limits");
    QTest::addColumn<int>("least"); // the fewest bytes of title the cut keeps
    const PathLimits linux_limits{255, 4095, false};
    const PathLimits windows{255, 259, true};
    const QString deep = u"/"_s + QString(150, u'd') + u"/"_s; // 152 units
    QTest::newRow("ordinary") << u"/home/u/Downloads/%(title)s.%(ext)s"_s << u"/home/u/Downloads/"_s << u".%(ext)s"_s
                              << linux_limits << 180;
    QTest::newRow("percent in folder stays literal")
        << u"/home/u/50% off/%(b)s/%(title)s.m4a"_s << u"/home/u/50%% off/%%(b)s/"_s << u".m4a"_s << linux_limits
        << 180;
    QTest::newRow("non-ascii fixed part counts bytes")
        << u"/d/%(title)s ü.opus"_s << u"/d/"_s << u" ü.opus"_s << linux_limits << 180;
    QTest::newRow("relative folder") << u"music/%(title)s 128Kbps.%(ext)s"_s << u"music/"_s << u" 128Kbps.%(ext)s"_s
                                     << linux_limits << 16;
    QTest::newRow("no title") << u"/d/%(id)s.%(ext)s"_s << u"/d/"_s << QString() << linux_limits << 0;
    // Windows without long paths: the whole path within MAX_PATH, counted in UTF-16 units.
    QTest::newRow("windows, short folder") << u"/d/%(title)s.m4a"_s << u"/d/"_s << u".m4a"_s << windows << 180;
    QTest::newRow("windows, long folder")
        << deep + u"%(title)s 1080p.%(ext)s"_s << deep << u" 1080p.%(ext)s"_s << windows << 40;
    QTest::newRow("windows, long non-ascii folder counts units")
        << deep.chopped(1) + u"\u00FC/%(title)s.m4a"_s << deep.chopped(1) + u"\u00FC/"_s << u".m4a"_s << windows << 54;
    QTest::newRow("linux, folder near the longest path")
        << u"/"_s + QString(3900, u'd') + u"/%(title)s.m4a"_s << u"/"_s + QString(3900, u'd') + u"/"_s << u".m4a"_s
        << linux_limits << 100;
}

void TestYtDlpArguments::output_template()
{
    QFETCH(QString, outtmpl);
    QFETCH(QString, folder);
    QFETCH(QString, rest);
    QFETCH(PathLimits, limits);
    QFETCH(int, least);
    const QString result = ytdlp_output_template(outtmpl, limits);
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
    // stays within the limits of a name and of a whole path, and ordinary titles are not cut.
    const int title_bytes = cut.captured(1).toInt();
    QString longest = rest;
    longest.replace(u"%(ext)s"_s, u"webm"_s);
    longest += u".f1080-drc.webm.part-Frag12345.part"_s;
    const int name_bytes = title_bytes + int(longest.toUtf8().size());
    QVERIFY2(name_bytes <= limits.name_bytes, qPrintable(QString::number(name_bytes)));
    const QString absolute_folder = QDir(QString(folder).replace(u"%%"_s, u"%"_s)).absolutePath() + u"/"_s;
    const int path_length = limits.length_of(absolute_folder) + title_bytes + limits.length_of(longest);
    QVERIFY2(path_length <= limits.path_length, qPrintable(QString::number(path_length)));
    QVERIFY2(title_bytes >= least, qPrintable(QString::number(title_bytes)));
}

void TestYtDlpArguments::download_fits_data()
{
    // The job's private folder inside the download folder is the deepest place a name goes.
    QTest::addColumn<QString>("outtmpl");
    QTest::addColumn<PathLimits>("limits");
    QTest::addColumn<bool>("fits");
    const PathLimits linux_limits{255, 4095, false};
    const PathLimits windows{255, 259, true};
    const QString name = u"%(title)s 1080p.%(ext)s"_s;
    const auto folder = [](int length) { return u"/"_s + QString(length - 1, u'd') + u"/"_s; };
    QTest::newRow("windows, short folder") << folder(100) + name << windows << true;
    QTest::newRow("windows, folder of 240") << folder(240) + name << windows << false;
    QTest::newRow("windows, room only outside the job's folder") << folder(195) + name << windows << false;
    QTest::newRow("windows with long paths, folder of 240")
        << folder(240) + name << PathLimits{255, 32766, true} << true;
    QTest::newRow("linux, folder of 240") << folder(240) + name << linux_limits << true;
    QTest::newRow("linux, folder near the longest path") << folder(4040) + name << linux_limits << false;
    QTest::newRow("linux, fixed part fills the name")
        << folder(20) + u"%(title)s "_s + QString(210, u'q') + u".%(ext)s"_s << linux_limits << false;
    QTest::newRow("no title to cut") << folder(240) + u"%(id)s.%(ext)s"_s << windows << true;
}

void TestYtDlpArguments::download_fits()
{
    QFETCH(QString, outtmpl);
    QFETCH(PathLimits, limits);
    QFETCH(bool, fits);
    QCOMPARE(ytdlp_download_fits(outtmpl, limits), fits);
}

void TestYtDlpArguments::subtitle_keys_select_only_themselves_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::newRow("one of a family") << QStringList{u"en"_s};
    QTest::newRow("a region and another language") << QStringList{u"en-GB"_s, u"de"_s};
    QTest::newRow("a dot") << QStringList{u"zh.Hans"_s};
    QTest::newRow("a plus") << QStringList{u"a+b"_s};
    QTest::newRow("a leading dash") << QStringList{u"-x"_s};
    QTest::newRow("the list's own word") << QStringList{u"all"_s};
    QTest::newRow("another case") << QStringList{u"EN"_s};
    QTest::newRow("brackets and a backslash") << QStringList{u"[a]"_s, u"b\\d"_s};
}

// The list as each engine generation reads it picks exactly the chosen keys out of all offered.
void TestYtDlpArguments::subtitle_keys_select_only_themselves()
{
    KESTROW_SKIP_WITHOUT_REAL_ENGINE();
    QFETCH(QStringList, chosen);
    const QStringList offered{u"en"_s,      u"en-GB"_s, u"en-de"_s, u"de"_s, u"EN"_s,        u"zh.Hans"_s,
                              u"zhXHans"_s, u"a+b"_s,   u"aab"_s,   u"-x"_s, u"x"_s,         u"all"_s,
                              u"[a]"_s,     u"a"_s,     u"b\\d"_s,  u"b1"_s, u"live_chat"_s, u"en-orig"_s};
    EngineOptions options = job_options();
    options.outtmpl = u"/dl/%(title)s.mp4"_s;
    options.writesubtitles = true;
    options.subtitleslangs = chosen;
    YtDlpCommandInput input;
    input.urls = {u"http://127.0.0.1/x"_s};
    const std::optional<QString> list = value_of(build_ytdlp_command(options, input).arguments, u"--sub-langs"_s);
    QVERIFY(list);
    const QString script = uR"(import json, sys
if sys.argv[1]: sys.path.insert(0, sys.argv[1])
from yt_dlp.utils import orderedSet_from_options
keys = json.loads(sys.argv[3])
# As the option parser splits the list.
wanted = list(filter(None, map(str.strip, sys.argv[2].split(','))))
print(json.dumps(list(orderedSet_from_options(wanted, {'all': keys}, use_regex=True))))
)"_s;
    const QString keys = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(offered)).toJson());
    for (const QString &module : {QString(), qEnvironmentVariable("KESTROW_TEST_TOOLS") + u"/yt-dlp/yt-dlp-module"_s}) {
        QProcess python;
        python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, module, *list, keys});
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(python.readAllStandardError()), QString());
        const QJsonArray picked = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        QStringList picked_keys;
        for (const QJsonValue &key : picked)
            picked_keys << key.toString();
        QCOMPARE(picked_keys, chosen);
    }
}

void TestYtDlpArguments::subtitles_where_they_go()
{
    YtDlpCommandInput input;
    input.urls = {u"http://127.0.0.1/x"_s};
    EngineOptions options = job_options();
    options.outtmpl = u"/dl/50% off/%(title)s.opus"_s;
    options.subtitleslangs = {u"en"_s, u"de"_s};
    // Not asked for: no subtitle option at all, so the engine chooses none itself.
    QVERIFY(build_ytdlp_command(options, input).arguments.filter(QRegularExpression(u"sub"_s)).isEmpty());
    options.writesubtitles = true;
    options.convertsubtitles = u"srt"_s;
    QStringList args = build_ytdlp_command(options, input).arguments;
    QCOMPARE(value_of(args, u"--sub-langs"_s), std::optional(u"(?-i:en),(?-i:de)"_s));
    QCOMPARE(value_of(args, u"--convert-subs"_s), std::optional(u"srt"_s));
    QVERIFY(!args.contains(u"--write-auto-subs"_s) && !args.contains(u"--embed-subs"_s));
    // The subtitles are named after the media's name and their own extension, not ".opus.en.vtt".
    QString media = *value_of(args, u"--output"_s);
    QVERIFY2(media.startsWith(u"/dl/50%% off/%(title)."_s) && media.endsWith(u"B.opus"_s), qPrintable(media));
    QVERIFY2(args.contains(u"subtitle:"_s + media.replace(u".opus"_s, u".%(ext)s"_s)), qPrintable(args.join(u" | "_s)));
    options.convertsubtitles.reset();
    options.embedsubtitles = true;
    args = build_ytdlp_command(options, input).arguments;
    // Embedded ones are not kept beside the file too.
    QCOMPARE(args.mid(args.indexOf(u"--embed-subs"_s), 3),
             (QStringList{u"--embed-subs"_s, u"--compat-options"_s, u"no-keep-subs"_s}));
    // Keys no list entry can name exactly are left out; none left: nothing is asked for.
    options.subtitleslangs = {u"en,de"_s, u" en"_s};
    QVERIFY(build_ytdlp_command(options, input).arguments.filter(QRegularExpression(u"sub"_s)).isEmpty());
}

QTEST_GUILESS_MAIN(TestYtDlpArguments)
#include "test_ytdlp_arguments.moc"
