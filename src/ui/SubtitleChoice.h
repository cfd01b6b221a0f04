#pragma once

#include "downloader/Subtitles.h"

#include <QList>
#include <QObject>

class QComboBox;

namespace kestrow {

// The subtitles choice: a box whose list holds one tick per offered track, several at once.
// Each item keeps its track as a value, never read back from its shown text.
class SubtitleChoice : public QObject
{
    Q_OBJECT

public:
    explicit SubtitleChoice(QComboBox *combo);

    // What the video offers, and which of it starts ticked.
    void set_tracks(const QList<SubtitleTrack> &offered, const QList<SubtitleTrack> &chosen);
    QList<SubtitleTrack> offered() const { return m_offered; }
    QList<SubtitleTrack> chosen() const;
    // Ticks or clears the track at that place of the list, as a click on it does.
    void toggle(int row);
    QComboBox *combo() const { return m_combo; }
    void retranslate() { show_summary(); }

Q_SIGNALS:
    void changed(); // the user ticked or cleared a track

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show_summary();

    QComboBox *m_combo;
    QList<SubtitleTrack> m_offered;
};

} // namespace kestrow
