// The committed translation files: what the sources say today, and whole in every shipped language.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the committed .ts files in step with the sources and complete. One test runs lupdate on
// copies and compares the bytes; another passes each shipped file to problems_of, which reads the
// XML and returns one line per fault. That reader is itself tested on sample files, so an empty
// list can be relied on. The source folder, the languages and the lupdate command come from the
// build as macros.
const QString SOURCE_DIR = QStringLiteral(KESTROW_SOURCE_DIR);

// The build hands the languages over as one string separated by spaces. A language added there
// needs an entry in plural_forms as well.
QStringList shipped()
{
    return QString::fromLatin1(KESTROW_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

// How many plural forms each language has (Qt's rules, as lupdate writes them).
int plural_forms(const QString &language)
{
    static const QHash<QString, int> forms{{u"de"_s, 2}, {u"fr"_s, 2},    {u"es"_s, 2}, {u"pt_BR"_s, 2},
                                           {u"ru"_s, 3}, {u"zh_CN"_s, 1}, {u"ja"_s, 1}, {u"ar"_s, 6}};
    // An unknown language gives -1, which no number of forms can equal, so every counted message
    // in its file is reported instead of passing unnoticed.
    return forms.value(language, -1);
}

QSet<QString> placeholders(const QString &text)
{
    // Matches %n and a single digit from 1 to 9. The result is a set, so a translation may reorder
    // or repeat placeholders.
    static const QRegularExpression holder(u"%(?:n|[1-9])"_s);
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : holder.globalMatch(text))
        found << match.captured();
    return found;
}

// What is wrong with a translation file, one line per message; empty when it is whole.
QStringList problems_of(const QString &path, const QString &language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {u"cannot be read"_s};
    QStringList problems;
    QXmlStreamReader xml(&file);
    // These carry over from one XML token to the next. The context holds for all messages that
    // follow its name, while the others are cleared at each new message.
    QString context, source, type;
    QStringList forms;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message") {
                numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
                source.clear();
                forms.clear();
                type.clear();
            } else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation") {
                type = xml.attributes().value(QLatin1String("type")).toString();
                // A counted message keeps its text in numerusform children, and readElementText
                // reports an error when it meets a child element, so those are read one by one
                // below.
                if (!numerus)
                    forms << xml.readElementText();
            } else if (xml.name() == u"numerusform")
                forms << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Both values go in with a single arg call, so a %1 inside the source text is not
            // taken for a place to fill.
            const QString where = u"%1 \"%2\""_s.arg(context, source);
            // A finished translation has no type. One that has is reported once, and its text is
            // not judged further.
            if (!type.isEmpty()) { // unfinished, vanished or obsolete
                problems << u"%1: %2"_s.arg(type, where);
                continue;
            }
            // The message text is filled in last, so placeholders inside it are not replaced by
            // the numbers.
            if (numerus && forms.size() != plural_forms(language))
                problems << u"%1 plural forms, not %2: %3"_s.arg(forms.size()).arg(plural_forms(language)).arg(where);
            // The count is taken out of the wanted set and judged over all forms together; the
            // numbered placeholders have to be in every form.
            QSet<QString> wanted = placeholders(source);
            const bool counted = wanted.remove(u"%n"_s);
            bool any_count = false;
            for (const QString &form : std::as_const(forms)) {
                // The removal has to stand before the || below: the other way round it would be
                // skipped once a count was found, and %n would stay in the set and look like a
                // wrong placeholder.
                QSet<QString> got = placeholders(form);
                // A form may say its number as a word ("one item"), so %n need not be in each.
                any_count = got.remove(u"%n"_s) || any_count;
                // An empty form is reported as empty only, not for its missing placeholders too.
                if (form.trimmed().isEmpty())
                    problems << u"empty: "_s + where;
                else if (got != wanted)
                    problems << u"placeholders %1: %2"_s.arg(QStringList(got.values()).join(u","_s), where);
            }
            if (counted && !any_count)
                problems << u"the count %n is in no form: "_s + where;
        }
    }
    // A syntax error or a cut-off file ends the loop early. The faults found so far are kept and
    // the parser's reason is added.
    if (xml.hasError())
        problems << xml.errorString();
    return problems;
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void committed_files_are_what_the_sources_say();
    void faults_the_check_finds_data();
    void faults_the_check_finds();
    void every_shipped_language_is_whole_data();
    void every_shipped_language_is_whole();
};

void TestTranslationFiles::committed_files_are_what_the_sources_say()
{
    // lupdate over today's sources, into copies of the committed files, as the update target
    // runs it: a text added, changed or removed in the sources and not extracted shows here.
    QTemporaryDir copies;
    QVERIFY(copies.isValid());
    for (const QString &language : shipped()) {
        const QString name = u"kestrow_%1.ts"_s.arg(language);
        const QString committed = SOURCE_DIR + u"/translations/"_s + name;
        const QString copy = copies.filePath(name);
        // The copy starts from the committed file because lupdate merges into what is there; from
        // an empty file all translations would be missing.
        QVERIFY2(QFile::copy(committed, copy), qPrintable(committed));
        QProcess lupdate;
        lupdate.setWorkingDirectory(SOURCE_DIR);
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // Split at a bar, so a single argument may contain spaces.
        QStringList arguments = QString::fromLatin1(KESTROW_LUPDATE_ARGUMENTS).split(u'|');
        arguments << u"-target-language"_s << language << u"src"_s << u"app"_s << u"-ts"_s << copy;
        lupdate.start(QStringLiteral(KESTROW_LUPDATE), arguments);
        // False as well when the program could not be started, not only after two minutes.
        QVERIFY(lupdate.waitForFinished(120000));
        // Both output channels were merged, so the failure text includes what lupdate wrote as
        // errors.
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        QFile before(committed), after(copy);
        QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        QVERIFY2(before.readAll() == after.readAll(),
                 qPrintable(u"%1 is not what the sources say: run the update_translations target"_s.arg(committed)));
    }
}

void TestTranslationFiles::faults_the_check_finds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    // The sample files are found through the environment; without the variable they cannot be read
    // and the rows fail.
    const QString data = qEnvironmentVariable("KESTROW_TEST_DATA") + u"/translations/"_s;
    // One message for each fault, in file order. The placeholder line lists what the translation
    // has: only %1 where the source has %1 and %2.
    QTest::newRow("each kind of fault") << data + u"faults_ru.ts"_s << u"ru"_s
                                        << QStringList{u"unfinished: C \"New\""_s,
                                                       u"vanished: C \"Gone\""_s,
                                                       u"placeholders %1: C \"%1 of %2\""_s,
                                                       u"empty: C \"Empty\""_s,
                                                       u"2 plural forms, not 3: C \"%n items\""_s,
                                                       u"the count %n is in no form: C \"%n files\""_s};
    QTest::newRow("a whole file, a form saying its number as a word")
        << data + u"whole_ru.ts"_s << u"ru"_s << QStringList{};
}

void TestTranslationFiles::faults_the_check_finds()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    // Compares with the expected column directly, order included, so a fault too many fails as
    // much as a missing one.
    QTEST(problems_of(file, language), "expected");
}

void TestTranslationFiles::every_shipped_language_is_whole_data()
{
    QTest::addColumn<QString>("language");
    // Rows are named after the language, so a failure shows which file is at fault.
    for (const QString &language : shipped())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslationFiles::every_shipped_language_is_whole()
{
    QFETCH(QString, language);
    const QStringList problems = problems_of(SOURCE_DIR + u"/translations/kestrow_%1.ts"_s.arg(language), language);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"
