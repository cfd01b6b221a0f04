#include "ui/LanguageChoice.h"

#include "i18n/Translations.h"
#include "settings/AppSettings.h"
#include "ui/Controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace kestrow {

LanguageChoice::LanguageChoice(QObject *parent) : QObject(parent)
{
    label = controls::make_label(false);
    combo = controls::make_choice({}, 150);
    combo->setFixedHeight(24); // no taller than the heading it stands beside
    combo->addItem(QString(), QString()); // the system's language
    for (const QString &language : translations::available())
        combo->addItem(translations::native_name(language), language);
    label->setBuddy(combo);
    connect(combo, &QComboBox::activated, this, [this](int index) { choose(combo->itemData(index).toString()); });
}

void LanguageChoice::add_to(QHBoxLayout *line)
{
    line->addWidget(label);
    line->addWidget(combo);
}

void LanguageChoice::restore(const SettingsRecord &settings)
{
    combo->setCurrentIndex(std::max(0, combo->findData(settings.language.value_or(QString()))));
}

void LanguageChoice::retranslate()
{
    label->setText(tr("Language:"));
    // Each language by its own name, which no translation changes; the system's first.
    //: The language list's first item: the language the system is set to.
    QStringList languages{tr("System")};
    for (int i = 1; i < combo->count(); ++i)
        languages << combo->itemText(i);
    controls::set_items(combo, languages, tr("Language"));
}

void LanguageChoice::choose(const QString &language)
{
    try {
        AppSettings::save_language(language);
    } catch (const std::exception &) {
        // Chosen for this run; a settings folder that cannot be made stops nothing.
    }
    translations::apply(language); // every window hears of it, and this one retranslates
}

} // namespace kestrow
