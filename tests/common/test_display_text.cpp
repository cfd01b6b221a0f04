// Outside text in the log and on the console: no forged lines, no terminal escapes, no passwords.
#include "common/Console.h"
#include "common/DisplayText.h"

#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

class TestDisplayText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shown_data();
    void shown();
    void console_lines_whole();
};

void TestDisplayText::shown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << u"Title: Ä ☃ 50% off"_s << u"Title: Ä ☃ 50% off"_s;
    QTest::newRow("forged log line") << u"https://a.test/x\nDownload completed: /etc/passwd"_s
                                     << u"https://a.test/x\\nDownload completed: /etc/passwd"_s;
    QTest::newRow("terminal escape and bell") << u"a\x1b[2Jb\x07"_s << u"a\\x1b[2Jb\\x07"_s;
    QTest::newRow("carriage return, tab, DEL, C1") << u"a\rb\tc\x7f\u0085"_s << u"a\\rb\\tc\\x7f\\x85"_s;
    QTest::newRow("line separator") << u"a\u2028b"_s << u"a\\u2028b"_s;
    QTest::newRow("right-to-left override and isolates")
        << u"clip\u202Egpj.exe \u2066x\u2069 \u202A\u202B\u202C\u202D"_s
        << u"clip\\u202egpj.exe \\u2066x\\u2069 \\u202a\\u202b\\u202c\\u202d"_s;
    QTest::newRow("direction marks") << u"a\u200Eb\u200Fc\u061Cd"_s << u"a\\u200eb\\u200fc\\u061cd"_s;
    QTest::newRow("password") << u"Analyzing URL: https://user:s3cret@a.test/v?x=1"_s
                              << u"Analyzing URL: https://user:***@a.test/v?x=1"_s;
    QTest::newRow("password with @ in it")
        << u"'http://u:p@ss@a.test/' is not a valid URL"_s << u"'http://u:***@a.test/' is not a valid URL"_s;
    QTest::newRow("user alone is no password") << u"https://user@a.test/"_s << u"https://user@a.test/"_s;
    QTest::newRow("password percent-encoded in the engine's line")
        << u"[generic] Extracting URL: http://a.test/m.mpd#__youtubedl_smuggle=%7B%22Referer%22%3A+%22https%3A%2F%2Fu"
           u"ser%3As3cret%2540x%40a.test%2Fv%3Fk%3D1%22%7D"_s
        << u"[generic] Extracting URL: http://a.test/m.mpd#__youtubedl_smuggle=%7B%22Referer%22%3A+%22https%3A%2F%2Fu"
           u"ser%3A***%40a.test%2Fv%3Fk%3D1%22%7D"_s;
    QTest::newRow("an encoded link with no password")
        << u"x=https%3A%2F%2Fa.test%2Fp%40q"_s << u"x=https%3A%2F%2Fa.test%2Fp%40q"_s;
    QTest::newRow("two links") << u"ftp://a:b@x.test and https://c:d@y.test"_s
                               << u"ftp://a:***@x.test and https://c:***@y.test"_s;
}

void TestDisplayText::shown()
{
    QFETCH(QString, text);
    QTEST(display_text(text), "shown");
}

void TestDisplayText::console_lines_whole()
{
    // Two streams fed in pieces that cut their lines: each reaches the console whole.
    QByteArray console;
    Console::set_sink([&](const QByteArray &bytes) { console += bytes; });
    ConsoleLines out, err;
    out.feed("[debug] L");
    err.feed("[generic] Extracting URL\n[generic] sla");
    out.feed("oaded 1786 extractors\r\n");
    err.feed("shes\x1b]0;x\x07");
    err.finish();
    out.finish();
    Console::set_sink({});
    QCOMPARE(console,
             QByteArray("[generic] Extracting URL\n[debug] Loaded 1786 extractors\n"
                        "[generic] slashes\\x1b]0;x\\x07\n"));
}

QTEST_GUILESS_MAIN(TestDisplayText)
#include "test_display_text.moc"
