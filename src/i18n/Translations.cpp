#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace kestrow::translations {

namespace {

const QString RESOURCES = QStringLiteral(":/i18n");

// What decides the window's direction: lupdate keeps it in every language's file.
//: "RTL" for a language written right to left, "LTR" for all others.
[[maybe_unused]] const char *const LAYOUT_DIRECTION = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

struct Installed
{
    std::unique_ptr<QTranslator> own, qt;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

// "pt_BR" or "pt-BR" to its language, script and territory.
QLocale locale_of(const QString &code)
{
    return QLocale(QString(code).replace(QLatin1Char('-'), QLatin1Char('_')));
}

} // namespace

QStringList available()
{
    QStringList languages;
    const QStringList files = QDir(RESOURCES).entryList({QStringLiteral("kestrow_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

QString native_name(const QString &language)
{
    const QLocale locale = locale_of(language);
    QString name = locale.nativeLanguageName();
    if (name.isEmpty())
        return language;
    // "português (Brasil)": the country is named where the file is for one.
    if (language.contains(QLatin1Char('_')) && locale.language() != QLocale::Chinese) {
        const QString territory = locale.nativeTerritoryName();
        if (!territory.isEmpty())
            name += QStringLiteral(" (%1)").arg(territory);
    }
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::SimplifiedHanScript)
        name = QStringLiteral("简体中文");
    // A list starts each name with a capital where the script has them: "Français", "Русский".
    return name.left(1).toUpper() + name.mid(1);
}

QString pick_for(const QStringList &preferred, const QStringList &languages)
{
    for (const QString &tag : preferred) {
        const QLocale wanted = locale_of(tag);
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::English)
            return {}; // the program's own language comes before any further choice
        // The same language and country first ("pt-BR"), then the same language alone ("de-AT"
        // reads "de"), but never one script for another: Traditional Chinese is not Simplified.
        QString same_language;
        for (const QString &language : languages) {
            const QLocale ours = locale_of(language);
            if (ours.language() != wanted.language() || ours.script() != wanted.script())
                continue;
            if (ours.territory() == wanted.territory())
                return language;
            if (same_language.isEmpty())
                same_language = language;
        }
        if (!same_language.isEmpty())
            return same_language;
    }
    return {};
}

QString resolve(const QString &setting)
{
    const QStringList languages = available();
    if (!setting.isEmpty() && languages.contains(setting))
        return setting;
    return pick_for(QLocale::system().uiLanguages(), languages);
}

QStringList qt_translation_folders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString apply(const QString &setting)
{
    const QString language = resolve(setting);
    Installed &now = installed();
    for (std::unique_ptr<QTranslator> *translator : {&now.own, &now.qt}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    if (language.isEmpty())
        return {};
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral("kestrow_") + language, RESOURCES))
        return {};
    auto qt = std::make_unique<QTranslator>();
    for (const QString &folder : qt_translation_folders()) {
        if (qt->load(QStringLiteral("qtbase_") + language, folder)) {
            QCoreApplication::installTranslator(qt.get());
            now.qt = std::move(qt);
            break;
        }
    }
    // Installed last, so it is asked first: its own layout direction decides.
    QCoreApplication::installTranslator(own.get());
    now.own = std::move(own);
    return language;
}

} // namespace kestrow::translations
