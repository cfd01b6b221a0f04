#include "common/Error.h"
#include "common/Paths.h"
#include "settings/AppSettings.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

using namespace kestrow;
using kestrow::test::ScopedHome;

Q_DECLARE_METATYPE(std::optional<QStringList>)

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void load_data();
    void load();
    void save_writes_exact_bytes_and_round_trips();
    void save_without_member_writes_default();
    void failed_write_keeps_old_file();
    void settings_folder_that_cannot_be_made_fails();
    void folder_where_the_file_belongs_loads_the_default();
    void stale_temporaries_of_a_killed_save_go();
    void subtitle_languages_data();
    void subtitle_languages();
    void folder_and_languages_keep_each_other();
    void window_language_leaves_the_rest_as_it_is_data();
    void window_language_leaves_the_rest_as_it_is();
    void window_language_is_read_and_kept_by_folder_commits();
    void first_run_takes_the_system_download_folder_data();
    void first_run_takes_the_system_download_folder();
    void first_run_reads_the_xdg_download_folder();
    void a_save_changes_only_its_member_data();
    void a_save_changes_only_its_member();
    void a_file_that_is_no_object_is_kept_aside_data();
    void a_file_that_is_no_object_is_kept_aside();
    void queue_settings_load_data();
    void queue_settings_load();
    void queue_settings_and_unknown_members_survive_every_save();
    void saves_at_once_keep_each_others_change();
};

static const QString REL = QStringLiteral("/Library/Application Support/Vantreel/settings.json");

void TestSettings::load_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    const QString def = AppSettings::DEFAULT_SAVED_PATH;
    QTest::newRow("no file") << false << QByteArray() << def;
    QTest::newRow("empty file") << true << QByteArray() << def;
    QTest::newRow("empty saved_path") << true << QByteArray(R"({"saved_path": ""})") << def;
    QTest::newRow("array at top") << true << QByteArray(R"(["/x"])") << def;
    QTest::newRow("number at top") << true << QByteArray("42") << def;
    QTest::newRow("null at top") << true << QByteArray("null") << def;
    QTest::newRow("invalid json") << true << QByteArray("{saved_path: /x") << def;
    QTest::newRow("garbage bytes") << true << QByteArray("\xff\xfe\x00\x01garbage", 11) << def;
    QTest::newRow("not UTF-8 inside a string") << true << QByteArray("{\"saved_path\": \"/x\xc3\x28\"}") << def;
    QTest::newRow("no saved_path") << true << QByteArray(R"({"other": "/x"})") << def;
    QTest::newRow("saved_path null") << true << QByteArray(R"({"saved_path": null})") << def;
    QTest::newRow("saved_path false") << true << QByteArray(R"({"saved_path": false})") << def;
    QTest::newRow("saved_path 0") << true << QByteArray(R"({"saved_path": 0})") << def;
    QTest::newRow("saved_path []") << true << QByteArray(R"({"saved_path": []})") << def;
    QTest::newRow("plain folder") << true << QByteArray(R"({"saved_path": "/data/media"})")
                                  << QStringLiteral("/data/media");
    QTest::newRow("huge file") << true
                               << (QByteArray(R"({"saved_path": "/x", "pad": ")") + QByteArray(3 << 20, 'a') + "\"}")
                               << def;
}

void TestSettings::load()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    ScopedHome home;
    if (exists)
        test::write_file(home.path() + REL, content);
    QCOMPARE(AppSettings::load().saved_path, std::optional<QString>(expected));
    QVERIFY(QFileInfo(home.path() + QStringLiteral("/Library/Application Support/Vantreel")).isDir());
}

void TestSettings::save_writes_exact_bytes_and_round_trips()
{
    ScopedHome home;
    const QString folder = QStringLiteral("~/Música/日本語 \"quoted\"");
    QVERIFY(AppSettings::save({folder}));
    const QByteArray expected = QByteArray("{\n    \"saved_path\": \"~/Música/日本語 \\\"quoted\\\"\"\n}");
    QCOMPARE(test::read_file(home.path() + REL), expected);
    QCOMPARE(AppSettings::load().saved_path, std::optional<QString>(folder));
}

void TestSettings::save_without_member_writes_default()
{
    ScopedHome home;
    QVERIFY(AppSettings::save({}));
    QCOMPARE(test::read_file(home.path() + REL), QByteArray("{\n    \"saved_path\": \"~/Downloads\"\n}"));
}

void TestSettings::failed_write_keeps_old_file()
{
    // Root ignores mode bits, so make the write itself fail: a file-size limit.
    KESTROW_SKIP_WITHOUT_SIZE_LIMIT();
    ScopedHome home;
    QVERIFY(AppSettings::save({QStringLiteral("/old")}));
    const QByteArray before = test::read_file(home.path() + REL);
    bool saved = true;
    {
        test::FileSizeLimit limit(16);
        saved = AppSettings::save({QStringLiteral("/a/much/longer/folder/than/sixteen/bytes")});
    }
    QVERIFY(!saved);
    QCOMPARE(test::read_file(home.path() + REL), before);
    QCOMPARE(AppSettings::load().saved_path, std::optional<QString>(QStringLiteral("/old")));
}

void TestSettings::settings_folder_that_cannot_be_made_fails()
{
    ScopedHome home;
    test::write_file(home.path() + QStringLiteral("/Library"), "a file where the folder belongs");
    QVERIFY_THROWS_EXCEPTION(Error, AppSettings::load());
    QVERIFY_THROWS_EXCEPTION(Error, AppSettings::save({QStringLiteral("/x")}));
}

void TestSettings::folder_where_the_file_belongs_loads_the_default()
{
    ScopedHome home;
    QDir().mkpath(home.path() + REL);
    QCOMPARE(AppSettings::load().saved_path, std::optional<QString>(AppSettings::DEFAULT_SAVED_PATH));
}

void TestSettings::stale_temporaries_of_a_killed_save_go()
{
    ScopedHome home;
    const QString dir = AppSettings::get_config_dir();
    auto make = [&](const QString &name, int age_seconds) {
        test::write_file(dir + QLatin1Char('/') + name, "{");
        QFile file(dir + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-age_seconds), QFileDevice::FileModificationTime));
    };
    make(QStringLiteral("settings.json.aB3dE9"), 3600); // a killed save's
    make(QStringLiteral("settings.json.Zz0011"), 5); // another instance saving right now
    make(QStringLiteral("settings.json.old"), 3600); // not the form a save leaves
    make(QStringLiteral("settings.json"), 3600);
    QCOMPARE(AppSettings::remove_stale_temporaries(), 1);
    QStringList left = QDir(dir).entryList(QDir::Files);
    left.sort();
    QCOMPARE(left,
             (QStringList{QStringLiteral("settings.json"), QStringLiteral("settings.json.Zz0011"),
                          QStringLiteral("settings.json.old")}));
}

void TestSettings::subtitle_languages_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<std::optional<QStringList>>("expected");
    QTest::newRow("a file of before: none") << QByteArray(R"({"saved_path": "/x"})") << std::optional<QStringList>();
    QTest::newRow("languages") << QByteArray(R"({"saved_path": "/x", "subtitle_languages": ["de", "en-GB"]})")
                               << std::optional(QStringList{QStringLiteral("de"), QStringLiteral("en-GB")});
    QTest::newRow("not a list") << QByteArray(R"({"saved_path": "/x", "subtitle_languages": "de"})")
                                << std::optional<QStringList>();
    QTest::newRow("only what reads as a language")
        << QByteArray(R"({"saved_path": "/x", "subtitle_languages": ["de", 7, "", "en.*", "de", "all,-fr"]})")
        << std::optional(QStringList{QStringLiteral("de")});
}

void TestSettings::subtitle_languages()
{
    QFETCH(QByteArray, content);
    QFETCH(std::optional<QStringList>, expected);
    ScopedHome home;
    test::write_file(home.path() + REL, content);
    const SettingsRecord record = AppSettings::load();
    QCOMPARE(record.saved_path, std::optional<QString>(QStringLiteral("/x")));
    QCOMPARE(record.subtitle_languages, expected);
}

void TestSettings::folder_and_languages_keep_each_other()
{
    ScopedHome home;
    const QByteArray folder_only("{\n    \"saved_path\": \"~/Vídeos\"\n}");
    test::write_file(home.path() + REL, folder_only);
    QVERIFY(AppSettings::save_subtitle_languages({QStringLiteral("de"), QStringLiteral("en")}));
    QCOMPARE(test::read_file(home.path() + REL),
             QByteArray("{\n    \"saved_path\": \"~/Vídeos\",\n    \"subtitle_languages\": [\n        \"de\",\n"
                        "        \"en\"\n    ]\n}"));
    // Committing the folder keeps the languages.
    QVERIFY(AppSettings::save({QStringLiteral("~/Films")}));
    SettingsRecord record = AppSettings::load();
    QCOMPARE(record.saved_path, std::optional<QString>(QStringLiteral("~/Films")));
    QCOMPARE(record.subtitle_languages, std::optional(QStringList{QStringLiteral("de"), QStringLiteral("en")}));
    // Forgetting them gives the file of before, byte for byte.
    QVERIFY(AppSettings::save_subtitle_languages({}));
    QCOMPARE(test::read_file(home.path() + REL), QByteArray("{\n    \"saved_path\": \"~/Films\"\n}"));
}

void TestSettings::window_language_leaves_the_rest_as_it_is_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("members"); // what the file then holds beside the language
    const QByteArray folder_only("{\n    \"saved_path\": \"~/Vídeos\"\n}");
    QTest::newRow("the folder alone") << folder_only << folder_only;
    // A folder that is no text stays what it is, and members of a later version stay too.
    const QByteArray odd(R"({"saved_path": 42, "subtitle_languages": ["de"], "later": {"a": [1, null]}})");
    QTest::newRow("odd and unknown members") << odd << odd;
    QTest::newRow("no file") << QByteArray() << QByteArray(R"({"saved_path": "~/Downloads"})");
    QTest::newRow("damaged file") << QByteArray("{saved_path: ") << QByteArray(R"({"saved_path": "~/Downloads"})");
}

void TestSettings::window_language_leaves_the_rest_as_it_is()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, members);
    ScopedHome home;
    if (!before.isEmpty())
        test::write_file(home.path() + REL, before);
    QVERIFY(AppSettings::save_language(QStringLiteral("pt_BR")));
    QJsonObject expected = QJsonDocument::fromJson(members).object();
    expected.insert(QStringLiteral("language"), QStringLiteral("pt_BR"));
    QCOMPARE(QJsonDocument::fromJson(test::read_file(home.path() + REL)).object(), expected);
    QCOMPARE(AppSettings::load().language, std::optional(QStringLiteral("pt_BR")));
    // Back to the system's language: the member goes, the rest is as it was.
    QVERIFY(AppSettings::save_language(QString()));
    expected.remove(QStringLiteral("language"));
    QCOMPARE(QJsonDocument::fromJson(test::read_file(home.path() + REL)).object(), expected);
    QCOMPARE(AppSettings::load().language, std::nullopt);
    if (before == members && QJsonDocument::fromJson(before).object().size() == 1)
        QCOMPARE(test::read_file(home.path() + REL), before); // byte for byte
}

void TestSettings::window_language_is_read_and_kept_by_folder_commits()
{
    ScopedHome home;
    for (const QByteArray &bad : {QByteArray(R"("../../x")"), QByteArray("5"), QByteArray(R"("de DE")")}) {
        test::write_file(home.path() + REL, R"({"saved_path": "/x", "language": )" + bad + "}");
        QCOMPARE(AppSettings::load().language, std::nullopt);
        QCOMPARE(AppSettings::load().saved_path, std::optional(QStringLiteral("/x")));
    }
    QVERIFY(AppSettings::save_language(QStringLiteral("ar")));
    QVERIFY(AppSettings::save({QStringLiteral("~/Films")}));
    QVERIFY(AppSettings::save_subtitle_languages({QStringLiteral("en")}));
    const SettingsRecord record = AppSettings::load();
    QCOMPARE(record.language, std::optional(QStringLiteral("ar")));
    QCOMPARE(record.saved_path, std::optional(QStringLiteral("~/Films")));
}

// System: the download folder the system names, under the home folder ("~/...") or not.
void TestSettings::first_run_takes_the_system_download_folder_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("French") << QStringLiteral("~/Téléchargements") << QByteArray()
                            << QStringLiteral("~/Téléchargements");
    QTest::newRow("Russian") << QStringLiteral("~/Загрузки") << QByteArray() << QStringLiteral("~/Загрузки");
    QTest::newRow("Japanese") << QStringLiteral("~/ダウンロード") << QByteArray() << QStringLiteral("~/ダウンロード");
    QTest::newRow("outside the home") << QStringLiteral("/srv/media/in") << QByteArray()
                                      << QStringLiteral("/srv/media/in");
    QTest::newRow("none named") << QString() << QByteArray() << QStringLiteral("~/Downloads");
    QTest::newRow("the home itself") << QStringLiteral("~") << QByteArray() << QStringLiteral("~/Downloads");
    QTest::newRow("a stored choice stays")
        << QStringLiteral("~/Téléchargements") << QByteArray(R"({"saved_path": "~/Downloads"})")
        << QStringLiteral("~/Downloads");
    QTest::newRow("an empty stored folder")
        << QStringLiteral("~/Téléchargements") << QByteArray(R"({"saved_path": ""})")
        << QStringLiteral("~/Téléchargements");
}

void TestSettings::first_run_takes_the_system_download_folder()
{
    QFETCH(QString, system);
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    ScopedHome home;
    const std::optional<UserFolders> before
        = set_user_folders(UserFolders{home.path(), home.path() + QStringLiteral("/.local/share"),
                                       system.startsWith(QLatin1Char('~')) ? expand_home(system) : system});
    if (!stored.isEmpty())
        test::write_file(home.path() + REL, stored);
    QCOMPARE(AppSettings::load().saved_path, std::optional<QString>(expected));
    // What a first save writes, and what an emptied field is given back, is the same folder.
    if (stored.isEmpty()) {
        QVERIFY(AppSettings::save({}));
        QCOMPARE(AppSettings::load().saved_path, std::optional<QString>(expected));
    }
    set_user_folders(before);
}

void TestSettings::first_run_reads_the_xdg_download_folder()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names its download folder in the account, not in a file");
#else
    ScopedHome home;
    const std::optional<QByteArray> old_config
        = qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? std::optional(qgetenv("XDG_CONFIG_HOME")) : std::nullopt;
    const std::optional<UserFolders> before
        = set_user_folders(UserFolders{home.path(), home.path() + QStringLiteral("/.local/share"), std::nullopt});
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    test::write_file(home.path() + QStringLiteral("/.config/user-dirs.dirs"),
                     "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n");
    const std::optional<QString> loaded = AppSettings::load().saved_path;
    if (old_config)
        qputenv("XDG_CONFIG_HOME", *old_config);
    else
        qunsetenv("XDG_CONFIG_HOME");
    set_user_folders(before);
    QCOMPARE(loaded, std::optional<QString>(QStringLiteral("~/Téléchargements")));
#endif
}

// Members of a later version or of the user's, their order and their form stay byte for byte.
void TestSettings::a_save_changes_only_its_member_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("change"); // folder, language, no language, subtitles
    QTest::addColumn<QByteArray>("after");
    const QByteArray mine("{\n  \"zeta\": 2.50,\n  \"saved_path\": \"/old\",\n  \"later\": {\"a\": [1, null]}\n}");
    QTest::newRow("the folder") << mine << "folder"
                                << QByteArray("{\n  \"zeta\": 2.50,\n  \"saved_path\": \"~/Films\",\n  \"later\": "
                                              "{\"a\": [1, null]}\n}");
    QTest::newRow("a language") << mine << "language"
                                << QByteArray("{\n  \"zeta\": 2.50,\n  \"saved_path\": \"/old\",\n  \"later\": {\"a\": "
                                              "[1, null]},\n  \"language\": \"de\"\n}");
    QTest::newRow("back to the system's language")
        << QByteArray(R"({"language": "fr", "x": 1})") << "no language" << QByteArray(R"({"x": 1})");
    QTest::newRow("subtitle languages") << QByteArray(R"({"saved_path": "/old"})") << "subtitles"
                                        << QByteArray("{\"saved_path\": \"/old\", \"subtitle_languages\": [\n    "
                                                      "\"en\"\n]}");
}

void TestSettings::a_save_changes_only_its_member()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, change);
    QFETCH(QByteArray, after);
    ScopedHome home;
    test::write_file(home.path() + REL, before);
    if (change == QLatin1String("folder"))
        QVERIFY(AppSettings::save({QStringLiteral("~/Films")}));
    else if (change == QLatin1String("language"))
        QVERIFY(AppSettings::save_language(QStringLiteral("de")));
    else if (change == QLatin1String("no language"))
        QVERIFY(AppSettings::save_language(QString()));
    else
        QVERIFY(AppSettings::save_subtitle_languages({QStringLiteral("en")}));
    QCOMPARE(test::read_file(home.path() + REL), after);
}

void TestSettings::a_file_that_is_no_object_is_kept_aside_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("a list") << QByteArray(R"(["/x"])");
    QTest::newRow("damaged") << QByteArray("{\"saved_path\": \"/x");
    QTest::newRow("not ours, far too large") << (QByteArray(R"({"pad": ")") + QByteArray(3 << 20, 'a') + "\"}");
}

void TestSettings::a_file_that_is_no_object_is_kept_aside()
{
    QFETCH(QByteArray, before);
    ScopedHome home;
    test::write_file(home.path() + REL, before);
    QVERIFY(AppSettings::save_language(QStringLiteral("ar")));
    QCOMPARE(AppSettings::load().language, std::optional(QStringLiteral("ar")));
    const QFileInfoList aside
        = QFileInfo(home.path() + REL).dir().entryInfoList({QStringLiteral("settings.json.damaged-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(test::read_file(aside.first().filePath()), before);
}

void TestSettings::queue_settings_load_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<bool>("notify");
    QTest::newRow("neither: a file of before") << QByteArray() << 3 << true;
    QTest::newRow("in range") << QByteArray(R"(, "jobs_at_once": 5, "notify_when_done": false)") << 5 << false;
    QTest::newRow("too few clamps up") << QByteArray(R"(, "jobs_at_once": 0)") << 1 << true;
    QTest::newRow("too many clamps down") << QByteArray(R"(, "jobs_at_once": 64)") << 6 << true;
    QTest::newRow("negative") << QByteArray(R"(, "jobs_at_once": -3)") << 1 << true;
    QTest::newRow("huge") << QByteArray(R"(, "jobs_at_once": 1e300)") << 6 << true;
    QTest::newRow("a fraction") << QByteArray(R"(, "jobs_at_once": 2.5)") << 2 << true;
    QTest::newRow("not numbers or bools")
        << QByteArray(R"(, "jobs_at_once": "4", "notify_when_done": "no")") << 3 << true;
    QTest::newRow("null") << QByteArray(R"(, "jobs_at_once": null, "notify_when_done": null)") << 3 << true;
}

void TestSettings::queue_settings_load()
{
    QFETCH(QByteArray, members);
    ScopedHome home;
    test::write_file(home.path() + REL, R"({"saved_path": "/x")" + members + "}");
    const SettingsRecord record = AppSettings::load();
    QTEST(record.jobs_at_once.value_or(-1), "jobs");
    QTEST(record.notify_when_done.value_or(false), "notify");
    QCOMPARE(record.saved_path, std::optional(QStringLiteral("/x")));
}

// A folder commit, a language or the subtitle choice must not lose the queue's settings, nor
// members of a later version.
void TestSettings::queue_settings_and_unknown_members_survive_every_save()
{
    ScopedHome home;
    test::write_file(home.path() + REL, R"({"saved_path": "/x", "later": {"a": [1, null]}})");
    QVERIFY(AppSettings::save_jobs_at_once(9));
    QVERIFY(AppSettings::save_notify_when_done(false));
    QVERIFY(AppSettings::save({QStringLiteral("~/Films")}));
    QVERIFY(AppSettings::save_language(QStringLiteral("de")));
    QVERIFY(AppSettings::save_subtitle_languages({QStringLiteral("en")}));
    const SettingsRecord record = AppSettings::load();
    QCOMPARE(record.jobs_at_once, std::optional(6));
    QCOMPARE(record.notify_when_done, std::optional(false));
    QCOMPARE(record.saved_path, std::optional(QStringLiteral("~/Films")));
    const QJsonObject file = QJsonDocument::fromJson(test::read_file(home.path() + REL)).object();
    QCOMPARE(file.value(QStringLiteral("later")).toObject().value(QStringLiteral("a")).toArray().size(), 2);
    QCOMPARE(file.value(QStringLiteral("jobs_at_once")).toInt(), 6);
    // A record that says so changes them.
    SettingsRecord changed{QStringLiteral("~/Films")};
    changed.jobs_at_once = 2;
    changed.notify_when_done = true;
    QVERIFY(AppSettings::save(changed));
    QCOMPARE(AppSettings::load().jobs_at_once, std::optional(2));
    QCOMPARE(AppSettings::load().notify_when_done, std::optional(true));
}

void TestSettings::saves_at_once_keep_each_others_change()
{
    // Three members saved by three threads at once, each checked after each of its saves: a
    // save that read the file before another's write and wrote after it would undo that one.
    ScopedHome home;
    QVERIFY(AppSettings::save({QStringLiteral("/start")}));
    constexpr int SAVES = 100;
    std::atomic<int> lost = 0;
    const std::vector<std::function<void(int)>> savers{
        [&](int i) {
            const QString folder = QStringLiteral("/folder-%1").arg(i);
            AppSettings::save({folder});
            lost += AppSettings::load().saved_path != folder;
        },
        [&](int i) {
            const QString language = i % 2 ? QStringLiteral("de") : QStringLiteral("pt_BR");
            AppSettings::save_language(language);
            lost += AppSettings::load().language != language;
        },
        [&](int i) {
            const QStringList languages{i % 2 ? QStringLiteral("en") : QStringLiteral("fr")};
            AppSettings::save_subtitle_languages(languages);
            lost += AppSettings::load().subtitle_languages != languages;
        }};
    std::vector<std::unique_ptr<QThread>> threads;
    for (const auto &saver : savers)
        threads.emplace_back(QThread::create([&saver] {
            for (int i = 0; i < SAVES; ++i)
                saver(i);
        }));
    for (const auto &thread : threads)
        thread->start();
    for (const auto &thread : threads)
        QVERIFY(thread->wait());
    QCOMPARE(lost.load(), 0);
    const SettingsRecord record = AppSettings::load();
    QCOMPARE(record.saved_path, std::optional(QStringLiteral("/folder-%1").arg(SAVES - 1)));
    QCOMPARE(record.language, std::optional(QStringLiteral("de")));
    QCOMPARE(record.subtitle_languages, std::optional(QStringList{QStringLiteral("en")}));
}

KESTROW_TEST_MAIN(TestSettings)
#include "test_settings.moc"
