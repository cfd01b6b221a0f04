#pragma once

#include "downloader/Subtitles.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

class QComboBox;
class QHBoxLayout;
class QLabel;

namespace kestrow {

class SubtitleChoice;
class WindowPort;
struct SettingsRecord;

// The subtitles option of the type row: the tracks a video offers, ticked from the languages
// remembered for the next video, and a note under the row when the output chosen cannot hold
// them and they are saved beside it.
class SubtitleOption : public QObject
{
    Q_OBJECT

public:
    SubtitleOption(WindowPort &window, QObject *parent);

    // Its label and box, in a line of the window; the note goes where the window puts it.
    void add_to(QHBoxLayout *line);
    void restore(const SettingsRecord &settings); // the remembered languages
    void retranslate();
    // After an analysis: what the video offers, with the remembered languages ticked, said in
    // the log.
    void show_offered(const QJsonObject &info);
    QList<SubtitleTrack> chosen() const;
    // The note for the output on screen; runs again whenever that changes.
    void update_note();

    QLabel *label = nullptr;
    QComboBox *combo = nullptr;
    SubtitleChoice *choice = nullptr;
    QLabel *note = nullptr;

private:
    void remember(); // a tick changed

    WindowPort &m_window;
    QStringList m_languages; // remembered, as language tags
};

} // namespace kestrow
