/*
 * Checks how a RecordScanner splits a byte stream into the JSON arrays that follow a marker and
 * the plain text around them. Table input goes through one helper, which builds a new scanner,
 * feeds it piece by piece, finishes it and returns both outputs. The same bytes are fed whole,
 * byte by byte and in random pieces, and the result must not depend on where the cuts fall. The
 * last test feeds a scanner by hand, because it checks when text is handed over and not only which
 * text.
 */
#include "engine/RecordScanner.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray MARKER = "@@KR-00000000deadbeef@@";

struct Scan
{
    QList<QByteArray> records; // compact JSON, comparable
    QByteArray text;
};

enum class Feed { Whole, ByteByByte, RandomChunks };

// Text from separate callbacks is joined, so callers compare content and not how often the scanner
// calls back. Empty input skips the loop and only reaches finish(). The seed matters for
// RandomChunks alone, where the same seed repeats the same cuts.
Scan scan(const QByteArray &input, Feed feed, quint32 seed = 1)
{
    Scan out;
    RecordScanner scanner(
        MARKER, [&](const QJsonArray &r) { out.records << QJsonDocument(r).toJson(QJsonDocument::Compact); },
        [&](const QByteArray &t) { out.text += t; });
    QRandomGenerator random(seed);
    qsizetype at = 0;
    while (at < input.size()) {
        // bounded(1, 64) excludes its upper end, so random pieces have 1 to 63 bytes. The marker
        // has 23, so a cut can fall inside it. Starting from the bytes left keeps the last piece
        // within the input.
        qsizetype size = input.size() - at;
        if (feed == Feed::ByteByByte)
            size = 1;
        else if (feed == Feed::RandomChunks)
            size = qMin<qsizetype>(size, random.bounded(1, 64));
        scanner.feed(input.mid(at, size));
        at += size;
    }
    scanner.finish();
    return out;
}

QByteArray recording(const QString &name)
{
    return test::read_file(qEnvironmentVariable("KESTROW_TEST_DATA") + u"/records/"_s + name);
}

} // namespace

class TestRecordScanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recorded_output_data();
    void recorded_output();
    void odd_input_data();
    void odd_input();
    void text_is_passed_on_without_waiting_for_more();
};

void TestRecordScanner::recorded_output_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("steps"); // post-processing steps, in order
    // Must occur in the text left over; an empty value matches any text.
    QTest::addColumn<QByteArray>("text_part");
    QTest::newRow("mp3, records glued to text")
        << u"mp3.stdout"_s << QStringList{u"FixupM4a"_s,     u"FixupM4a"_s,  u"ExtractAudio"_s,
                                          u"ExtractAudio"_s, u"MoveFiles"_s, u"MoveFiles"_s}
        << QByteArray("[FixupM4a] Correcting container");
    QTest::newRow("quiet merge, records on stderr back to back")
        << u"merge-quiet.stderr"_s << QStringList{u"Merger"_s, u"Merger"_s, u"MoveFiles"_s, u"MoveFiles"_s}
        << QByteArray("WARNING: [generic] Falling back");
    QTest::newRow("quiet merge stdout: transfer records only")
        << u"merge-quiet.stdout"_s << QStringList{} << QByteArray();
}

void TestRecordScanner::recorded_output()
{
    QFETCH(QString, file);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, text_part);
    const QByteArray input = recording(file);
    // Without this, an empty recording would pass the row that expects no steps and no text.
    QVERIFY(!input.isEmpty());
    const Scan whole = scan(input, Feed::Whole);
    // Holds for recordings in which a complete record follows each marker.
    QCOMPARE(whole.records.size(), input.count(MARKER));
    QVERIFY(!whole.text.contains(MARKER));
    QVERIFY(whole.text.contains(text_part));
    QStringList seen;
    for (const QByteArray &record : whole.records) {
        // Records that are not "pp" were counted above but add no step. Repeats are kept, so a
        // step reported twice is listed twice.
        const QJsonArray array = QJsonDocument::fromJson(record).array();
        if (array.at(0).toString() == u"pp"_s)
            seen << array.at(1).toObject().value(u"postprocessor"_s).toString();
    }
    QCOMPARE(seen, steps);
    const Scan bytes = scan(input, Feed::ByteByByte);
    QCOMPARE(bytes.records, whole.records);
    QCOMPARE(bytes.text, whole.text);
    for (quint32 seed = 1; seed <= 5; ++seed) {
        const Scan chunks = scan(input, Feed::RandomChunks, seed);
        QCOMPARE(chunks.records, whole.records);
        QCOMPARE(chunks.text, whole.text);
    }
}

void TestRecordScanner::odd_input_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("records");
    QTest::addColumn<QByteArray>("text");
    const QByteArray m = MARKER;
    QTest::newRow("plain text") << QByteArray("[download] 10%\nline\r\n") << 0
                                << QByteArray("[download] 10%\nline\r\n");
    // A raw line break cannot stand inside a JSON string, so the record is given up: marker and
    // fragment vanish, and text resumes at the break itself.
    QTest::newRow("cut off by a line break") << m + "[\"dl\",{\"status\": \"down\nnext" << 0 << QByteArray("\nnext");
    // Here the brackets close but the content does not parse, so all of it comes back as text,
    // marker included.
    QTest::newRow("not json after marker") << m + "[\"dl\",%(progress)j]tail" << 0 << m + "[\"dl\",%(progress)j]tail";
    QTest::newRow("bare marker") << m + " no record" << 0 << m + " no record";
    QTest::newRow("NA fields") << m + "[\"pp\",\"NA\",\"NA\"]" << 1 << QByteArray();
    // The bracket in "a]b" and the escaped quote must not end the array or the string; only the
    // last bracket does, which leaves "x".
    QTest::newRow("brackets inside strings") << m + "[\"dl\",{\"filename\": \"a]b[\\\"c\"}]x" << 1 << QByteArray("x");
    // An unfinished record is dropped at finish(), not returned as text.
    QTest::newRow("stream ends inside record")
        << QByteArray("before ") + m + "[\"dl\",{\"status\"" << 0 << QByteArray("before ");
    QTest::newRow("a hostile title without the marker")
        << QByteArray("@@KR-1234@@[\"dl\",{}]") << 0 << QByteArray("@@KR-1234@@[\"dl\",{}]");
}

void TestRecordScanner::odd_input()
{
    QFETCH(QByteArray, input);
    for (const Feed feed : {Feed::Whole, Feed::ByteByByte, Feed::RandomChunks}) {
        const Scan result = scan(input, feed);
        QTEST(int(result.records.size()), "records");
        QTEST(result.text, "text");
    }
}

void TestRecordScanner::text_is_passed_on_without_waiting_for_more()
{
    // The engine names a file and then writes it for minutes without a word: the line must
    // reach its reader now, not with the next output. Only what could start a marker waits.
    QByteArray text;
    RecordScanner scanner(MARKER, {}, [&](const QByteArray &t) { text += t; });
    scanner.feed(MARKER + "[\"pp\",{}]" + "[ExtractAudio] Destination: /out/a.mp3\n");
    QCOMPARE(text, QByteArray("[ExtractAudio] Destination: /out/a.mp3\n"));
    // "@@KR-00" equals the first 7 bytes of the marker, so it is held back while "tail " goes out.
    scanner.feed("tail @@KR-00");
    QCOMPARE(text, QByteArray("[ExtractAudio] Destination: /out/a.mp3\ntail "));
    // The marker has a 0 where this 1 arrives, so the held bytes are released ahead of the new
    // ones.
    scanner.feed("1@@ not a marker");
    scanner.finish();
    QCOMPARE(text, QByteArray("[ExtractAudio] Destination: /out/a.mp3\ntail @@KR-001@@ not a marker"));
}

QTEST_GUILESS_MAIN(TestRecordScanner)
#include "test_record_scanner.moc"
