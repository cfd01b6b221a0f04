// The engine's failure reason, read from its error stream however it is cut into chunks.
#include "engine/EngineDiagnostics.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

class TestEngineDiagnostics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reason_data();
    void reason();
    void advice_dropped_data();
    void advice_dropped();
};

void TestEngineDiagnostics::reason_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("spoke"); // a line of the engine's own: it got as far as its work
    QTest::newRow("nothing said") << QByteArray("[debug] a\nWARNING: b\n") << QString() << true;
    QTest::newRow("one error, no final line break") << QByteArray("[x] y\nERROR: gone") << u"gone"_s << true;
    QTest::newRow("the last error wins") << QByteArray("ERROR: one\nERROR: two\n") << u"two"_s << true;
    QTest::newRow("after a progress line's carriage return")
        << QByteArray("[download]  5.0%\r[download] 10.0%\rERROR: fragment 2 not found, unable to continue\n")
        << u"fragment 2 not found, unable to continue"_s << true;
    QTest::newRow("an error's verbose traceback does not replace it")
        << QByteArray("ERROR: Unable to download webpage\nTraceback (most recent call last):\n  File \"a.py\", line 1\n"
                      "yt_dlp.networking.exceptions.TransportError: refused\n")
        << u"Unable to download webpage"_s << true;
    QTest::newRow("died in a traceback while loading")
        << QByteArray("Traceback (most recent call last):\n  File \"u.py\", line 2, in <module>\n"
                      "    open(p)\nUnicodeDecodeError: 'utf-8' codec can't decode byte 0xff in position 0\n")
        << u"UnicodeDecodeError: 'utf-8' codec can't decode byte 0xff in position 0"_s << false;
    QTest::newRow("chained traceback: the last exception")
        << QByteArray("Traceback (most recent call last):\n  File \"a\"\nValueError: inner\n\nDuring handling of the "
                      "above exception, another exception occurred:\n\nTraceback (most recent call last):\n"
                      "  File \"b\"\nhttp.cookiejar.LoadError: outer\n")
        << u"http.cookiejar.LoadError: outer"_s << false;
    QTest::newRow("the option parser refuses")
        << QByteArray("Usage: yt-dlp [OPTIONS] URL [URL...]\n\nyt-dlp: error: no such option: --js-runtimes\n")
        << QString() << false;
    QTest::newRow("a Python that cannot find it")
        << QByteArray("/usr/bin/python3: No module named yt_dlp\n") << QString() << false;
    QTest::newRow("not UTF-8") << QByteArray("ERROR: caf\xe9\n") << u"caf\uFFFD"_s << true;
    QTest::newRow("CRLF") << QByteArray("ERROR: windows\r\n") << u"windows"_s << true;
}

void TestEngineDiagnostics::reason()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, expected);
    QFETCH(bool, spoke);
    // Whole, byte by byte and in random chunks: the same reason.
    EngineDiagnostics whole;
    whole.feed(stream);
    QCOMPARE(whole.finish(), expected);
    QCOMPARE(whole.spoke(), spoke);
    EngineDiagnostics bytes;
    for (const char c : stream)
        bytes.feed(QByteArray(1, c));
    QCOMPARE(bytes.finish(), expected);
    QCOMPARE(bytes.spoke(), spoke);
    for (int round = 0; round < 20; ++round) {
        EngineDiagnostics chunks;
        for (qsizetype at = 0; at < stream.size();) {
            const qsizetype size = QRandomGenerator::global()->bounded(1, 12);
            chunks.feed(stream.mid(at, size));
            at += size;
        }
        QCOMPARE(chunks.finish(), expected);
    }
}

void TestEngineDiagnostics::advice_dropped_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    const QString tail = u"please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the "
                         "appropriate issue template. Confirm you are on the latest version using  yt-dlp -U"_s;
    QTest::newRow("after a semicolon")
        << u"[generic] None: Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError 404: 'Not Found'>); "_s
            + tail
        << u"[generic] None: Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError 404: 'Not Found'>)"_s;
    QTest::newRow("capitalised after a full stop")
        << u"Unable to extract title. P"_s + tail.mid(1) << u"Unable to extract title."_s;
    QTest::newRow("single spaces, other tracker")
        << u"[youtube] abc: Signature failed; please report this issue on "
           u"https://github.com/yt-dlp/yt-dlp-nightly-builds/issues?q= , "
           "filling out the appropriate issue template. Confirm you are on the latest version using yt-dlp -U"_s
        << u"[youtube] abc: Signature failed"_s;
    QTest::newRow("text after the advice stays")
        << u"Bad thing; "_s + tail + u" (see above)"_s << u"Bad thing (see above)"_s;
    QTest::newRow("no advice") << u"Requested format is not available"_s << u"Requested format is not available"_s;
    QTest::newRow("the word alone") << u"Please report nothing"_s << u"Please report nothing"_s;
}

void TestEngineDiagnostics::advice_dropped()
{
    QFETCH(QString, message);
    QTEST(EngineDiagnostics::without_bug_report_advice(message), "expected");
}

QTEST_GUILESS_MAIN(TestEngineDiagnostics)
#include "test_engine_diagnostics.moc"
