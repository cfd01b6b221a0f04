// Several links in one text, or a text file of them: canonical, each once, and what is no link.
#include "queue/LinkList.h"
#include "queue/QueueModel.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

// Checks how parse_links() splits a text into links, words that are no link and repeats, and how
// canonical_link() shortens a single link. Both are driven by data rows, and the parsing rows
// expect the short forms held in the constants below. This declaration lets a list of LinkLine be
// stored in a QVariant, which the columns of the test table need. A last test sends 1,000 links
// through parsing and a queue with its file, and measures the time.
Q_DECLARE_METATYPE(QList<kestrow::LinkLine>)

namespace {
// The form that the youtu.be, m.youtube.com and parameter-laden spellings in the rows must all
// come down to.
const QString A = u"https://www.youtube.com/watch?v=aaaaaaaaaaa"_s;
const QString B = u"https://www.youtube.com/watch?v=bbbbbbbbbbb"_s;
const QString T = u"https://www.tiktok.com/@someone/video/7300000000000000001"_s;
} // namespace

class TestLinkList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void canonical_data();
    void canonical();
    void thousand_links_parse_and_queue();
};

void TestLinkList::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QList<LinkLine>>("not_links");
    QTest::addColumn<QList<LinkLine>>("repeated");

    QTest::newRow("one a line, CRLF, blanks around")
        << u"  https://youtu.be/aaaaaaaaaaa \r\n\r\n\thttps://m.youtube.com/watch?v=bbbbbbbbbbb\r\n"_s
        << QStringList{A, B} << QList<LinkLine>{} << QList<LinkLine>{};
    QTest::newRow("separated by spaces and tabs on one line")
        << u"https://youtu.be/aaaaaaaaaaa\t https://www.tiktok.com/@someone/video/7300000000000000001?lang=en "
           u"https://youtube.com/watch?v=bbbbbbbbbbb"_s
        << QStringList{A, T, B} << QList<LinkLine>{} << QList<LinkLine>{};
    // The text starts with a byte order mark, which must not hide the # behind it. Lines starting
    // with #, ; or ] are comments, also after an indent, and their words are not reported as no
    // links.
    QTest::newRow("comments and blank lines of a links file")
        << u"\ufeff# my list\n; old\n] also a comment\n\nhttps://youtu.be/aaaaaaaaaaa\n   # indented comment\n"_s
        << QStringList{A} << QList<LinkLine>{} << QList<LinkLine>{};
    QTest::newRow("tracking parameters make no second link")
        << u"https://www.youtube.com/watch?v=aaaaaaaaaaa&si=x1\nhttps://youtu.be/aaaaaaaaaaa?si=y2&t=30\n"
           u"https://www.youtube.com/watch?feature=share&v=aaaaaaaaaaa https://www.youtube.com/watch?v=bbbbbbbbbbb"_s
        << QStringList{A, B} << QList<LinkLine>{} << QList<LinkLine>{{2, A}, {3, A}};
    QTest::newRow("words that are no link, by line")
        << u"https://youtu.be/aaaaaaaaaaa\nwatch this\n\nyoutube.com/watch?v=ccc ftp://example.com/x\n"
           u"https://youtu.be/bbbbbbbbbbb -o/etc/passwd"_s
        << QStringList{A, B}
        << QList<LinkLine>{{2, u"watch"_s},
                           {2, u"this"_s},
                           {4, u"youtube.com/watch?v=ccc"_s},
                           {4, u"ftp://example.com/x"_s},
                           {5, u"-o/etc/passwd"_s}}
        << QList<LinkLine>{};
    // The same parameters are marks to drop on a site the parser knows, but on another site they
    // may be part of the address.
    QTest::newRow("other sites are kept as written")
        << u"http://127.0.0.1:8080/c/clip.html?utm_source=x https://example.com/v?si=1"_s
        << QStringList{u"http://127.0.0.1:8080/c/clip.html?utm_source=x"_s, u"https://example.com/v?si=1"_s}
        << QList<LinkLine>{} << QList<LinkLine>{};
    QTest::newRow("nothing at all") << u" \n\n\t"_s << QStringList{} << QList<LinkLine>{} << QList<LinkLine>{};
}

void TestLinkList::parse()
{
    QFETCH(QString, text);
    const LinkList list = parse_links(text);
    // QTEST compares with the column of that name in the current row, so the names must match
    // those in parse_data().
    QTEST(list.links, "links");
    QTEST(list.not_links, "not_links");
    QTEST(list.repeated, "repeated");
}

void TestLinkList::canonical_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");
    // The start time t goes as well, so links to two moments of one video count as the same.
    QTest::newRow("watch link keeps v only") << u"https://www.youtube.com/watch?v=aaaaaaaaaaa&si=1&t=5"_s << A;
    QTest::newRow("shorts lose their share marks")
        << u"https://www.youtube.com/shorts/aaaaaaaaaaa?si=Ab_12&feature=share"_s
        << u"https://www.youtube.com/shorts/aaaaaaaaaaa"_s;
    QTest::newRow("a list keeps its list, loses its marks")
        << u"https://www.youtube.com/playlist?list=PLx&si=zz&utm_source=y"_s
        << u"https://www.youtube.com/playlist?list=PLx"_s;
    QTest::newRow("a reel loses the share id")
        << u"https://www.facebook.com/reel/123456?mibextid=abc&fbclid=q"_s << u"https://www.facebook.com/reel/123456"_s;
    QTest::newRow("a TikTok video is cut to its three parts")
        << u"https://www.tiktok.com/@someone/video/7300000000000000001?is_from_webapp=1&sender_device=pc"_s << T;
    // Dropping a parameter here could break a signed address, so the link must come back exactly
    // as given.
    QTest::newRow("another site keeps every parameter")
        << u"https://cdn.example.com/v.mp4?si=signed&utm_x=1"_s << u"https://cdn.example.com/v.mp4?si=signed&utm_x=1"_s;
}

void TestLinkList::canonical()
{
    QFETCH(QString, link);
    QTEST(canonical_link(link), "expected");
}

// 1,000 links pasted: parsed, queued and written well under a second (a few milliseconds here).
void TestLinkList::thousand_links_parse_and_queue()
{
    QString text;
    // Each number gives a different video id, padded to nine digits, so none counts as a repeat: 7
    // becomes v000000007?si=share7. The share mark makes the parser shorten every link.
    for (int n = 0; n < 1000; ++n)
        text += u"https://youtu.be/v%1?si=share%2\n"_s.arg(n, 9, 10, QLatin1Char('0')).arg(n);
    // The block may run several times, so folder and model are made anew inside it; a model kept
    // outside would hold 2,000 rows after the second pass. The folder is declared first and so
    // outlives the model that writes into it. The time is reported, not checked against a limit.
    QBENCHMARK
    {
        const QTemporaryDir data;
        QueueModel model;
        model.keep_in(data.path() + u"/queue.json"_s); // their one write included
        const LinkList list = parse_links(text);
        model.add_all(list.links, QueueChoice{});
        QCOMPARE(model.rowCount(), 1000);
    }
}

QTEST_GUILESS_MAIN(TestLinkList)
#include "test_link_list.moc"
