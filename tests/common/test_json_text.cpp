// One member of a JSON object changed in its text, every other byte as it was.
#include "common/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kestrow;

Q_DECLARE_METATYPE(std::optional<QJsonValue>)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestJsonText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void with_member_data();
    void with_member();
};

void TestJsonText::with_member_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<QJsonValue>>("value");
    QTest::addColumn<std::optional<QByteArray>>("expected");
    const auto v = [](const QJsonValue &value) { return std::optional<QJsonValue>(value); };
    const auto t = [](const char *text) { return std::optional<QByteArray>(text); };
    const QByteArray indented("{\n    \"saved_path\": \"~/Vídeos\",\n    \"later\": 2.50\n}");
    QTest::newRow("replace, the rest as it was") << indented << "saved_path" << v(QStringLiteral("/srv/x"))
                                                 << t("{\n    \"saved_path\": \"/srv/x\",\n    \"later\": 2.50\n}");
    QTest::newRow("add after the last, in the file's layout")
        << indented << "language" << v(QStringLiteral("de"))
        << t("{\n    \"saved_path\": \"~/Vídeos\",\n    \"later\": 2.50,\n    \"language\": \"de\"\n}");
    QTest::newRow("add to one line") << QByteArray(R"({"a": 1})") << "b" << v(true) << t(R"({"a": 1, "b": true})");
    QTest::newRow("add to an empty object")
        << QByteArray("{}") << "a" << v(QStringLiteral("ü")) << t("{\n    \"a\": \"ü\"\n}");
    QTest::newRow("a list, laid out at the member's depth")
        << QByteArray("{\n    \"a\": 1\n}") << "langs" << v(QJsonArray{QStringLiteral("en"), QStringLiteral("de")})
        << t("{\n    \"a\": 1,\n    \"langs\": [\n        \"en\",\n        \"de\"\n    ]\n}");
    QTest::newRow("remove the last") << indented << "later" << std::optional<QJsonValue>()
                                     << t("{\n    \"saved_path\": \"~/Vídeos\"\n}");
    QTest::newRow("remove the first") << indented << "saved_path" << std::optional<QJsonValue>()
                                      << t("{\n    \"later\": 2.50\n}");
    QTest::newRow("remove the only one") << QByteArray(R"({"a": [1, {"b": 2}]})") << "a" << std::optional<QJsonValue>()
                                         << t("{}");
    QTest::newRow("remove one that is not there")
        << indented << "none" << std::optional<QJsonValue>() << std::optional(indented);
    QTest::newRow("a nested member of that name is not it")
        << QByteArray(R"({"x": {"a": 1}, "s": "}\"a\": ,{", "a": 2})") << "a" << v(3)
        << t(R"({"x": {"a": 1}, "s": "}\"a\": ,{", "a": 3})");
    QTest::newRow("an escaped key") << QByteArray(R"({"l\u0061nguage" : "fr" })") << "language"
                                    << v(QStringLiteral("de")) << t(R"({"l\u0061nguage" : "de" })");
    QTest::newRow("a list") << QByteArray("[1]") << "a" << v(1) << std::optional<QByteArray>();
    QTest::newRow("damaged") << QByteArray("{\"a\": ") << "a" << v(1) << std::optional<QByteArray>();
    QTest::newRow("trailing text") << QByteArray("{} x") << "a" << v(1) << std::optional<QByteArray>();
}

void TestJsonText::with_member()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(std::optional<QJsonValue>, value);
    QFETCH(std::optional<QByteArray>, expected);
    const std::optional<QByteArray> got = kestrow::with_member(text, key, value);
    QCOMPARE(got, expected);
    if (got) // and a reader sees exactly that change
        QCOMPARE(QJsonDocument::fromJson(*got).object().value(key), value.value_or(QJsonValue::Undefined));
}

QTEST_GUILESS_MAIN(TestJsonText)
#include "test_json_text.moc"
