#include "common/Error.h"
#include "settings/AppSettings.h"
#include "support/TestSupport.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"
#include "ui/Styles.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <thread>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString SETTINGS = u"/Library/Application Support/Vantreel/settings.json"_s;

// One window with a throw-away HOME.
struct Window
{
    test::ScopedHome home;
    test::FakeServicesState services;
    std::unique_ptr<QWidget> root;
    DownloaderApp *app = nullptr;

    explicit Window(const QByteArray &settings = {})
    {
        if (!settings.isNull())
            test::write_file(home.path() + SETTINGS, settings);
        root = std::make_unique<QWidget>();
        app = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services));
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
    }
    QString saved() const { return QString::fromUtf8(test::read_file(home.path() + SETTINGS)); }
};

int top_in_root(QWidget *widget, QWidget *root)
{
    return widget->mapTo(root, QPoint(0, 0)).y();
}

// A dark desktop theme's palette, as Breeze Dark gives it.
QPalette dark_palette()
{
    QPalette dark;
    const struct
    {
        QPalette::ColorRole role;
        QRgb rgb;
    } colours[] = {
        {QPalette::Window, 0x202326},         {QPalette::WindowText, 0xfcfcfc}, {QPalette::Base, 0x141618},
        {QPalette::AlternateBase, 0x1d1f22},  {QPalette::Text, 0xfcfcfc},       {QPalette::Button, 0x292c30},
        {QPalette::ButtonText, 0xfcfcfc},     {QPalette::Highlight, 0x3daee9},  {QPalette::HighlightedText, 0xfcfcfc},
        {QPalette::Light, 0x404347},          {QPalette::Mid, 0x2b2e31},        {QPalette::Dark, 0x111213},
        {QPalette::PlaceholderText, 0x8f9294}};
    for (const auto &c : colours)
        dark.setColor(c.role, QColor(c.rgb));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e7173));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e7173));
    return dark;
}

// The text drawn in an area of a picture of the window and what it stands on: the area's
// commonest colour is its background, its ink the pixel that stands out from that the most.
std::pair<QColor, QColor> text_and_background(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    QRgb ink = background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (styles::contrast_ratio(QColor(it.key()), QColor(background))
            > styles::contrast_ratio(QColor(ink), QColor(background)))
            ink = it.key();
    return {QColor(ink), QColor(background)};
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void start_state();
    void every_control_has_an_accessible_name();
    void every_text_stands_out_from_its_background_data();
    void every_text_stands_out_from_its_background();
    void fields_are_read_with_their_labels();
    void cards_switch_in_place();
    void size_limits();
    void lines_logged_from_a_worker_arrive_in_order();
    void click_in_url_field_selects_all();
    void click_anywhere_opens_a_choice_box();
    void folder_field_rules_data();
    void folder_field_rules();
    void browse_mapping_data();
    void browse_mapping();
    void bad_settings_start_with_the_default();
    void two_windows_each_save_only_their_change();
    void settings_folder_that_cannot_be_made_stops_start_up();
    void boxes_show_outside_text_as_it_is();
    void fields_draw_their_text();
};

void TestWindow::start_state()
{
    Window w(R"({"saved_path": "~/Media"})");
    DownloaderApp &app = *w.app;
    QCOMPARE(w.root->windowTitle(), u"Kestrow v1.0.0 (2026-09-20) - Dorvel"_s);
    QCOMPARE(w.root->size(), QSize(720, 600));
    QCOMPARE(app.saved_path_var.get(), u"~/Media"_s);
    QCOMPARE(app.download_type_var.get(), u"Audio"_s);
    QCOMPARE(app.video_quality_var.get(), u"Max 1080p"_s);
    QCOMPARE(app.audio_format_var.get(), u"MP3"_s);
    QCOMPARE(app.audio_bitrate_var.get(), u"Auto"_s);
    QCOMPARE(app.video_format_var.get(), QString());
    QCOMPARE(app.video_format_combo->count(), 0);
    QCOMPARE(app.url_var.get(), QString());
    QCOMPARE(app.progress_value(), 0.0);
    QCOMPARE(app.progress_label->text(), u"0%"_s);
    QVERIFY(app.log_text->toPlainText().isEmpty());
    QVERIFY(app.audio_frame->isVisible());
    QVERIFY(!app.video_frame->isVisible());
    // The Audio card sits between the type row and the buttons.
    QVERIFY(top_in_root(app.audio_frame, w.root.get())
            > top_in_root(app.download_type_combo, w.root.get()) + app.download_type_combo->height());
    QVERIFY(top_in_root(app.audio_frame, w.root.get()) + app.audio_frame->height()
            < top_in_root(app.download_button, w.root.get()));
    for (QPushButton *button : {app.analyze_button, app.download_button, app.paste_download_button, app.browse_button})
        QVERIFY(button->isEnabled());
    QCOMPARE(app.download_button->size(), QSize(120, 36));
    QCOMPARE(app.paste_download_button->size(), QSize(150, 36));
    QCOMPARE(app.analyze_button->size(), QSize(100, 32));
    QCOMPARE(app.url_entry->height(), 32);
    QCOMPARE(app.progress->height(), 12);
    // The log fills the rest of the window.
    QVERIFY(app.log_text->height() > 100);
    QVERIFY(app.log_text->isEnabled());
}

void TestWindow::every_control_has_an_accessible_name()
{
    Window w;
    for (QWidget *widget : w.root->findChildren<QWidget *>()) {
        if (qobject_cast<QPushButton *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QProgressBar *>(widget) || qobject_cast<QPlainTextEdit *>(widget)
            || qobject_cast<QLineEdit *>(widget))
            QVERIFY2(!widget->accessibleName().isEmpty(), widget->metaObject()->className());
    }
    QCOMPARE(w.app->paste_download_button->accessibleName(), u"Paste & Download"_s);
}

void TestWindow::every_text_stands_out_from_its_background_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

// Measured on a picture of the window, as the user sees it: every fill comes from the same
// palette as the text on it.
void TestWindow::every_text_stands_out_from_its_background()
{
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    if (dark)
        QApplication::setPalette(dark_palette());
    Window w;
    w.app->url_var.set(u"https://www.youtube.com/watch?v=abc"_s);
    w.app->saved_path_var.set(u"~/Downloads/Kestrow"_s);
    w.app->log(u"Analyzing URL: https://www.youtube.com/watch?v=abc"_s);
    QTRY_VERIFY(!w.app->log_text->toPlainText().isEmpty());
    auto measure = [&](QWidget *card) {
        // The video card first, then the audio card in its place.
        w.app->download_type_var.set(card == w.app->video_frame ? u"Video"_s : u"Audio"_s);
        QCoreApplication::processEvents();
        const QImage picture = w.root->grab().toImage();
        const qreal scale = picture.devicePixelRatio();
        QStringList faults;
        auto check = [&](QWidget *widget, QRect area, const QString &name) {
            area = QRect(widget->mapTo(w.root.get(), area.topLeft()) * scale, area.size() * scale);
            const auto [ink, background] = text_and_background(picture, area);
            const double ratio = styles::contrast_ratio(ink, background);
            if (ratio < styles::MIN_CONTRAST)
                faults << u"%1: %2 on %3, %4:1"_s.arg(name, ink.name(), background.name()).arg(ratio, 0, 'f', 2);
        };
        for (QLabel *label : w.root->findChildren<QLabel *>())
            if (label->isVisible())
                check(label, label->contentsRect(), u"label \"%1\""_s.arg(label->text()));
        for (QLineEdit *entry : {w.app->url_entry, w.app->saved_path_entry})
            check(entry, entry->rect().adjusted(3, 3, -3, -3), entry->accessibleName());
        for (QComboBox *combo : w.root->findChildren<QComboBox *>())
            if (combo->isVisible() && combo->isEnabled() && !combo->currentText().isEmpty())
                check(combo->lineEdit(), combo->lineEdit()->rect(), combo->accessibleName());
        for (QPushButton *button : w.root->findChildren<QPushButton *>())
            if (button->isVisible() && button->isEnabled()) // a closed dialog's are not in the picture
                check(button, button->rect().adjusted(4, 4, -4, -4), button->accessibleName());
        QWidget *log = w.app->log_text->viewport();
        check(log, QRect(0, 0, log->width(), 24), u"log"_s);
        return faults;
    };
    for (QWidget *card : {static_cast<QWidget *>(w.app->video_frame), static_cast<QWidget *>(w.app->audio_frame)}) {
        const QStringList faults = measure(card);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }
}

void TestWindow::fields_are_read_with_their_labels()
{
    // What a screen reader says on reaching a field: the label that names it, then its value.
    Window w;
    auto spoken = [](QWidget *field) {
        QAccessibleInterface *self = QAccessible::queryAccessibleInterface(field);
        const auto labels = self->relations(QAccessible::Label); // the others that label this one
        return labels.isEmpty()
            ? QString()
            : labels.first().first->text(QAccessible::Name) + u" "_s + self->text(QAccessible::Value);
    };
    w.app->audio_format_var.set(u"MP3"_s);
    w.app->url_var.set(u"https://youtu.be/x"_s);
    QCOMPARE(spoken(w.app->audio_format_combo), u"Output: MP3"_s);
    QCOMPARE(spoken(w.app->audio_bitrate_combo), u"Bitrate: Auto"_s);
    w.app->download_type_var.set(u"Video"_s);
    w.app->video_quality_var.set(u"Max 1080p"_s);
    QCOMPARE(spoken(w.app->download_type_combo), u"Download Type: Video"_s);
    QCOMPARE(spoken(w.app->video_quality_combo), u"Quality: Max 1080p"_s);
    QCOMPARE(spoken(w.app->video_format_combo), u"Format: "_s);
    QCOMPARE(spoken(w.app->url_entry), u"Video URL (Private URLs not supported) https://youtu.be/x"_s);
    QVERIFY(spoken(w.app->saved_path_entry).startsWith(u"Saved path "_s));
}

void TestWindow::cards_switch_in_place()
{
    Window w;
    DownloaderApp &app = *w.app;
    const int audio_top = top_in_root(app.audio_frame, w.root.get());
    app.download_type_combo->setCurrentIndex(0);
    Q_EMIT app.download_type_combo->textActivated(u"Video"_s);
    QTRY_VERIFY(app.video_frame->isVisible());
    QVERIFY(!app.audio_frame->isVisible());
    QCOMPARE(top_in_root(app.video_frame, w.root.get()), audio_top);
    app.download_type_combo->setCurrentIndex(1);
    Q_EMIT app.download_type_combo->textActivated(u"Audio"_s);
    QTRY_VERIFY(app.audio_frame->isVisible());
    QVERIFY(!app.video_frame->isVisible());
    QCOMPARE(top_in_root(app.audio_frame, w.root.get()), audio_top);
}

void TestWindow::size_limits()
{
    Window w;
    QCOMPARE(w.root->minimumSize(), QSize(650, 560));
    QCOMPARE(w.root->maximumSize(), QSize(1200, 900));
    w.root->resize(300, 200);
    QCOMPARE(w.root->size(), QSize(650, 560));
    w.root->resize(2000, 2000);
    QCOMPARE(w.root->size(), QSize(1200, 900));
}

void TestWindow::lines_logged_from_a_worker_arrive_in_order()
{
    Window w;
    QStringList expected;
    for (int i = 0; i < 2000; ++i)
        expected << u"line %1"_s.arg(i);
    std::thread worker([&] {
        for (const QString &line : expected)
            w.app->log(line);
    });
    worker.join();
    QTRY_COMPARE(w.app->log_text->toPlainText(), expected.join(u"\n"_s));
    QScrollBar *bar = w.app->log_text->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->maximum() > 0);
}

void TestWindow::click_in_url_field_selects_all()
{
    Window w;
    w.app->url_var.set(u"https://youtu.be/abc"_s);
    QTest::mouseClick(w.app->url_entry, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(w.app->url_entry->selectedText(), u"https://youtu.be/abc"_s);
}

void TestWindow::click_anywhere_opens_a_choice_box()
{
    Window w;
    QComboBox *combo = w.app->audio_bitrate_combo;
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(combo->view()->isVisible());
    combo->hidePopup();
    // The user can only pick; the text cannot be typed over.
    QVERIFY(combo->lineEdit()->isReadOnly());
}

void TestWindow::folder_field_rules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("with_return");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("saved");
    QTest::newRow("empty, Return") << "" << true << u"~/Downloads"_s << u"~/Downloads"_s;
    QTest::newRow("blank, focus out") << "   " << false << u"~/Downloads"_s << u"~/Downloads"_s;
    QTest::newRow("spaces around, focus out") << "  /data/x  " << false << u"  /data/x  "_s << u"/data/x"_s;
    QTest::newRow("non-ascii, Return") << u"~/Música"_s << true << u"~/Música"_s << u"~/Música"_s;
}

void TestWindow::folder_field_rules()
{
    QFETCH(QString, typed);
    QFETCH(bool, with_return);
    Window w;
    DownloaderApp &app = *w.app;
    app.saved_path_entry->setFocus();
    QTRY_VERIFY(app.saved_path_entry->hasFocus());
    app.saved_path_var.set(typed);
    if (with_return)
        QTest::keyClick(app.saved_path_entry, Qt::Key_Return);
    else
        app.url_entry->setFocus();
    QFETCH(QString, field);
    QFETCH(QString, saved);
    QTRY_COMPARE(app.saved_path_var.get(), field);
    QCOMPARE(w.saved(), QString::fromUtf8(AppSettings::serialize(saved)));
}

void TestWindow::browse_mapping_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("answer"); // "HOME" stands for the home folder; empty: cancel
    QTest::addColumn<QString>("start"); // where the chooser opens
    QTest::addColumn<QString>("result");
    QTest::newRow("home itself") << u"~/Downloads"_s << u"HOME"_s << u"HOME"_s << u"~"_s;
    QTest::newRow("inside home") << u"~"_s << u"HOME/Music/Clips"_s << u"HOME"_s << u"~/Music/Clips"_s;
    QTest::newRow("elsewhere") << u"~/missing/folder"_s << u"/srv/media"_s << u"HOME"_s << u"/srv/media"_s;
    QTest::newRow("home as a prefix only") << u""_s << u"HOME-other/x"_s << u"HOME"_s << u"HOME-other/x"_s;
    QTest::newRow("cancel") << u"~/Downloads"_s << u""_s << u"HOME"_s << u"~/Downloads"_s;
    QTest::newRow("existing folder") << u"  ~/Music "_s << u""_s << u"HOME/Music"_s << u"  ~/Music "_s;
}

void TestWindow::browse_mapping()
{
    QFETCH(QString, field);
    QFETCH(QString, answer);
    QFETCH(QString, start);
    QFETCH(QString, result);
    Window w;
    const QString home = home_folder();
    QDir().mkpath(home + u"/Music"_s);
    answer.replace(u"HOME"_s, home);
    start.replace(u"HOME"_s, home);
    result.replace(u"HOME"_s, home);
    w.app->saved_path_var.set(field);
    w.services.folder_answer = answer.isEmpty() ? std::nullopt : std::optional(answer);
    const QString before = w.saved();
    w.app->browse_saved_path();
    QCOMPARE(w.services.last_chooser_title, u"Select download folder"_s);
    QCOMPARE(w.services.last_start_dir, start);
    QCOMPARE(w.app->saved_path_var.get(), result);
    if (answer.isEmpty())
        QCOMPARE(w.saved(), before);
    else
        QCOMPARE(w.saved(), QString::fromUtf8(AppSettings::serialize(result)));
}

void TestWindow::bad_settings_start_with_the_default()
{
    // Which files the store rejects is its own table; the window shows what it loaded.
    Window w("[1,2]");
    QCOMPARE(w.app->saved_path_var.get(), u"~/Downloads"_s);
}

void TestWindow::two_windows_each_save_only_their_change()
{
    Window a(R"({"saved_path": "~/A", "later": 2.50})");
    // A second instance on the same settings file.
    auto root = std::make_unique<QWidget>();
    auto *b = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(a.services));
    b->saved_path_var.set(u"~/B"_s);
    b->save_saved_path();
    b->language_combo->setCurrentIndex(b->language_combo->findData(u"de"_s));
    Q_EMIT b->language_combo->activated(b->language_combo->currentIndex());
    // The first one commits its folder unchanged (a focus change, a download, its close).
    a.app->save_saved_path();
    QCOMPARE(a.saved(), uR"({"saved_path": "~/B", "later": 2.50, "language": "de"})"_s);
    a.app->saved_path_var.set(u"~/C"_s);
    a.app->save_saved_path();
    QCOMPARE(a.saved(), uR"({"saved_path": "~/C", "later": 2.50, "language": "de"})"_s);
    Q_EMIT b->language_combo->activated(0); // the system's language again, for the tests after
}

void TestWindow::settings_folder_that_cannot_be_made_stops_start_up()
{
    test::ScopedHome home;
    test::write_file(home.path() + u"/Library"_s, "not a folder");
    QWidget root;
    test::FakeServicesState state;
    QVERIFY_THROWS_EXCEPTION(Error, DownloaderApp(&root, std::make_unique<test::FakeServices>(state)));
}

void TestWindow::boxes_show_outside_text_as_it_is()
{
    // A link or an engine message full of markup, local images included, in the real boxes.
    const QString text = u"'<h1>Account suspended</h1><img src=\"/etc/x.png\">' is not a valid URL"_s;
    QWidget parent;
    std::unique_ptr<UiServices> services = UiServices::standard();
    for (const bool error : {false, true}) {
        std::optional<Qt::TextFormat> format;
        QString shown;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            format = box->textFormat();
            shown = box->text();
            box->accept();
        });
        if (error)
            services->show_error(&parent, u"Analyze failed"_s, text);
        else
            services->show_warning(&parent, u"Download"_s, text);
        QCOMPARE(format, std::optional(Qt::PlainText));
        QCOMPARE(shown, text);
    }
}

// Each field shows its text: a field drawn with it differs from the same field drawn empty in
// more than a few pixels (a font with no letters draws none).
void TestWindow::fields_draw_their_text()
{
    Window w;
    DownloaderApp &app = *w.app;
    app.download_type_combo->setCurrentIndex(0);
    for (QLineEdit *field : {app.url_entry, app.saved_path_entry, app.download_type_combo->lineEdit(),
                             app.video_quality_combo->lineEdit()}) {
        const QString text = field->text().isEmpty() ? u"https://example.invalid/watch?v=abc"_s : field->text();
        field->setText(QString());
        const QImage empty = field->grab().toImage();
        field->setText(text);
        const QImage drawn = field->grab().toImage();
        QCOMPARE(drawn.size(), empty.size());
        int changed = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                changed += drawn.pixel(x, y) != empty.pixel(x, y);
        QVERIFY2(changed > 20, qPrintable(field->accessibleName() + u": no text drawn for "_s + text));
    }
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
