// The window's playlist jobs: started from the playlist row, reported item by item.
#include "ui/DownloaderApp.h"
#include "ui/PlaylistPanel.h"

#include <QComboBox>
#include <QPushButton>

namespace kestrow {

namespace {
// Above this many items a download asks first: a list can hold thousands.
constexpr int CONFIRM_ABOVE_ITEMS = 100;
} // namespace

void DownloaderApp::start_playlist_download(const Playlist &playlist, const QString &download_type,
                                            const std::optional<QList<int>> &items)
{
    QList<int> indices;
    if (items) {
        indices = *items;
    } else {
        const ItemRange range = parse_item_range(playlist_panel->items_text(), playlist.count);
        if (!range.error.isEmpty()) {
            set_progress(0, QStringLiteral("0%"));
            m_services->show_warning(root, tr("Download"), range.error);
            set_job_buttons_enabled(true);
            return;
        }
        indices = range.indices;
    }
    if (indices.size() > CONFIRM_ABOVE_ITEMS
        && !m_services->confirm(
            root, tr("Download"),
            tr("This will download %n items of \"%1\". Go ahead?", nullptr, int(indices.size())).arg(playlist.title))) {
        set_progress(0, QStringLiteral("0%"));
        set_job_buttons_enabled(true);
        return;
    }
    const bool video = download_type == QStringLiteral("video");
    const std::optional<int> height = video ? std::optional(playlist_panel->video_height()) : std::nullopt;
    const std::optional<QString> audio_format = video ? std::nullopt : std::optional(audio_format_var.value());
    // No item is analysed before it downloads: "Auto" keeps the source's bitrate unknown.
    const std::optional<int> audio_bitrate = video ? std::nullopt : std::optional(get_selected_audio_bitrate());
    m_last_playlist_job = PlaylistRequest{playlist, download_type};
    playlist_panel->set_failed({});
    set_job_buttons_enabled(false);
    set_progress(0, QStringLiteral("0%"));
    save_saved_path();
    const QString folder = saved_path_var.get().trimmed();
    start_job(
        [=, this](JobContext &job) {
            const PlaylistOutcome outcome = job.downloader().download_playlist(playlist, indices, download_type, height,
                                                                               audio_format, audio_bitrate, folder);
            post([this, outcome] { playlist_finished(outcome); });
        },
        [this](const QString &message) { download_failed(message); });
}

void DownloaderApp::playlist_finished(const PlaylistOutcome &outcome)
{
    set_job_buttons_enabled(true);
    set_progress_text(outcome.failed.isEmpty() ? 1.0 : double(outcome.saved + outcome.already_saved) / outcome.asked,
                      [outcome] { return outcome.summary(); });
    playlist_panel->set_failed(outcome.failed_indices());
}

void DownloaderApp::retry_failed()
{
    if (!m_last_playlist_job || playlist_panel->failed().isEmpty() || !download_button->isEnabled())
        return;
    const PlaylistRequest job = *m_last_playlist_job;
    start_playlist_download(job.playlist, job.download_type, playlist_panel->failed());
}

} // namespace kestrow
