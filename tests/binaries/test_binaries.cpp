#include "binaries/BundledBinaries.h"
#include "common/Console.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// A fake machine: names, folders and a PATH of our own, on this very system unless a test
// says otherwise (the tools it runs are programs of this system).
struct FakeMachine
{
    QString system = SystemSeam::real().system_name();
    QString machine = QStringLiteral("x86_64");
    RunMode mode;
    std::optional<QString> path;
    QStringList console;

    void install()
    {
        SystemSeam &seam = BundledBinaries::seam();
        seam.system_name = [this] { return system; };
        seam.machine_name = [this] { return machine; };
        seam.run_mode = [this] { return mode; };
        seam.get_path = [this] { return path; };
        seam.find_executable = [](const QString &name, const QStringList &folders) {
            return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
        };
        Console::set_sink([this](const QByteArray &bytes) {
            console << QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        });
    }
};

// A tool that runs here, ".exe" added on Windows; returns its path.
QString make_tool(const QString &path, const QJsonArray &steps = {test::stand_in::out("tool 1.2.3\nsecond\n")})
{
    return test::stand_in::place_tool(path, steps);
}

bool on_windows()
{
    return BundledBinaries::get_platform() == QStringLiteral("windows");
}

} // namespace

class TestBinaries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_fake = FakeMachine();
        m_fake.mode.packaged = false;
        m_fake.mode.project_root = m_dir->path();
        m_fake.install();
    }
    void cleanup()
    {
        BundledBinaries::reset_seam();
        Console::set_sink({});
    }

    void platform_and_architecture_words_data();
    void platform_and_architecture_words();
    void binary_names_data();
    void binary_names();
    void candidate_directories_data();
    void candidate_directories();
    void search_is_directory_by_directory();
    void tool_only_on_path_leaves_path_unchanged();
    void unset_path_becomes_tool_directory();
    void tools_are_sought_on_the_users_path();
    void windows_path_comparison_data();
    void windows_path_comparison();
    void execute_bits_added_for_everybody();
    void link_leaving_the_program_folders_data();
    void link_leaving_the_program_folders();
    void setup_reports_on_console_and_log();
    void missing_tool_is_logged();
    void hanging_tool_reports_test_failed_and_is_used();
    void tool_that_cannot_start();
    void several_tools_test_together_and_report_in_order();
    void run_mode_detection_data();
    void run_mode_detection();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeMachine m_fake;
};

void TestBinaries::platform_and_architecture_words_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("arch");
    QTest::newRow("linux amd64") << "Linux"
                                 << "AMD64"
                                 << "linux"
                                 << "x86_64";
    QTest::newRow("mac arm64") << "Darwin"
                               << "arm64"
                               << "macos"
                               << "arm64";
    QTest::newRow("windows aarch64") << "Windows"
                                     << "aarch64"
                                     << "windows"
                                     << "arm64";
    QTest::newRow("other") << "FreeBSD"
                           << "RISCV64"
                           << "unknown"
                           << "riscv64";
}

void TestBinaries::platform_and_architecture_words()
{
    QFETCH(QString, system);
    QFETCH(QString, machine);
    m_fake.system = system;
    m_fake.machine = machine;
    QTEST(BundledBinaries::get_platform(), "platform");
    QTEST(BundledBinaries::get_architecture(), "arch");
}

void TestBinaries::binary_names_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("windows arm64") << "Windows"
                                   << "arm64"
                                   << QStringList{u"ffmpeg-winarm64.exe"_s, u"ffmpeg-arm64.exe"_s,
                                                  u"ffmpeg-aarch64.exe"_s, u"ffmpeg.exe"_s};
    QTest::newRow("windows x86_64") << "Windows"
                                    << "AMD64"
                                    << QStringList{u"ffmpeg-win64.exe"_s, u"ffmpeg-x86_64.exe"_s, u"ffmpeg.exe"_s};
    QTest::newRow("windows other") << u"Windows"_s << u"x86"_s << QStringList{u"ffmpeg.exe"_s};
    QTest::newRow("macos arm64") << "Darwin"
                                 << "arm64"
                                 << QStringList{u"ffmpeg-arm64"_s, u"ffmpeg-aarch64"_s, u"ffmpeg-universal"_s,
                                                u"ffmpeg"_s};
    QTest::newRow("linux x86_64") << u"Linux"_s << u"x86_64"_s
                                  << QStringList{u"ffmpeg-x86_64"_s, u"ffmpeg-universal"_s, u"ffmpeg"_s};
    QTest::newRow("linux other") << u"Linux"_s << u"ppc64le"_s << QStringList{u"ffmpeg-universal"_s, u"ffmpeg"_s};
}

void TestBinaries::binary_names()
{
    QFETCH(QString, system);
    QFETCH(QString, machine);
    m_fake.system = system;
    m_fake.machine = machine;
    QTEST(BundledBinaries::get_binary_names(QStringLiteral("ffmpeg")), "names");
}

void TestBinaries::candidate_directories_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("packaged");
    QTest::addColumn<QString>("exe_dir");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("unpackaged") << "Linux" << false << "app"
                                << ""
                                << "" << QStringList{u""_s, u"/bin"_s, u"/binaries"_s};
    QTest::newRow("packaged linux, root is the exe dir")
        << "Linux" << true << "app"
        << "app"
        << "" << QStringList{u"/app"_s, u"/app/bin"_s, u"/app/binaries"_s};
    QTest::newRow("macos bundle with data dir") << "Darwin" << true << "K.app/Contents/MacOS"
                                                << "data"
                                                << "data"
                                                << QStringList{u"/K.app/Contents/MacOS"_s,
                                                               u"/K.app/Contents/Resources"_s,
                                                               u"/K.app/Contents/Frameworks"_s,
                                                               u"/data"_s,
                                                               u"/data/Resources"_s,
                                                               u"/data/Frameworks"_s,
                                                               u"/data/bin"_s,
                                                               u"/data/binaries"_s};
}

void TestBinaries::candidate_directories()
{
    QFETCH(QString, system);
    QFETCH(bool, packaged);
    QFETCH(QString, exe_dir);
    QFETCH(QString, root);
    QFETCH(QString, data);
    QFETCH(QStringList, expected);
    const QString base = QDir(m_dir->path()).canonicalPath();
    m_fake.system = system;
    m_fake.mode.packaged = packaged;
    m_fake.mode.executable_dir = base + QLatin1Char('/') + exe_dir;
    m_fake.mode.project_root = root.isEmpty() ? base : base + QLatin1Char('/') + root;
    if (!data.isEmpty())
        m_fake.mode.unpacked_data_dir = base + QLatin1Char('/') + data;
    QDir().mkpath(m_fake.mode.executable_dir);
    for (QString &dir : expected)
        dir = base + dir;
    QCOMPARE(BundledBinaries::get_candidate_directories(), expected);
}

void TestBinaries::search_is_directory_by_directory()
{
    // Only the names count here: no tool is run.
    const auto make_tool = [](const QString &path) { test::write_file(path, "#!/bin/sh\n"); };
    // A generic name in the first folder beats a processor-specific one in the second.
    m_fake.system = QStringLiteral("Linux");
    const QString root = m_dir->path();
    make_tool(root + QStringLiteral("/ffmpeg"));
    make_tool(root + QStringLiteral("/bin/ffmpeg-x86_64"));
    QCOMPARE(BundledBinaries::get_bundle_binary(QStringLiteral("ffmpeg")),
             std::optional(root + QStringLiteral("/ffmpeg")));
    // Within one folder the most specific name wins; Windows takes the .exe names.
    m_fake.system = QStringLiteral("Windows");
    make_tool(root + QStringLiteral("/bin/ffmpeg.exe"));
    make_tool(root + QStringLiteral("/bin/ffmpeg-win64.exe"));
    QCOMPARE(BundledBinaries::get_bundle_binary(QStringLiteral("ffmpeg")),
             std::optional(root + QStringLiteral("/bin/ffmpeg-win64.exe")));
    m_fake.system = QStringLiteral("Darwin");
    m_fake.machine = QStringLiteral("arm64");
    make_tool(root + QStringLiteral("/binaries/deno-universal"));
    QCOMPARE(BundledBinaries::get_bundle_binary(QStringLiteral("deno")),
             std::optional(root + QStringLiteral("/binaries/deno-universal")));
    QCOMPARE(BundledBinaries::get_bundle_binary(QStringLiteral("nothing-here")), std::nullopt);
}

void TestBinaries::tool_only_on_path_leaves_path_unchanged()
{
    QTemporaryDir tools;
    const QString tool = make_tool(tools.path() + QStringLiteral("/deno"));
    const QString path = QStringLiteral("/nonexistent") + QDir::listSeparator() + QDir(tools.path()).canonicalPath();
    m_fake.path = path;
    const QList<FoundTool> found = BundledBinaries::setup_binaries({Tool::DENO});
    QVERIFY(found.front().path);
    QCOMPARE(QFileInfo(*found.front().path).canonicalFilePath(), QFileInfo(tool).canonicalFilePath());
    const std::shared_ptr<PendingToolSetup> job = BundledBinaries::start_setup_binaries({Tool::DENO});
    job->wait();
    QCOMPARE(job->search_path, std::optional(path));
}

void TestBinaries::unset_path_becomes_tool_directory()
{
    // The job's PATH gets the tool's folder; the program's own is never changed, so that jobs
    // at once cannot race on it.
    m_fake.path.reset();
    make_tool(m_dir->path() + QStringLiteral("/bin/deno"));
    const std::shared_ptr<PendingToolSetup> job = BundledBinaries::start_setup_binaries({Tool::DENO, Tool::FFMPEG});
    job->wait();
    QVERIFY(job->path(Tool::DENO.name));
    const QString dir = QDir(m_dir->path() + QStringLiteral("/bin")).canonicalPath();
    QCOMPARE(job->search_path, std::optional(dir));
    // Once there, it is not added again.
    QCOMPARE(BundledBinaries::add_to_path(*job->path(Tool::DENO.name), dir), std::optional(dir));
}

void TestBinaries::tools_are_sought_on_the_users_path()
{
    // FFmpeg placed as a link to a folder that also holds an engine: putting FFmpeg's folder
    // on a job's PATH must not make that engine the user's, in this job or the next.
    if (on_windows())
        QSKIP("a link there is a shortcut, never followed to its folder");
    const QString elsewhere = m_dir->path() + u"/elsewhere"_s;
    const QString ffmpeg = make_tool(elsewhere + u"/ffmpeg"_s);
    make_tool(elsewhere + u"/yt-dlp"_s);
    QDir().mkpath(m_dir->path() + u"/bin"_s);
    QVERIFY(QFile::link(ffmpeg, m_dir->path() + u"/bin/ffmpeg"_s));
    const QString user = m_dir->path() + u"/user-bin"_s;
    QDir().mkpath(user);
    m_fake.path = user;
    for (int job = 0; job < 2; ++job) {
        const std::shared_ptr<PendingToolSetup> setup = BundledBinaries::start_setup_binaries({Tool::FFMPEG});
        setup->wait();
        QVERIFY(setup->path(Tool::FFMPEG.name));
        QCOMPARE(setup->search_path, std::optional(QDir(elsewhere).canonicalPath() + u":"_s + user));
        QCOMPARE(BundledBinaries::get_bundle_binary(u"yt-dlp"_s), std::nullopt);
    }
    QCOMPARE(BundledBinaries::user_path(), QStringList{user});
    // What the user's PATH does hold is still found.
    const QString engine = make_tool(user + u"/yt-dlp"_s);
    QCOMPARE(BundledBinaries::get_bundle_binary(u"yt-dlp"_s), std::optional(engine));
}

void TestBinaries::windows_path_comparison_data()
{
    QTest::addColumn<QString>("entry_form");
    QTest::addColumn<bool>("present");
    QTest::newRow("same text") << "same" << true;
    QTest::newRow("letter case") << "upper" << true;
    QTest::newRow("trailing separator") << "slash" << true;
    QTest::newRow("backslashes") << "backslash" << true;
    QTest::newRow("another folder") << "other" << false;
}

void TestBinaries::windows_path_comparison()
{
    QFETCH(QString, entry_form);
    QFETCH(bool, present);
    m_fake.system = QStringLiteral("Windows");
    const QString tool = make_tool(m_dir->path() + QStringLiteral("/Tools/ffmpeg.exe"));
    const QString dir = QFileInfo(QFileInfo(tool).canonicalFilePath()).absolutePath();
    QString entry = dir;
    if (entry_form == QStringLiteral("upper"))
        entry = dir.toUpper();
    else if (entry_form == QStringLiteral("slash"))
        entry = dir + QLatin1Char('/');
    else if (entry_form == QStringLiteral("backslash"))
        entry = QString(dir).replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\');
    else if (entry_form == QStringLiteral("other"))
        entry = dir + QStringLiteral("-other");
    const QString before = QStringLiteral("C:\\Windows;") + entry;
    QCOMPARE(BundledBinaries::add_to_path(tool, before),
             std::optional(present ? before : dir + QLatin1Char(';') + before));
}

void TestBinaries::execute_bits_added_for_everybody()
{
    if (on_windows())
        QSKIP("mode bits mean nothing on Windows");
    const QString tool = m_dir->path() + QStringLiteral("/ffmpeg");
    test::write_file(tool, "#!/bin/sh\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(BundledBinaries::ensure_executable(tool));
    const QFile::Permissions bits = QFile::permissions(tool);
    QVERIFY(bits.testFlag(QFile::ExeOwner) && bits.testFlag(QFile::ExeGroup) && bits.testFlag(QFile::ExeOther));
    QVERIFY(bits.testFlag(QFile::ReadOwner) && !bits.testFlag(QFile::ReadOther));
    QVERIFY(!BundledBinaries::ensure_executable(QString()));
    QVERIFY(!BundledBinaries::ensure_executable(m_dir->path() + QStringLiteral("/missing")));
}

void TestBinaries::link_leaving_the_program_folders_data()
{
    QTest::addColumn<bool>("executable"); // the user made the link's target executable
    QTest::newRow("to a user's notes") << false;
    QTest::newRow("to a program of the user's") << true;
}

void TestBinaries::link_leaving_the_program_folders()
{
    QFETCH(bool, executable);
    if (on_windows())
        QSKIP("mode bits mean nothing on Windows, and QFile::link makes a shortcut there");
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + u"/notes"_s;
    test::stand_in::place_tool(target, {test::stand_in::out("tool 9\n")});
    const QFile::Permissions mode
        = QFile::ReadOwner | QFile::WriteOwner | (executable ? QFile::ExeOwner : QFile::Permissions());
    QFile::setPermissions(target, mode);
    QDir().mkpath(m_dir->path() + u"/bin"_s);
    QVERIFY(QFile::link(target, m_dir->path() + u"/bin/ffmpeg"_s));
    const QString on_path = make_tool(m_dir->path() + u"/system/ffmpeg"_s);
    m_fake.path = m_dir->path() + u"/system"_s;
    const std::optional<QString> found = BundledBinaries::setup_ffmpeg();
    // Its mode is never changed, and it runs only when the user made it a program.
    QCOMPARE(QFile::permissions(target) & 0x7077, mode);
    QCOMPARE(found, std::optional(executable ? m_dir->path() + u"/bin/ffmpeg"_s : on_path));
}

void TestBinaries::setup_reports_on_console_and_log()
{
    const QString tool = make_tool(m_dir->path() + QStringLiteral("/bin/ffmpeg-x86_64"));
    QStringList logged;
    const std::optional<QString> found = BundledBinaries::setup_ffmpeg([&](const QString &line) { logged << line; });
    QCOMPARE(found, std::optional(tool));
    QCOMPARE(
        m_fake.console,
        (QStringList{u"FFmpeg platform: "_s + BundledBinaries::get_platform(), u"FFmpeg target architecture: x86_64"_s,
                     u"FFmpeg: "_s + QDir::toNativeSeparators(tool), u"FFmpeg version: tool 1.2.3"_s}));
    QVERIFY(logged.isEmpty());
}

void TestBinaries::missing_tool_is_logged()
{
    QStringList logged;
    QCOMPARE(BundledBinaries::setup_deno([&](const QString &line) { logged << line; }), std::nullopt);
    QCOMPARE(logged, QStringList{u"Deno not found."_s});
    QCOMPARE(m_fake.console.last(), QStringLiteral("Deno not found."));
}

void TestBinaries::hanging_tool_reports_test_failed_and_is_used()
{
    // A tool that never answers: only the limit can end its test run.
    BundledBinaries::seam().version_timeout_ms = 300;
    const QString tool = make_tool(m_dir->path() + QStringLiteral("/deno"),
                                   {test::stand_in::wait_for(m_dir->path() + QStringLiteral("/never"))});
    QCOMPARE(BundledBinaries::setup_deno(), std::optional(tool));
    QVERIFY(m_fake.console.last().startsWith(QStringLiteral("Deno test failed: ")));
}

void TestBinaries::tool_that_cannot_start()
{
    const QString tool = m_dir->path() + QStringLiteral("/deno");
    test::write_file(tool, "#!/nonexistent/interpreter\n");
    QVERIFY(!BundledBinaries::test_binary(tool, QStringLiteral("Deno"), QStringLiteral("--version")));
    QVERIFY(m_fake.console.last().startsWith(QStringLiteral("Deno test failed: ")));
}

void TestBinaries::several_tools_test_together_and_report_in_order()
{
    // Deno answers only once FFmpeg's test run has started: run one after the other, Deno's
    // would time out. FFmpeg's never answers and times out.
    BundledBinaries::seam().version_timeout_ms = 20000; // room for Deno's run under a loaded emulator
    const QString ffmpeg_started = m_dir->path() + u"/ffmpeg-started"_s;
    const QString slow = make_tool(m_dir->path() + u"/deno"_s,
                                   {test::stand_in::wait_for(ffmpeg_started), test::stand_in::out("deno 2.0\n")});
    const QString hang = make_tool(m_dir->path() + u"/ffmpeg"_s,
                                   {test::stand_in::touch(ffmpeg_started), test::stand_in::sleep_ms(600000)});
    QStringList logged;
    const QList<FoundTool> tools
        = BundledBinaries::setup_binaries({Tool::DENO, Tool::FFMPEG, Tool{u"yt-dlp"_s, u"yt-dlp"_s, QString()}},
                                          [&](const QString &line) { logged << line; });
    QCOMPARE(tools[0].path, std::optional(slow));
    QCOMPARE(tools[1].path, std::optional(hang)); // failed its test, still used
    QCOMPARE(tools[2].path, std::nullopt);
    QCOMPARE(logged, QStringList{u"yt-dlp not found."_s});
    QCOMPARE(m_fake.console.size(), 11);
    QCOMPARE(m_fake.console.mid(0, 4),
             (QStringList{u"Deno platform: "_s + BundledBinaries::get_platform(), u"Deno target architecture: x86_64"_s,
                          u"Deno: "_s + QDir::toNativeSeparators(slow), u"Deno version: deno 2.0"_s}));
    QCOMPARE(m_fake.console[6], u"FFmpeg: "_s + QDir::toNativeSeparators(hang));
    QVERIFY(m_fake.console[7].startsWith(u"FFmpeg test failed: "_s));
    QCOMPARE(m_fake.console[10], u"yt-dlp not found."_s);
}

void TestBinaries::run_mode_detection_data()
{
    QTest::addColumn<QString>("exe");
    QTest::addColumn<bool>("packaged");
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("bundle");
    QTest::newRow("build tree of the checkout") << "checkout/build/app/kestrow" << false << "checkout" << false;
    QTest::newRow("installed under a folder with src") << "usr/local/bin/kestrow" << true << "usr/local/bin" << false;
    QTest::newRow("unpacked tarball") << "home/Applications/Kestrow/kestrow" << true << "home/Applications/Kestrow"
                                      << false;
    QTest::newRow("macos bundle") << "Kestrow.app/Contents/MacOS/kestrow" << true << "Kestrow.app/Contents/MacOS"
                                  << true;
}

void TestBinaries::run_mode_detection()
{
    QFETCH(QString, exe);
    const QString base = QDir(m_dir->path()).canonicalPath() + QLatin1Char('/');
    for (const char *dir : {"checkout/src", "checkout/build/app", "usr/local/src", "usr/local/bin",
                            "home/Applications/Kestrow", "Kestrow.app/Contents/MacOS"})
        QDir().mkpath(base + QLatin1String(dir));
    make_tool(base + exe);
    // The build records the checkout and build tree; /usr/local holds a src/ but is neither.
    const RunMode mode
        = RunMode::detect(base + exe, base + QStringLiteral("checkout"), base + QStringLiteral("checkout/build"));
    QFETCH(QString, root);
    QTEST(mode.packaged, "packaged");
    QCOMPARE(mode.project_root, base + root);
    QTEST(mode.macos_bundle, "bundle");
}

QTEST_GUILESS_MAIN(TestBinaries)
#include "test_binaries.moc"
