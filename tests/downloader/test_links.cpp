#include "downloader/Downloader.h"

#include <QTest>

using namespace kestrow;

class TestLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalize_url_data();
    void normalize_url();
    void get_platform_data();
    void get_platform();
    void odd_input_never_crashes_data();
    void odd_input_never_crashes();
};

void TestLinks::normalize_url_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const QString yt = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
    auto row = [](const char *name, const char *in, const QString &out) {
        QTest::newRow(name) << QString::fromUtf8(in) << out;
    };
    row("watch with playlist, time, tracking", "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL123&t=42s&si=abc",
        yt);
    row("mobile host", "https://m.youtube.com/watch?v=dQw4w9WgXcQ", yt);
    row("bare host, capitals", "HTTPS://YouTube.COM/watch?v=dQw4w9WgXcQ", yt);
    row("surrounding blanks", "  \thttps://youtube.com/watch?feature=share&v=dQw4w9WgXcQ \n", yt);
    row("v given twice takes the first", "https://www.youtube.com/watch?v=dQw4w9WgXcQ&v=other", yt);
    row("empty v skipped for a later one", "https://www.youtube.com/watch?v=&v=dQw4w9WgXcQ", yt);
    row("empty v unchanged", "https://www.youtube.com/watch?v=", QStringLiteral("https://www.youtube.com/watch?v="));
    row("no v unchanged", "https://www.youtube.com/feed/library",
        QStringLiteral("https://www.youtube.com/feed/library"));
    row("short link", "https://youtu.be/dQw4w9WgXcQ", yt);
    row("short link, trailing slash and query", "https://youtu.be/dQw4w9WgXcQ/?si=xyz&t=3#frag", yt);
    row("short link without path", "https://youtu.be/", QStringLiteral("https://youtu.be/"));
    row("decoded v stays one value", "https://www.youtube.com/watch?v=abc%26list%3Dx",
        QStringLiteral("https://www.youtube.com/watch?v=abc%26list%3Dx"));
    row("other subdomain is not YouTube", "https://music.youtube.com/watch?v=dQw4w9WgXcQ",
        QStringLiteral("https://music.youtube.com/watch?v=dQw4w9WgXcQ"));
    row("facebook watch", "https://m.facebook.com/watch?v=1234567890&ref=share",
        QStringLiteral("https://www.facebook.com/watch/?v=1234567890"));
    row("facebook reel unchanged", "https://www.facebook.com/reel/1234567890",
        QStringLiteral("https://www.facebook.com/reel/1234567890"));
    row("facebook short link unchanged", "https://fb.watch/abcDEF/", QStringLiteral("https://fb.watch/abcDEF/"));
    row("tiktok video with extra segments and query",
        "https://m.tiktok.com/@some.user/video/7234567890123456789/extra?is_from_webapp=1#x",
        QStringLiteral("https://www.tiktok.com/@some.user/video/7234567890123456789"));
    row("tiktok second segment not video", "https://www.tiktok.com/@user/photo/723",
        QStringLiteral("https://www.tiktok.com/@user/photo/723"));
    row("tiktok too few segments", "https://www.tiktok.com/@user/video",
        QStringLiteral("https://www.tiktok.com/@user/video"));
    row("tiktok short link unchanged", "https://vm.tiktok.com/ZMabc/", QStringLiteral("https://vm.tiktok.com/ZMabc/"));
    row("no scheme has no host", " youtube.com/watch?v=dQw4w9WgXcQ ",
        QStringLiteral("youtube.com/watch?v=dQw4w9WgXcQ"));
    row("with port and user info", "https://user:pw@www.youtube.com:443/watch?v=dQw4w9WgXcQ", yt);
    row("unknown site unchanged", " https://example.org/a?v=1 ", QStringLiteral("https://example.org/a?v=1"));
}

void TestLinks::normalize_url()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Downloader::normalize_url(input), expected);
}

void TestLinks::get_platform_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("site");
    auto row = [](const char *url, const char *site) {
        QTest::newRow(url) << QString::fromUtf8(url) << QString::fromUtf8(site);
    };
    row("https://www.youtube.com/watch?v=x", "YouTube");
    row("https://M.YOUTUBE.COM/watch?v=x", "YouTube");
    row("https://youtu.be/x", "YouTube");
    row("https://facebook.com/watch/?v=1", "Facebook");
    row("https://fb.watch/abc", "Facebook");
    row("https://www.tiktok.com/@u/video/1", "TikTok");
    row("https://vm.tiktok.com/abc", "TikTok");
    row("https://vt.tiktok.com/abc", "TikTok");
    row("https://www.tiktok.com.evil.example/x", "Unknown");
    row("https://music.youtube.com/watch?v=x", "Unknown");
    row("youtube.com/watch?v=x", "Unknown");
    row("", "Unknown");
    row("http://127.0.0.1:8000/page.html", "Unknown");
}

void TestLinks::get_platform()
{
    QFETCH(QString, url);
    QFETCH(QString, site);
    QCOMPARE(Downloader().get_platform(url), site);
}

void TestLinks::odd_input_never_crashes_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("blanks only") << QStringLiteral("   \t\n ");
    QTest::newRow("non-ascii host") << QStringLiteral(" https://ütube.例え/watch?v=ß ");
    QTest::newRow("ipv6 host") << QStringLiteral("http://[::1]:8080/watch?v=x");
    QTest::newRow("broken ipv6") << QStringLiteral("http://[::1/watch?v=x");
    QTest::newRow("control characters") << QStringLiteral("https://www.youtube.com/wa\u0001tch?v=\u0000x\u007f");
    QTest::newRow("100 kB") << (QStringLiteral("https://www.youtube.com/watch?v=") + QString(100000, QLatin1Char('a')));
    QTest::newRow("percent garbage") << QStringLiteral("https://www.youtube.com/watch?v=%zz%%");
    QTest::newRow("only a scheme") << QStringLiteral("https://");
}

void TestLinks::odd_input_never_crashes()
{
    QFETCH(QString, input);
    const QString normalized = Downloader::normalize_url(input);
    QVERIFY(!normalized.startsWith(QLatin1Char(' ')) && !normalized.endsWith(QLatin1Char(' ')));
    const QString site = Downloader().get_platform(input);
    QVERIFY(QStringList({QStringLiteral("YouTube"), QStringLiteral("Facebook"), QStringLiteral("TikTok"),
                         QStringLiteral("Unknown")})
                .contains(site));
}

QTEST_GUILESS_MAIN(TestLinks)
#include "test_links.moc"
