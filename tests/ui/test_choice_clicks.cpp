// The window under real mouse and keyboard input (xdotool under Xvfb): a press and release
// on the text part of a choice box opens the list and leaves it open until an item is
// picked; a click on Cancel stops a running job.
#include "support/ScriptedEngine.h"
#include "support/TestSupport.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

void xdotool(const QStringList &arguments)
{
    QCOMPARE(QProcess::execute(u"xdotool"_s, arguments), 0);
}

QString point(int value)
{
    return QString::number(value);
}

// Counts the mouse releases the program has received, to wait for one rather than for a time.
class ReleaseCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++count;
        return false;
    }
};

} // namespace

class TestChoiceClicks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void click_on_text_opens_and_stays_open_data();
    void click_on_text_opens_and_stays_open();
    void keyboard_still_works();
    void click_on_cancel_stops_the_job();

private:
    test::ScopedHome m_home;
    test::FakeServicesState m_services;
    std::unique_ptr<QWidget> m_root;
    DownloaderApp *m_app = nullptr;
};

void TestChoiceClicks::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("needs a real X display (run under with_xvfb.sh)");
    m_root = std::make_unique<QWidget>();
    m_app = new DownloaderApp(m_root.get(), std::make_unique<test::FakeServices>(m_services));
    m_root->move(0, 0);
    m_root->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_root.get()));
    m_root->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_root.get()));
}

void TestChoiceClicks::click_on_text_opens_and_stays_open_data()
{
    QTest::addColumn<QString>("type"); // the Download Type that shows the box
    QTest::addColumn<QString>("box");
    QTest::newRow("Download Type") << u"Audio"_s << u"download_type"_s;
    QTest::newRow("Output") << u"Audio"_s << u"audio_format"_s;
    QTest::newRow("Bitrate") << u"Audio"_s << u"audio_bitrate"_s;
    QTest::newRow("Quality") << u"Video"_s << u"video_quality"_s;
    QTest::newRow("Format") << u"Video"_s << u"video_format"_s;
}

void TestChoiceClicks::click_on_text_opens_and_stays_open()
{
    QFETCH(QString, type);
    QFETCH(QString, box);
    m_app->download_type_var.set(type);
    m_app->update_audio_ui();
    QComboBox *combo = box == u"download_type"_s ? m_app->download_type_combo
        : box == u"audio_format"_s               ? m_app->audio_format_combo
        : box == u"audio_bitrate"_s              ? m_app->audio_bitrate_combo
        : box == u"video_format"_s               ? m_app->video_format_combo
                                                 : m_app->video_quality_combo;
    if (combo->count() == 0) // the Format list as an analysis leaves it
        combo->addItems({u"1080p \u2022 MP4 \u2022 30fps"_s, u"720p \u2022 MP4 \u2022 30fps"_s});
    QTRY_VERIFY(combo->isVisible());
    // The middle of the text part, well away from the arrow.
    QLineEdit *text = combo->lineEdit();
    const QPoint at = text->mapToGlobal(QPoint(text->width() / 3, text->height() / 2));
    ReleaseCounter releases;
    qApp->installEventFilter(&releases);
    // Qt closes a list whose button is held longer than a double click and then released; a
    // busy machine must not turn this click into such a hold.
    const int double_click = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(3600000);
    xdotool({u"mousemove"_s, point(at.x()), point(at.y()), u"mousedown"_s, u"1"_s});
    QTRY_VERIFY(combo->view()->isVisible());
    xdotool({u"mouseup"_s, u"1"_s});
    QTRY_VERIFY(releases.count > 0); // the release has reached the program and been handled
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&releases);
    QApplication::setDoubleClickInterval(double_click);
    QVERIFY2(combo->view()->isVisible(), "the list closed as the button was released");

    // A click on another item picks it and closes the list.
    const int pick = combo->currentIndex() == 0 ? 1 : 0;
    const QString wanted = combo->itemText(pick);
    const QRect item = combo->view()->visualRect(combo->model()->index(pick, 0));
    const QPoint on = combo->view()->viewport()->mapToGlobal(item.center());
    xdotool({u"mousemove"_s, point(on.x()), point(on.y()), u"click"_s, u"1"_s});
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), wanted);

    // Clicking elsewhere closes an open list without changing the choice.
    xdotool({u"mousemove"_s, point(at.x()), point(at.y()), u"click"_s, u"1"_s});
    QTRY_VERIFY(combo->view()->isVisible());
    const QPoint away = m_app->log_text->mapToGlobal(QPoint(20, 20));
    xdotool({u"mousemove"_s, point(away.x()), point(away.y()), u"click"_s, u"1"_s});
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), wanted);
}

void TestChoiceClicks::keyboard_still_works()
{
    m_app->download_type_var.set(u"Audio"_s);
    m_app->update_audio_ui();
    QComboBox *combo = m_app->audio_format_combo;
    combo->setCurrentIndex(0);
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    xdotool({u"key"_s, u"Down"_s});
    QTRY_COMPARE(combo->currentIndex(), 1);
    xdotool({u"key"_s, u"alt+Down"_s});
    QTRY_VERIFY(combo->view()->isVisible());
    xdotool({u"key"_s, u"Down"_s, u"Return"_s});
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentIndex(), 2);
}

void TestChoiceClicks::click_on_cancel_stops_the_job()
{
    test::Sandbox sandbox;
    test::EngineScript script;
    script.runs_until_cancelled = 1;
    script.install();
    // The scripted engine stands for an installed one: no job goes to get one.
    test::write_file(test::program_file(sandbox.root() + u"/bin/yt-dlp"_s), "scripted");
    m_app->url_var.set(u"https://www.youtube.com/watch?v=abc"_s);
    m_app->start_analyze();
    QTRY_COMPARE(script.opened, 1);
    QTRY_VERIFY(m_app->cancel_button->isEnabled());
    const QPoint at = m_app->cancel_button->mapToGlobal(m_app->cancel_button->rect().center());
    xdotool({u"mousemove"_s, point(at.x()), point(at.y()), u"click"_s, u"1"_s});
    QTRY_COMPARE(m_app->progress_label->text(), u"Cancelled"_s);
    QTRY_VERIFY(m_app->analyze_button->isEnabled());
    QVERIFY(!m_app->cancel_button->isEnabled());
    QVERIFY(m_services.boxes.isEmpty());
}

QTEST_MAIN(TestChoiceClicks)
#include "test_choice_clicks.moc"
