// How formats are named and chosen: the Quality rule, the Auto bitrate rule, the labels and
// the progress label, as the pure rules they are.
#include "downloader/FormatChoice.h"

#include <QTest>

#include <limits>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

VideoFormatEntry entry(int height, double fps = 0, double tbr = 0)
{
    VideoFormatEntry e;
    e.height = height;
    e.ext = u"mp4"_s;
    e.format_id = QString::number(height);
    e.fps = fps;
    e.tbr = tbr;
    return e;
}

} // namespace

class TestFormatChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quality_rule_data();
    void quality_rule();
    void bitrate_data();
    void bitrate();
    void video_labels_data();
    void video_labels();
    void progress_label_data();
    void progress_label();
};

void TestFormatChoice::quality_rule_data()
{
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<int>("picked"); // 0: nothing
    QTest::newRow("1080 and 720 with two above") << QList<int>{2160, 1440, 1080, 720} << u"Max 1080p"_s << 1080;
    QTest::newRow("best quality takes the first") << QList<int>{2160, 1440, 1080, 720} << u"Best quality"_s << 2160;
    QTest::newRow("720 and one above") << QList<int>{1440, 720} << u"Max 1080p"_s << 720;
    QTest::newRow("only above 1080") << QList<int>{2160, 1440} << u"Max 1080p"_s << 1440;
    QTest::newRow("empty list") << QList<int>{} << u"Max 1080p"_s << 0;
}

void TestFormatChoice::quality_rule()
{
    QFETCH(QList<int>, heights);
    QFETCH(QString, quality);
    QFETCH(int, picked);
    QList<VideoFormatEntry> formats;
    for (const int height : heights)
        formats << entry(height);
    const std::optional<qsizetype> pick = format_choice::default_video_format(formats, quality);
    QCOMPARE(pick ? formats[*pick].height : 0, picked);
}

void TestFormatChoice::bitrate_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("source"); // 0: none
    QTest::addColumn<int>("expected");
    QTest::newRow("160") << u"Auto"_s << 160 << 160;
    QTest::newRow("150") << u"Auto"_s << 150 << 128;
    QTest::newRow("48") << u"Auto"_s << 48 << 64;
    QTest::newRow("none") << u"Auto"_s << 0 << 128;
    QTest::newRow("400") << u"Auto"_s << 400 << 320;
    QTest::newRow("256 kbps") << u"256 kbps"_s << 48 << 256;
    QTest::newRow("unreadable") << u"lots"_s << 48 << 128;
}

void TestFormatChoice::bitrate()
{
    QFETCH(QString, choice);
    QFETCH(int, source);
    QTEST(format_choice::selected_bitrate(choice, source ? std::optional(source) : std::nullopt), "expected");
}

void TestFormatChoice::video_labels_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<double>("tbr");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("log_line");
    QTest::newRow("both") << 29.97 << 800.6 << u"720p • MP4 • 29fps • 800 kbps"_s
                          << u"720p mp4 video only 29fps 801Kbps"_s;
    QTest::newRow("neither") << 0.0 << 0.0 << u"720p • MP4"_s << u"720p mp4 video only"_s;
    // Numbers no integer holds are as good as missing: converting them would be undefined.
    QTest::newRow("absurd") << 1e308 << -1e308 << u"720p • MP4"_s << u"720p mp4 video only"_s;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 500.0 << u"720p • MP4 • 500 kbps"_s
                              << u"720p mp4 video only 500Kbps"_s;
}

void TestFormatChoice::video_labels()
{
    QFETCH(double, fps);
    QFETCH(double, tbr);
    const VideoFormatEntry e = entry(720, fps, tbr);
    QTEST(format_choice::format_label(e), "label");
    QTEST(format_choice::video_log_line(e), "log_line");
}

void TestFormatChoice::progress_label_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("eta");
    QTest::addColumn<QString>("label");
    QTest::newRow("all parts") << 42.5 << u"1.2 MB/s"_s << u"3m 5s"_s << u"42.5% • 1.2 MB/s • ETA 3m 5s"_s;
    QTest::newRow("no speed or eta") << 7.25 << ""
                                     << "" << u"7.2%"_s;
    QTest::newRow("eta only") << 0.0 << "" << u"0s"_s << u"0.0% • ETA 0s"_s;
    QTest::newRow("exactly 100") << 100.0 << u"1.0 KB/s"_s << "" << u"100%"_s;
    QTest::newRow("above 100") << 150.0 << ""
                               << "" << u"100%"_s;
}

void TestFormatChoice::progress_label()
{
    QFETCH(double, percent);
    QFETCH(QString, speed);
    QFETCH(QString, eta);
    QTEST(format_choice::progress_label(percent, speed, eta), "label");
}

QTEST_GUILESS_MAIN(TestFormatChoice)
#include "test_format_choice.moc"
