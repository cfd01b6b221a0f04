// The window in other languages: a pseudo-language walked through every state of the window,
// the change of language while it is open, and right to left.
#include "engine/EngineFailure.h"
#include "i18n/Translations.h"
#include "settings/AppSettings.h"
#include "support/ScriptedEngine.h"
#include "support/TestSupport.h"
#include "ui/DownloaderApp.h"
#include "ui/FailureBar.h"
#include "ui/FakeServices.h"
#include "ui/PlaylistPanel.h"
#include "ui/SubtitleChoice.h"
#include "ui/WindowJobs.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// Brackets that the program's own sentences do not use, so finding both in a text shows that it
// went through the translator.
const QChar OPEN = QChar(0x27E6), CLOSE = QChar(0x27E7);

// Every text marked and made about 30 % longer, its placeholders kept: what a translation
// does to the window's room, and a text that skipped translation shows as unmarked.
class PseudoLanguage : public QTranslator
{
public:
    // A null string tells Qt that this translator has no answer; it then asks the next one
    // installed and at last shows the source text. The plural number is ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        // Qt asks in this context for the layout direction, which must not come back as a marked
        // sentence. An empty text has to stay empty: without this check it would turn into two
        // brackets around one tilde.
        if (QByteArray(context) == "QGuiApplication" || text.isEmpty())
            return {}; // the direction stays left to right
        // The program's texts are known by their context: a class in the kestrow namespace, or a
        // name in the list below. Any other context stays unmarked, so a new one outside the
        // namespace has to join the list, or check_state() reports its texts as not translated.
        if (!QByteArray(context).startsWith("kestrow::") && !OWN_CONTEXTS.contains(QByteArray(context)))
            return {}; // Qt's own
        // The two brackets count towards the added length. A text of 20 characters gets 6 more: 4
        // tildes and 2 brackets. One of 7 gets 3: ceil(2.1) less 2 leaves 1 tilde. For very short
        // texts the result would be zero or less, so at least one tilde is added.
        const int longer = std::max(1, int(std::ceil(text.size() * 0.3)) - 2);
        return OPEN + text + QString(longer, u'~') + CLOSE;
    }
    // A QTranslator with no file loaded calls itself empty, and Qt sends no language change when
    // an empty one is installed. Without this override an open window would keep its old texts.
    bool isEmpty() const override { return false; }

private:
    static inline const QList<QByteArray> OWN_CONTEXTS{
        "BundledBinaries", "Common",   "CookieFile", "CookieSetup", "Downloader", "Engine", "EngineFailure",
        "FormatChoice",    "Playlist", "Queue",      "Settings",    "Subtitles",  "Update"};
};

// The brackets may stand anywhere, so a sentence still counts when data was put into its
// placeholders or text was joined to it.
bool marked(const QString &text)
{
    return text.contains(OPEN) && text.contains(CLOSE);
}

// The path starts with a slash, as it is put straight behind the data folder named by the
// environment. A file that cannot be opened ends the whole run; one that is not a JSON object
// gives an empty object.
QJsonObject json_file(const QString &relative)
{
    QFile file(qEnvironmentVariable("KESTROW_TEST_DATA") + relative);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no %s", qPrintable(relative));
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject video_with_subtitles()
{
    QJsonObject info = QJsonDocument::fromJson(R"({"title":"Clip","duration":62,"formats":[
        {"format_id":"a1","ext":"m4a","acodec":"mp4a","vcodec":"none","abr":128},
        {"format_id":"v720","ext":"mp4","vcodec":"avc1","acodec":"none","height":720,"fps":30,"tbr":800}]})")
                           .object();
    // Just the two subtitle maps are taken from the recorded answer; the title, the length and the
    // two formats stay those written above.
    const QJsonObject recorded = json_file(u"/subtitles/youtube-like.json"_s);
    for (const QString &key : {u"subtitles"_s, u"automatic_captions"_s})
        info.insert(key, recorded.value(key));
    return info;
}

// A program window whose engine answers from script and whose boxes, clipboard and the like come
// from services. Both are declared before root and so outlive the widgets that use them.
struct Window
{
    test::Sandbox sandbox;
    test::EngineScript script;
    test::FakeServicesState services;
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    DownloaderApp *app = nullptr;

    Window()
    {
        // The script and the program's file are in place before the app is built, so that it
        // starts with both. The file holds just a word, as the answers come from the script.
        script.install();
        test::write_file(test::program_file(sandbox.root() + u"/bin/yt-dlp"_s), "scripted");
        app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services));
        app->saved_path_var.set(sandbox.root() + u"/out"_s);
        // The smallest window the user can make: where a longer text runs out of room first.
        root->resize(root->minimumSize());
        root->show();
    }
    // Waits up to 10 seconds for the window to be idle and returns false when time runs out, so
    // callers check the result. The posted lines are drained in either case.
    bool settle() const
    {
        const bool free = QTest::qWaitFor([this] { return test::window_idle(*app); }, 10000);
        test::drain_posted_events(); // the lines the job posted before it ended
        return free;
    }
    // True means that the window came to rest, not that the analysis succeeded: a job that throws
    // a failure gives true as well.
    bool analyze(const QString &url)
    {
        app->url_var.set(url);
        app->start_analyze();
        return settle();
    }
};

// What the user reads of a widget that is the program's own sentence, not data.
QStringList own_texts(const Window &w, QWidget *widget)
{
    DownloaderApp &app = *w.app;
    QStringList texts;
    // The name for screen readers and the tip count for every kind of widget; what follows adds
    // the text particular to labels, buttons, boxes and fields.
    if (!widget->accessibleName().isEmpty())
        texts << widget->accessibleName();
    if (!widget->toolTip().isEmpty() && widget != app.subtitles_combo) // the tracks' own names
        texts << widget->toolTip();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // The bar's own numbers are no words.
        static const QRegularExpression number(u"^[0-9.]+%$"_s);
        // A label such as "45.3%" is passed over, while one with any word beside the number has to
        // be marked.
        if (!label->text().isEmpty() && !number.match(label->text()).hasMatch())
            texts << label->text();
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        // Added even when empty, so a button without text is reported as not translated.
        texts << button->text();
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // The formats and tracks an analysis found, and the languages' own names, are data.
        if (combo == app.video_format_combo || combo == app.subtitles_combo)
            return texts;
        // Every item is read, not just the current one, because an untranslated item would
        // otherwise show only after it is picked.
        for (int i = 0; i < combo->count(); ++i) {
            // The item's data tells names from words. In the language box the first item,
            // "System", is a word and the others are languages' own names. In the other boxes mp3,
            // m4a and opus are names, and any other item has to be marked.
            const QString value = combo->itemData(i).toString();
            const bool name
                = combo == app.language_combo ? i > 0 : QList{u"mp3"_s, u"m4a"_s, u"opus"_s}.contains(value);
            if (!name)
                texts << combo->itemText(i);
        }
    } else if (auto *entry = qobject_cast<QLineEdit *>(widget)) {
        // The jobs-at-once box holds a number, no word.
        if (entry != app.url_entry && entry != app.saved_path_entry && !qobject_cast<QComboBox *>(entry->parent())
            && !qobject_cast<QAbstractSpinBox *>(entry->parent()))
            texts << entry->text();
    }
    return texts;
}

// Every text of the window shown now, marked, and with room for all of it.
void check_state(const Window &w, const char *state)
{
    test::drain_posted_events(); // the layout settles: its requests are posted events
    // The findings are gathered and told together, so one run names each faulty text of a state
    // and not just the first.
    QStringList unmarked, cut;
    QWidget *root = w.root.get();
    // The layout's minimum grows with the texts it holds, while the window keeps the size it was
    // given at the start. A state with longer texts can so ask for more than there is.
    const QSize needed = root->layout()->minimumSize();
    if (needed.width() > root->width() || needed.height() > root->height())
        cut << u"the window needs %1x%2, has %3x%4"_s.arg(needed.width())
                   .arg(needed.height())
                   .arg(root->width())
                   .arg(root->height());
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // Widgets hidden in this state are left out, and so are those living in a window of their
        // own, such as a box's open list: their room is not the main window's.
        if (!widget->isVisibleTo(root) || widget->window() != root)
            continue;
        for (const QString &text : own_texts(w, widget)) {
            if (!marked(text))
                unmarked << u"%1: %2"_s.arg(QString::fromLatin1(widget->metaObject()->className()), text);
        }
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A wrapping label may be narrow but has to be tall enough for its lines at its
            // present width. A label of one line is measured by its width instead.
            if (label->wordWrap() && label->height() < label->heightForWidth(label->width()))
                cut << u"label \"%1\": %2 px high of %3"_s.arg(label->text())
                           .arg(label->height())
                           .arg(label->heightForWidth(label->width()));
            else if (!label->wordWrap() && label->width() < label->sizeHint().width())
                cut << u"label \"%1\": %2 px of %3"_s.arg(label->text())
                           .arg(label->width())
                           .arg(label->sizeHint().width());
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            // sizeHint() already includes the button's frame and margins, so nothing is added to
            // it.
            if (button->width() < button->sizeHint().width())
                cut << u"button \"%1\": %2 px of %3"_s.arg(button->text())
                           .arg(button->width())
                           .arg(button->sizeHint().width());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Any item of a choice may become the one shown in its field (its list is as wide
            // as the widest item); the subtitles' field sums up the ticked tracks, in full in
            // its tip.
            for (int i = 0; i < combo->count() && combo != w.app->subtitles_combo; ++i) {
                // The item's text plus 30 pixels for the rest of the field: a text 90 pixels wide
                // needs a box of at least 120.
                const int room = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 30;
                if (combo->width() < room)
                    cut << u"choice \"%1\": %2 px of %3"_s.arg(combo->itemText(i)).arg(combo->width()).arg(room);
            }
        }
    }
    // QVERIFY2 leaves check_state() alone, so the calling test goes on to its next state. Texts
    // cut off are reported only when none is left untranslated.
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(u"%1: not translated: %2"_s.arg(QLatin1String(state), unmarked.join(u"; "_s))));
    QVERIFY2(cut.isEmpty(), qPrintable(u"%1: cut off: %2"_s.arg(QLatin1String(state), cut.join(u"; "_s))));
}

void check_boxes(const test::FakeServicesState &services)
{
    for (const QString &box : services.boxes) {
        // A box is recorded as its kind and two texts, split by bars. value() gives an empty
        // string for a part that is not there, which counts as unmarked, so a short record fails
        // the check without reading past the list.
        const QStringList parts = box.split(u'|');
        QVERIFY2(marked(parts.value(1)) && marked(parts.value(2)), qPrintable(box));
    }
}

} // namespace

// Translators belong to the application and settings to the home folder, and both would outlast a
// single test. init() and cleanup() therefore run around every test and every data row, so each
// starts in a fresh home, and the language is set back to English after each.
class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pseudo_language_in_every_state();
    void pseudo_language_in_a_playlist_and_a_failure();
    void language_change_takes_effect_at_once();
    void right_to_left_keeps_links_and_folders_left_to_right();
    void german_window_keeps_the_choices_data();
    void german_window_keeps_the_choices();

private:
    std::unique_ptr<test::ScopedHome> m_home;
    // Qt does not take ownership of an installed translator, so it is held here for as long as
    // texts may be asked of it.
    std::unique_ptr<PseudoLanguage> m_pseudo;
    void use_pseudo_language()
    {
        m_pseudo = std::make_unique<PseudoLanguage>();
        QCoreApplication::installTranslator(m_pseudo.get());
        // The windows hear of the new language through posted events; until these have run, an
        // open window still shows the old texts.
        QApplication::processEvents();
    }
};

void TestLanguages::init()
{
    m_home = std::make_unique<test::ScopedHome>();
}

void TestLanguages::cleanup()
{
    // Not every test installs the pseudo-language. It is taken out of the application before it is
    // destroyed, and the home goes last, once the events of the language change have run.
    if (m_pseudo)
        QCoreApplication::removeTranslator(m_pseudo.get());
    m_pseudo.reset();
    translations::apply(u"en"_s);
    QApplication::processEvents();
    m_home.reset();
}

void TestLanguages::pseudo_language_in_every_state()
{
    // Installed before the window is built, so its texts are marked from the first one on.
    use_pseudo_language();
    Window w;
    DownloaderApp &app = *w.app;
    check_state(w, "at start");
    app.download_type_var.set(u"video"_s);
    // Setting the value is one step and bringing the cards in line with it another; the state is
    // looked at after both.
    app.update_audio_ui();
    check_state(w, "the video card");

    // Boxes before any job: no link, no clipboard text, no format to download.
    app.start_analyze();
    app.start_download();
    w.services.clipboard = std::nullopt;
    app.paste_and_download();
    w.services.clipboard = u"  "_s;
    app.paste_and_download();
    // Four calls, four boxes: analyzing and downloading without a link, then pasting with no
    // clipboard text and with blanks only.
    QCOMPARE(w.services.boxes.size(), 4);
    check_boxes(w.services);

    // Analysed, a track ticked that MP3 cannot hold: the note beside the choice.
    w.script.description = video_with_subtitles();
    QVERIFY(w.analyze(u"http://127.0.0.1:1/clip"_s));
    app.download_type_var.set(u"audio"_s);
    app.update_audio_ui();
    app.subtitle_choice->toggle(0);
    QVERIFY(app.subtitles_note->isVisibleTo(w.root.get()));
    check_state(w, "analysed, subtitles beside the file");

    // A job that runs until cancelled, then is: each of its states.
    w.script.runs_until_cancelled = w.script.opened + 1;
    // A link other than the analysed one, so that the download has to begin with an analysis and
    // the state checked below comes up.
    app.url_var.set(u"http://127.0.0.1:1/other"_s);
    app.start_download();
    check_state(w, "analysing before a download");
    app.cancel_job();
    // Has to be looked at before settle(), which waits until the cancelled job is over.
    check_state(w, "cancelling");
    QVERIFY(w.settle());
    check_state(w, "cancelled");
    app.start_update(); // no network: only its first state is looked at, then it is cancelled
    check_state(w, "checking for an update");
    app.cancel_job();
    QVERIFY(w.settle());
}

void TestLanguages::pseudo_language_in_a_playlist_and_a_failure()
{
    use_pseudo_language();
    Window w;
    DownloaderApp &app = *w.app;
    const QString watch_in_list = u"https://www.youtube.com/watch?v=vid00000002&list=PLkestrowFixture01&index=2"_s;
    // The link names both a video and its list, so two answers are laid ready: the video first,
    // then the list.
    w.script.descriptions = {video_with_subtitles(), json_file(u"/records/youtube-flat-playlist.json"_s)};
    QVERIFY(w.analyze(watch_in_list));
    QVERIFY(app.playlist_panel->isVisibleTo(w.root.get()));
    check_state(w, "a video of a list");
    // Row 1 of the box is the whole list; the state before it, a single video of the list, is the
    // other choice.
    app.playlist_panel->scope_combo->setCurrentIndex(1);
    check_state(w, "the whole list, as audio");
    app.download_type_var.set(u"video"_s);
    app.update_audio_ui();
    check_state(w, "the whole list, as video");
    // The failed item is set on the panel directly, so the state comes up without a download that
    // fails.
    app.playlist_panel->set_failed({2});
    check_state(w, "items failed");

    // The report is made from a line of engine output by the program's own reader, so the bar
    // shows the text and remedy a real failure of this kind would get.
    FailureReader reader;
    reader.take_line(u"ERROR: [youtube] x: Sign in to confirm you\u2019re not a bot."_s);
    const FailureReport report = reader.report();
    w.script.descriptions.clear();
    // The report is copied into the function, which the script keeps and runs during the job; the
    // exception then ends that job as a failed one.
    w.script.during = [report] { throw JobFailure(report); };
    QVERIFY(w.analyze(u"https://www.youtube.com/watch?v=vid00000003"_s));
    QVERIFY(app.failure_bar->isVisibleTo(w.root.get()));
    check_state(w, "a failure with its remedy");
    check_boxes(w.services);
}

void TestLanguages::language_change_takes_effect_at_once()
{
    Window w;
    DownloaderApp &app = *w.app;
    app.download_type_var.set(u"video"_s);
    app.update_audio_ui();
    app.url_var.set(u"https://example.invalid/typed"_s);
    QCOMPARE(app.language_combo->itemText(0), u"System"_s);
    QCOMPARE(app.language_combo->findData(u"de"_s), app.language_combo->findText(u"Deutsch"_s));
    QCOMPARE(app.analyze_button->text(), u"Analyze"_s);

    // Now the window is already open: the texts have to change in place, the items of its boxes
    // included.
    use_pseudo_language();
    QVERIFY(marked(app.analyze_button->text()));
    QVERIFY(marked(app.download_type_combo->currentText()));
    QVERIFY(marked(app.audio_bitrate_combo->itemText(0)));
    // What the user chose and typed stays, whatever language shows it.
    QCOMPARE(app.download_type_var.value(), u"video"_s);
    // Giving a box new item texts could move its choice. The value above and the card still
    // showing prove that it did not.
    QVERIFY(!app.video_frame->isHidden());
    QCOMPARE(app.url_var.get(), u"https://example.invalid/typed"_s);

    // Taking a translator out is a language change too, and the source texts come back. cleanup()
    // removes it once more, which does nothing by then.
    QCoreApplication::removeTranslator(m_pseudo.get());
    QApplication::processEvents();
    QCOMPARE(app.analyze_button->text(), u"Analyze"_s);
    QCOMPARE(app.download_type_combo->currentText(), u"Video"_s);

    // Chosen in the window: remembered beside the folder, which stays as it was.
    const QString folder = AppSettings::load().saved_path.value_or(QString());
    app.language_combo->setCurrentIndex(app.language_combo->findData(u"ja"_s));
    // Qt emits activated() for a choice made by the user and not for setCurrentIndex(), so the
    // test emits it itself to have the language saved.
    Q_EMIT app.language_combo->activated(app.language_combo->currentIndex());
    QCOMPARE(AppSettings::load().language, std::optional(u"ja"_s));
    QCOMPARE(AppSettings::load().saved_path.value_or(QString()), folder);
    Q_EMIT app.language_combo->activated(0);
    // "System" is saved as no language at all, not as the code of the language in use.
    QCOMPARE(AppSettings::load().language, std::nullopt);
}

void TestLanguages::right_to_left_keeps_links_and_folders_left_to_right()
{
    Window w;
    DownloaderApp &app = *w.app;
    translations::apply(u"ar"_s);
    QApplication::processEvents();
    QCOMPARE(w.root->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(app.download_button->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(app.url_entry->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(app.saved_path_entry->layoutDirection(), Qt::LeftToRight);
    // The row reads from the right: Download stands right of Paste & Download.
    QVERIFY(app.download_button->x() > app.paste_download_button->x());
    translations::apply(u"de"_s);
    QApplication::processEvents();
    // The direction has to come back as well, not just be set once.
    QCOMPARE(w.root->layoutDirection(), Qt::LeftToRight);
}

void TestLanguages::german_window_keeps_the_choices_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("choice"); // the row picked in the last box: Bitrate, or Quality
    QTest::addColumn<QString>("format");
    // Empty where no conversion is expected, and the test then skips its checks of the
    // postprocessors.
    QTest::addColumn<std::optional<QString>>("quality");
    // "Automatisch" is the source's 200 kbit/s, to 192; "Beste Qualität" the highest video.
    QTest::newRow("audio, automatic bitrate") << u"audio"_s << 0 << u"bestaudio/best"_s << std::optional(u"192"_s);
    QTest::newRow("video, best quality") << u"video"_s << 0 << u"bestvideo[ext=mp4][height=1440]+bestaudio"_s
                                         << std::optional<QString>();
}

void TestLanguages::german_window_keeps_the_choices()
{
    QFETCH(QString, type);
    QFETCH(int, choice);
    QFETCH(QString, format);
    QFETCH(std::optional<QString>, quality);
    // apply() returns the language it settled on, so this also shows that the German texts were
    // found. It runs before the window is built.
    QCOMPARE(translations::apply(u"de"_s), u"de"_s);
    Window w;
    DownloaderApp &app = *w.app;
    QCOMPARE(app.download_button->text(), u"Herunterladen"_s); // the window is German
    w.script.description = QJsonDocument::fromJson(R"({"title":"Clip","duration":62,"formats":[
        {"format_id":"a1","ext":"m4a","acodec":"mp4a","vcodec":"none","abr":200},
        {"format_id":"v720","ext":"mp4","vcodec":"avc1","acodec":"none","height":720,"fps":30,"tbr":800},
        {"format_id":"v1080","ext":"mp4","vcodec":"avc1","acodec":"none","height":1080,"fps":30,"tbr":2000},
        {"format_id":"v1440","ext":"mp4","vcodec":"avc1","acodec":"none","height":1440,"fps":30,"tbr":4000}]})")
                               .object();
    // The download itself is scripted: its one event says that it finished and names this file,
    // which therefore has to exist beforehand.
    const QString made = w.sandbox.root() + u"/made.mp3"_s;
    test::write_file(made, "whole");
    w.script.events = {ProgressEvent{u"finished"_s, {}, {}, {}, {}, {}, made, {}}};
    QVERIFY(w.analyze(u"http://127.0.0.1:1/clip"_s));
    // Picked as a user picks: the item in the box's list, by its German text.
    const auto pick = [](QComboBox *combo, int row) {
        combo->showPopup();
        // The list is a window of its own. It has to be on the screen before the click, and the
        // place clicked is counted in the list's viewport.
        QAbstractItemView *list = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(combo->model()->index(row, 0)).center());
        // The list closes when an item is taken, so one still open means that the click missed.
        QVERIFY(!list->isVisible());
    };
    // The other type is picked first, so the wanted one is a real change even when it was already
    // set: for audio the box goes to video and back.
    pick(app.download_type_combo, app.download_type_combo->findData(type == u"audio"_s ? u"video"_s : u"audio"_s));
    pick(app.download_type_combo, app.download_type_combo->findData(type));
    if (type == u"audio"_s) {
        QVERIFY(app.audio_frame->isVisibleTo(w.root.get()));
        pick(app.audio_format_combo, app.audio_format_combo->findData(u"mp3"_s));
        pick(app.audio_bitrate_combo, choice);
        // The German text proves that the box was showing translated items when its row was
        // picked.
        QCOMPARE(app.audio_bitrate_combo->currentText(), u"Automatisch"_s);
    } else {
        QVERIFY(app.video_frame->isVisibleTo(w.root.get()));
        pick(app.video_quality_combo, choice);
        QCOMPARE(app.video_quality_combo->currentText(), u"Beste Qualität"_s);
    }
    QTest::mouseClick(app.download_button, Qt::LeftButton);
    QVERIFY(w.settle());
    // One opening for the analysis and one for the download, which uses the formats already found
    // and does not analyse again.
    QCOMPARE(w.script.opened, 2);
    QCOMPARE(w.script.opened_with->format, std::optional(format));
    if (quality) {
        // front() must not be called on an empty list, so this check comes before the two that
        // read it.
        QVERIFY(!w.script.opened_with->postprocessors.empty());
        QCOMPARE(w.script.opened_with->postprocessors.front().preferredcodec, u"mp3"_s);
        QCOMPARE(w.script.opened_with->postprocessors.front().preferredquality, quality);
    }
}

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
