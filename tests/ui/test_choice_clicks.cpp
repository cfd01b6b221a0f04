// The choice boxes under real mouse and keyboard input (xdotool under Xvfb): a press and
// release on the text part opens the list and leaves it open until an item is picked.
#include "support/TestSupport.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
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

} // namespace

class TestChoiceClicks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void click_on_text_opens_and_stays_open_data();
    void click_on_text_opens_and_stays_open();
    void keyboard_still_works();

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
    QTest::qWait(200);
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
    QComboBox *combo = box == u"download_type"_s   ? m_app->download_type_combo
                       : box == u"audio_format"_s  ? m_app->audio_format_combo
                       : box == u"audio_bitrate"_s ? m_app->audio_bitrate_combo
                       : box == u"video_format"_s  ? m_app->video_format_combo
                                                   : m_app->video_quality_combo;
    if (combo->count() == 0) // the Format list as an analysis leaves it
        combo->addItems({u"1080p \u2022 MP4 \u2022 30fps"_s, u"720p \u2022 MP4 \u2022 30fps"_s});
    QTest::qWait(100);
    QVERIFY(combo->isVisible());
    // The middle of the text part, well away from the arrow.
    QLineEdit *text = combo->lineEdit();
    const QPoint at = text->mapToGlobal(QPoint(text->width() / 3, text->height() / 2));
    xdotool({u"mousemove"_s, point(at.x()), point(at.y()), u"mousedown"_s, u"1"_s});
    QTest::qWait(120);
    xdotool({u"mouseup"_s, u"1"_s});
    QTest::qWait(400); // as long as a person looks before choosing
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
    QTest::qWait(100);
    QTRY_VERIFY(combo->hasFocus());
    xdotool({u"key"_s, u"Down"_s});
    QTRY_COMPARE(combo->currentIndex(), 1);
    xdotool({u"key"_s, u"alt+Down"_s});
    QTRY_VERIFY(combo->view()->isVisible());
    xdotool({u"key"_s, u"Down"_s, u"Return"_s});
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentIndex(), 2);
}

QTEST_MAIN(TestChoiceClicks)
#include "test_choice_clicks.moc"
