#include "ui/SubtitleOption.h"

#include "settings/AppSettings.h"
#include "ui/Controls.h"
#include "ui/SubtitleChoice.h"
#include "ui/WindowPort.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace kestrow {

SubtitleOption::SubtitleOption(WindowPort &window, QObject *parent) : QObject(parent), m_window(window)
{
    label = controls::make_label(false);
    combo = controls::make_choice({});
    // As wide as the line lets it be up to its own width: a longer translation of the labels
    // beside it takes from it first.
    combo->setMinimumWidth(150);
    combo->setMaximumWidth(260);
    choice = new SubtitleChoice(combo);
    note = controls::make_label(false);
    note->setWordWrap(true);
    note->setContentsMargins(10, 3, 10, 0);
    note->hide();
    connect(choice, &SubtitleChoice::changed, this, &SubtitleOption::remember);
}

void SubtitleOption::add_to(QHBoxLayout *line)
{
    line->addWidget(label);
    line->addWidget(combo, 1);
}

void SubtitleOption::restore(const SettingsRecord &settings)
{
    m_languages = settings.subtitle_languages.value_or(QStringList());
}

void SubtitleOption::retranslate()
{
    label->setText(tr("Subtitles:"));
    controls::set_items(combo, {}, tr("Subtitles"));
    note->setAccessibleName(tr("Subtitles note"));
    choice->retranslate();
    update_note();
}

void SubtitleOption::show_offered(const QJsonObject &info)
{
    const QList<SubtitleTrack> offered = subtitles::offered_tracks(info);
    choice->set_tracks(offered, subtitles::tracks_in(offered, m_languages));
    QStringList names;
    for (const SubtitleTrack &track : offered)
        names << subtitles::track_label(track);
    //: Between the names of a list.
    const QString separator = tr(", ");
    if (!names.isEmpty())
        m_window.log(tr("Subtitles offered: %1").arg(names.join(separator)));
    for (const QString &language : subtitles::languages_missing(offered, m_languages))
        m_window.log(tr("No %1 subtitles in this video.").arg(subtitles::language_name(language, language)));
    update_note();
}

QList<SubtitleTrack> SubtitleOption::chosen() const
{
    return choice->chosen();
}

void SubtitleOption::remember()
{
    m_languages = subtitles::languages_of(choice->chosen());
    try {
        AppSettings::save_subtitle_languages(m_languages);
    } catch (const std::exception &) {
        // Remembered for this run; a settings folder that cannot be made stops nothing.
    }
    update_note();
}

void SubtitleOption::update_note()
{
    const WindowPort::Choices now = m_window.choices();
    const bool video = now.download_type == QStringLiteral("video");
    const std::optional<QString> output = video ? std::nullopt : std::optional(now.audio_format);
    const bool beside = subtitles::placement_for(video ? QStringLiteral("video") : QStringLiteral("audio"), output)
        == SubtitlePlacement::BesideAsSrt;
    const QString holder = output == QStringLiteral("original") ? tr("the source's own audio")
                                                                //: %1 is an audio format: "MP3 files".
                                                                : tr("%1 files").arg(now.audio_format_text);
    note->setText(tr("The subtitles are saved beside the file as .srt files: %1 cannot hold them.").arg(holder));
    note->setVisible(beside && !choice->chosen().isEmpty());
}

} // namespace kestrow
