// The window's texts, set once it is built and again whenever its language changes.
#include "downloader/FormatChoice.h"
#include "ui/Controls.h"
#include "ui/DoneNotifier.h"
#include "ui/DownloaderApp.h"
#include "ui/EngineUpdate.h"
#include "ui/FailureBar.h"
#include "ui/HistoryView.h"
#include "ui/JobRunner.h"
#include "ui/LanguageChoice.h"
#include "ui/PlaylistPanel.h"
#include "ui/QueueView.h"
#include "ui/SubtitleOption.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace kestrow {

using namespace controls;

void DownloaderApp::retranslate()
{
    m_texts.url_heading->setText(tr("Video URL (Private URLs not supported)"));
    url_entry->setAccessibleName(tr("Video URL"));
    set_button_text(analyze_button, tr("Analyze"));
    set_button_text(links_file_button, tr("From a file..."));
    links_file_button->setToolTip(tr("Add links from a file, one a line"));
    m_texts.saved_path_heading->setText(tr("Saved path"));
    saved_path_entry->setAccessibleName(tr("Saved path"));
    set_button_text(browse_button, tr("Browse..."));

    m_texts.type_label->setText(tr("Download Type:"));
    set_items(download_type_combo, {tr("Video"), tr("Audio")}, tr("Download Type"));

    m_texts.quality_label->setText(tr("Quality:"));
    set_items(video_quality_combo, {tr("Best quality"), tr("Max 1080p")}, tr("Quality"));
    m_texts.format_label->setText(tr("Format:"));
    set_items(video_format_combo, {}, tr("Format"));
    m_texts.output_label->setText(tr("Output:"));
    // The formats are names, the same in every language.
    //: Audio output: the source's own audio stream, kept as it is.
    set_items(audio_format_combo,
              {tr("Original"), QStringLiteral("MP3"), QStringLiteral("M4A"), QStringLiteral("Opus")}, tr("Output"));
    m_texts.bitrate_label->setText(tr("Bitrate:"));
    //: Audio bitrate: chosen from the source's own.
    QStringList bitrates{tr("Auto")};
    for (const int rate : format_choice::STANDARD_BITRATES)
        bitrates << tr("%1 kbps").arg(rate);
    set_items(audio_bitrate_combo, bitrates, tr("Bitrate"));

    set_button_text(download_button, tr("Download"));
    set_button_text(paste_download_button, tr("Paste & Download"));
    history_view->retranslate();
    m_update->retranslate();
    progress->setAccessibleName(tr("Progress"));
    // The label's name is its text, read out as it changes; what it is goes in its description.
    progress_label->setAccessibleDescription(tr("Progress"));
    m_runner->retranslate();
    m_queue_view->retranslate();

    m_texts.log_heading->setText(tr("Log"));
    log_text->setAccessibleName(tr("Log"));
    done_notifier->retranslate();
    m_language->retranslate();
    playlist_panel->retranslate();
    failure_bar->retranslate();
    m_subtitles->retranslate();
}

} // namespace kestrow
