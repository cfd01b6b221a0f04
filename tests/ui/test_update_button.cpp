// Update yt-dlp through the real window, from fake releases served on 127.0.0.1.
#include "common/ChildProcess.h"
#include "common/Paths.h"
#include "support/TestSupport.h"
#include "ui/DownloaderApp.h"
#include "ui/FakeServices.h"
#include "update/EngineStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

// The three presses build on each other: the first installs 2030.01.15, the second finds nothing
// newer, and the third is cancelled and must leave that version in place.
class TestUpdateButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void update_then_up_to_date_then_cancel()
    {
        KESTROW_SKIP_WITHOUT_REAL_ENGINE(); // its releases are made of the real engine's module
        test::TestSigningKey key;
        QVERIFY(key.valid());
        test::ReleaseServer server;
        QVERIFY(server.started());
        test::Sandbox sandbox(true);
        test::FakeServicesState services;
        auto root = std::make_unique<QWidget>();
        // The key given to the app's source is also passed to each publish() call, so app and
        // releases agree on it.
        auto *app
            = new DownloaderApp(root.get(), std::make_unique<test::FakeServices>(services), key.source_for(server));
        QPushButton *button = app->update_button;

        // At the right end of the job row, after the stretch.
        auto *row = qobject_cast<QHBoxLayout *>(button->parentWidget()->layout());
        QVERIFY(row);
        QCOMPARE(row->itemAt(row->count() - 1)->widget(), button);
        QVERIFY(row->itemAt(row->count() - 2)->spacerItem());
        QCOMPARE(button->text(), u"Update yt-dlp"_s);
        QCOMPARE(button->accessibleName(), u"Update yt-dlp"_s);
        QVERIFY(button->isEnabled());

        // Reads the whole log afresh on each call and drops empty lines, so the last item is the
        // newest message.
        auto log = [&] { return app->log_text->toPlainText().split(u'\n', Qt::SkipEmptyParts); };
        // True if the click alone has already switched the buttons: no second update can start,
        // downloads stay possible and the update can be cancelled.
        auto press = [&] {
            QTest::mouseClick(button, Qt::LeftButton);
            return !button->isEnabled() && app->download_button->isEnabled() && app->cancel_button->isEnabled();
        };
        // The button coming back marks the end of a run, whether it updated, found nothing or was
        // cancelled.
        auto settle = [&] { return QTest::qWaitFor([&] { return button->isEnabled(); }, 120000); };

        const QString marker = sandbox.root() + u"/ran"_s;
        QVERIFY(server.publish(u"2030.01.15"_s, u"good"_s, &key, marker));
        QVERIFY(press());
        QCOMPARE(app->progress_label->text(), u"Checking for a newer yt-dlp..."_s);
        QVERIFY(settle());
        // On an empty log this asks for index -1, for which value() returns an empty string, so
        // polling can begin before the first line arrives.
        QTRY_COMPARE(log().value(log().size() - 1), u"yt-dlp updated to 2030.01.15."_s);
        QCOMPARE(log().size(), 1);
        // Both filters must match the same console line, so each name has to be part of a fetched
        // address.
        for (const QString &name : {u"latest"_s, u"SHA2-256SUMS"_s, u"SHA2-256SUMS.sig"_s, u"2030.01.15/yt-dlp"_s})
            QVERIFY2(!sandbox.console().filter(u"Fetching http://127.0.0.1"_s).filter(name).isEmpty(),
                     qPrintable(name));

        QVERIFY(press());
        QVERIFY(settle());
        QTRY_COMPARE(log().value(log().size() - 1), u"yt-dlp is up to date (2030.01.15)."_s);

        QVERIFY(server.publish(u"2030.02.01"_s, u"good"_s, &key, marker));
        // Slows the program file of this release so that the cancel lands in the middle of its
        // download.
        server.set_mode(u"2030.02.01"_s, u"yt-dlp"_s, u"slow"_s);
        QVERIFY(press());
        // Clicking before this text appears could cancel the check for a version instead of the
        // download.
        QTRY_VERIFY_WITH_TIMEOUT(app->progress_label->text().startsWith(u"Downloading yt-dlp 2030.02.01... "_s), 30000);
        QTest::mouseClick(app->cancel_button, Qt::LeftButton);
        QVERIFY(settle());
        QTRY_COMPARE(log().value(log().size() - 1), u"Cancelled."_s);
        QCOMPARE(app->progress_label->text(), u"Cancelled"_s);
        // A new store on the user's data folder shows what is installed, independent of what the
        // window says.
        QCOMPARE(EngineStore(user_data_folder()).current()->version, u"2030.01.15"_s);
    }
};

QTEST_MAIN(TestUpdateButton)
#include "test_update_button.moc"
