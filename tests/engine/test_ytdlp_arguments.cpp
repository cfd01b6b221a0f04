#include "engine/YtDlpArguments.h"

#include <QRegularExpression>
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

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(EngineOperation)

class TestYtDlpArguments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void always_present();
    void options_data();
    void options();
    void deno_reaches_every_generation_data();
    void deno_reaches_every_generation();
    void ca_bundle_only_when_it_exists();
    void output_template_data();
    void output_template();
};

void TestYtDlpArguments::always_present()
{
    YtDlpCommandInput input;
    input.urls = {u"-x --exec=touch /tmp/p"_s};
    input.marker = u"@@M@@"_s;
    input.cookie_copy = u"/tmp/k-1/cookies.txt"_s;
    const QStringList args = build_ytdlp_command(job_options(), input).arguments;
    for (const QString &flag : {u"--ignore-config"_s, u"--newline"_s, u"--abort-on-unavailable-fragments"_s,
                                u"--no-playlist"_s, u"--verbose"_s})
        QVERIFY2(args.contains(flag), qPrintable(flag));
    QCOMPARE(value_of(args, u"--encoding"_s), std::optional(u"utf-8"_s));
    QCOMPARE(value_of(args, u"--cookies"_s), std::optional(u"/tmp/k-1/cookies.txt"_s)); // never the real file
    QCOMPARE(value_of(args, u"--ffmpeg-location"_s), std::optional(u"/opt/k/ffmpeg"_s));
    // The link comes last, after "--", whatever it starts with.
    QCOMPARE(args.mid(args.size() - 2), (QStringList{u"--"_s, u"-x --exec=touch /tmp/p"_s}));
    QCOMPARE(args.count(u"--"_s), 1);
}

void TestYtDlpArguments::options_data()
{
    QTest::addColumn<EngineOperation>("operation");
    QTest::addColumn<Setup>("setup");           // what the job puts in its options
    QTest::addColumn<QStringList>("expected");  // must appear, in this order, before "--"
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<bool>("records");          // both report kinds asked for as marked records
    QTest::newRow("describe")
        << EngineOperation::Describe << Setup([](EngineOptions &o) { o.skip_download = true; o.progress_hooks.reset(); })
        << QStringList{u"--dump-single-json"_s}
        << QStringList{u"--format"_s, u"--output"_s, u"--extract-audio"_s, u"--progress"_s} << false;
    QTest::newRow("video merge") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o.format = u"bestvideo[ext=mp4][height=720]+bestaudio"_s;
        o.merge_output_format = u"mp4"_s;
        o.outtmpl = u"/dl/%(title)s 720p.%(ext)s"_s;
    }) << QStringList{u"--format"_s, u"bestvideo[ext=mp4][height=720]+bestaudio"_s, u"--merge-output-format"_s,
                      u"mp4"_s, u"--output"_s, u"--progress"_s}
       << QStringList{u"--dump-single-json"_s, u"--extract-audio"_s} << true;
    QTest::newRow("mp3 at 192") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o.format = u"bestaudio/best"_s;
        o.postprocessors = {{AUDIO_EXTRACTION_KEY, u"mp3"_s, u"192"_s}};
    }) << QStringList{u"--format"_s, u"bestaudio/best"_s, u"--extract-audio"_s, u"--audio-format"_s, u"mp3"_s,
                      u"--audio-quality"_s, u"192"_s}
       << QStringList{u"--merge-output-format"_s} << true;
    QTest::newRow("opus without quality") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o.postprocessors = {{AUDIO_EXTRACTION_KEY, u"opus"_s, std::nullopt}};
    }) << QStringList{u"--extract-audio"_s, u"--audio-format"_s, u"opus"_s} << QStringList{u"--audio-quality"_s} << true;
    QTest::newRow("quiet, no warnings, no hooks") << EngineOperation::Download << Setup([](EngineOptions &o) {
        o = EngineOptions();
        o.quiet = true;
        o.no_warnings = true;
    }) << QStringList{u"--quiet"_s, u"--no-warnings"_s}
       << QStringList{u"--progress"_s, u"--progress-template"_s, u"--verbose"_s, u"--cookies"_s} << false;
}

void TestYtDlpArguments::options()
{
    QFETCH(EngineOperation, operation);
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    QFETCH(bool, records);
    EngineOptions options = job_options();
    setup(options);
    YtDlpCommandInput input;
    input.urls = {u"http://127.0.0.1/x"_s};
    input.marker = u"@@M@@"_s;
    input.cookie_copy = u"/tmp/c.txt"_s;
    input.operation = operation;
    const QStringList args = build_ytdlp_command(options, input).arguments;
    const QStringList before = args.mid(0, args.indexOf(u"--"_s));
    qsizetype from = 0;
    for (const QString &item : expected) {
        const qsizetype at = before.indexOf(item, from);
        QVERIFY2(at >= 0, qPrintable(u"missing or out of order: "_s + item));
        from = at + 1;
    }
    for (const QString &item : absent)
        QVERIFY2(!before.contains(item), qPrintable(u"unexpected: "_s + item));
    if (options.outtmpl) // the name keeps its shape; how far the title is cut is output_template's
        QVERIFY(QRegularExpression(u"^/dl/%\\(title\\)\\.\\d+B 720p\\.%\\(ext\\)s$"_s)
                    .match(*value_of(args, u"--output"_s)).hasMatch());
    if (records) {
        // Both report kinds come as marked records; the marker is this run's own.
        QCOMPARE(before.count(u"--progress-template"_s), 2);
        QVERIFY(before.filter(u"download:@@M@@[\"dl\","_s).size() == 1);
        QVERIFY(before.filter(u"postprocess:@@M@@[\"pp\","_s).size() == 1);
    }
}

void TestYtDlpArguments::deno_reaches_every_generation_data()
{
    QTest::addColumn<bool>("with_deno");
    QTest::addColumn<QString>("runtime_dir");
    QTest::addColumn<QString>("cache");
    QTest::addColumn<QStringList>("path_prepend");
    QTest::addColumn<QString>("deno_dir"); // DENO_DIR, empty for unset
    QTest::newRow("deno and the program's cache")
        << true << u"/tmp/k-1/runtimes"_s << u"/opt/k/deno-cache"_s << QStringList{u"/tmp/k-1/runtimes"_s}
        << u"/opt/k/deno-cache"_s;
    QTest::newRow("deno, no cache") << true << u"/tmp/k-1/runtimes"_s << QString() << QStringList{u"/tmp/k-1/runtimes"_s}
                                    << QString();
    QTest::newRow("deno could not be linked") << true << QString() << u"/opt/k/deno-cache"_s << QStringList() << QString();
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
    // An option only newer releases know would make the older one refuse to start.
    for (const QString &argument : command.arguments)
        QVERIFY2(!argument.startsWith(u"--js-runtimes"_s) && !argument.startsWith(u"--remote-components"_s),
                 qPrintable(argument));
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

void TestYtDlpArguments::output_template_data()
{
    QTest::addColumn<QString>("outtmpl");
    QTest::addColumn<QString>("folder"); // the folder part as the engine must see it
    QTest::addColumn<QString>("rest");   // the name after the title
    QTest::newRow("ordinary") << u"/home/u/Downloads/%(title)s.%(ext)s"_s << u"/home/u/Downloads/"_s << u".%(ext)s"_s;
    QTest::newRow("percent in folder stays literal") << u"/home/u/50% off/%(b)s/%(title)s.m4a"_s
                                                     << u"/home/u/50%% off/%%(b)s/"_s << u".m4a"_s;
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
    const QRegularExpressionMatch cut =
        QRegularExpression(u"^%\\(title\\)\\.(\\d+)B(.*)$"_s).match(result.mid(folder.size()));
    QVERIFY2(cut.hasMatch(), qPrintable(result));
    QCOMPARE(cut.captured(2), rest);
    // The longest name the engine writes on the way, with a title cut to that many bytes,
    // stays within the file-system limit, and ordinary titles are not cut.
    const int title_bytes = cut.captured(1).toInt();
    QString longest = rest;
    longest.replace(u"%(ext)s"_s, u"webm"_s);
    const int name_bytes = title_bytes + int(longest.toUtf8().size())
                           + int(QByteArray(".f1080-drc.webm.part-Frag12345.part").size());
    QVERIFY2(name_bytes <= 255, qPrintable(QString::number(name_bytes)));
    QVERIFY(title_bytes >= 180);
}

QTEST_GUILESS_MAIN(TestYtDlpArguments)
#include "test_ytdlp_arguments.moc"
