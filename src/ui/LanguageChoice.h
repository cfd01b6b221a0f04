#pragma once

#include <QObject>

class QComboBox;
class QHBoxLayout;
class QLabel;

namespace kestrow {

struct SettingsRecord;

// The language choice: the system's language or one the program ships, each by its own name.
// A choice takes effect at once and is remembered.
class LanguageChoice : public QObject
{
    Q_OBJECT

public:
    explicit LanguageChoice(QObject *parent);

    // Its label and box, at the end of a line of the window.
    void add_to(QHBoxLayout *line);
    void restore(const SettingsRecord &settings); // shows the remembered language
    void retranslate();
    // Empty for the system's.
    void choose(const QString &language);

    QLabel *label = nullptr;
    QComboBox *combo = nullptr;
};

} // namespace kestrow
