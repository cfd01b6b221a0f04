#pragma once

#include <QString>
#include <QStringList>

namespace kestrow::translations {

// The languages the program has its own translation for, as file codes ("de", "pt_BR"), in
// the order of their codes.
QStringList available();

// A language's own name for itself, as a list of languages shows it: "Deutsch", "Português (Brasil)".
QString native_name(const QString &language);

// Which of the available languages a user with these preferred languages (BCP 47 tags, most
// wanted first, as QLocale::uiLanguages() gives them) reads; empty for the program's English.
QString pick_for(const QStringList &preferred, const QStringList &available);

// The language the window is in for a setting: the one set, when the program has it, else the
// system's (the locale variables on Unix, the user's display language on Windows).
QString resolve(const QString &setting);

// Puts the program, and Qt's own texts, in that language (empty: English) at once: every
// window gets a LanguageChange. Qt's texts are used only with the program's own, so a window
// is never half in another language. Returns the language now in use.
QString apply(const QString &setting);

// Where Qt's own translations (qtbase_<language>.qm) are looked for: the program's own
// translations folder first (the Windows packages, the tarball), then Qt's.
QStringList qt_translation_folders();

} // namespace kestrow::translations
