// Which language the program speaks, and what it loads for it.
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { translations::apply(u"en"_s); }
    void every_language_is_built_in();
    void pick_for_data();
    void pick_for();
    void native_names_data();
    void native_names();
    void own_and_qt_texts_load_together_data();
    void own_and_qt_texts_load_together();
    void system_language_by_default();
};

void TestTranslations::every_language_is_built_in()
{
    QStringList shipped = QString::fromLatin1(KESTROW_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
    shipped.sort();
    QCOMPARE(translations::available(), shipped);
}

void TestTranslations::pick_for_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same language and country") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
    QTest::newRow("another country of the language") << QStringList{u"de-AT"_s} << u"de"_s;
    QTest::newRow("the language of another country only") << QStringList{u"pt-PT"_s} << u"pt_BR"_s;
    QTest::newRow("simplified Chinese by script") << QStringList{u"zh-Hans-SG"_s} << u"zh_CN"_s;
    QTest::newRow("traditional Chinese is not simplified") << QStringList{u"zh-TW"_s, u"zh-Hant"_s} << QString();
    QTest::newRow("a language the program lacks, then one it has") << QStringList{u"it-IT"_s, u"fr-CA"_s} << u"fr"_s;
    QTest::newRow("English first wins over a later one") << QStringList{u"en-GB"_s, u"de"_s} << QString();
    QTest::newRow("the C locale") << QStringList{u"C"_s} << QString();
    QTest::newRow("nothing preferred") << QStringList{} << QString();
    QTest::newRow("right to left") << QStringList{u"ar-SA"_s} << u"ar"_s;
}

void TestTranslations::pick_for()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, expected);
    QCOMPARE(translations::pick_for(preferred, translations::available()), expected);
}

void TestTranslations::native_names_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("de") << u"de"_s << u"Deutsch"_s;
    QTest::newRow("fr, capitalised for a list") << u"fr"_s << u"Français"_s;
    QTest::newRow("pt_BR names its country") << u"pt_BR"_s << u"Português (Brasil)"_s;
    QTest::newRow("ru") << u"ru"_s << u"Русский"_s;
    QTest::newRow("zh_CN by its script") << u"zh_CN"_s << u"简体中文"_s;
    QTest::newRow("ja") << u"ja"_s << u"日本語"_s;
    QTest::newRow("ar") << u"ar"_s << u"العربية"_s;
}

void TestTranslations::native_names()
{
    QFETCH(QString, language);
    QTEST(translations::native_name(language), "name");
}

void TestTranslations::own_and_qt_texts_load_together_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("in_use");
    QTest::addColumn<QString>("direction");
    QTest::newRow("German") << u"de"_s << u"de"_s << u"LTR"_s;
    QTest::newRow("Arabic, right to left") << u"ar"_s << u"ar"_s << u"RTL"_s;
    QTest::newRow("English") << u"en"_s << QString() << u"QT_LAYOUT_DIRECTION"_s;
}

void TestTranslations::own_and_qt_texts_load_together()
{
    QFETCH(QString, setting);
    QFETCH(QString, in_use);
    QFETCH(QString, direction);
    QCOMPARE(translations::apply(setting), in_use);
    QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), direction);
    // Qt's own dialogs speak the same language, from Qt's translations.
    const QString qt_text = QCoreApplication::translate("QFileDialog", "Look in:");
    QCOMPARE(qt_text == u"Look in:"_s, in_use.isEmpty());
}

void TestTranslations::system_language_by_default()
{
    // Run with the locale variables set: a language the program has is used, one it lacks
    // leaves the program and Qt's own texts in English (Qt has a Hebrew translation, the
    // program none: no half-Hebrew window).
    const QString expected = qEnvironmentVariable("KESTROW_TEST_SYSTEM_LANGUAGE", u"-"_s);
    if (expected == u"-"_s)
        QSKIP("run without a system language to expect");
    QCOMPARE(translations::apply(QString()), expected);
    QCOMPARE(translations::apply(u"xx"_s), expected); // a setting no longer shipped
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:") == u"Look in:"_s, expected.isEmpty());
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
