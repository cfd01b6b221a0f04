#include "ui/PlaylistJobs.h"

#include "ui/PlaylistPanel.h"
#include "ui/UiServices.h"
#include "ui/WindowPort.h"

namespace kestrow {

namespace {
// Above this many items a download asks first: a list can hold thousands.
constexpr int CONFIRM_ABOVE_ITEMS = 100;
} // namespace

PlaylistJobs::PlaylistJobs(WindowPort &window, UiServices &services, QWidget *dialog_parent, QObject *parent)
    : QObject(parent), panel(new PlaylistPanel), m_window(window), m_services(services), m_dialog_parent(dialog_parent)
{
    connect(panel, &PlaylistPanel::retry_requested, this, &PlaylistJobs::retry_failed);
}

void PlaylistJobs::start(const Playlist &playlist, const QString &download_type, const std::optional<QList<int>> &items)
{
    const auto at_rest = [this] { return QStringLiteral("0%"); };
    QList<int> indices;
    if (items) {
        indices = *items;
    } else {
        const ItemRange range = parse_item_range(panel->items_text(), playlist.count);
        if (!range.error.isEmpty()) {
            m_window.set_progress_text(0, at_rest);
            m_services.show_warning(m_dialog_parent, tr("Download"), range.error);
            m_window.set_job_buttons_enabled(true);
            return;
        }
        indices = range.indices;
    }
    if (indices.size() > CONFIRM_ABOVE_ITEMS
        && !m_services.confirm(
            m_dialog_parent, tr("Download"),
            tr("This will download %n items of \"%1\". Go ahead?", nullptr, int(indices.size())).arg(playlist.title))) {
        m_window.set_progress_text(0, at_rest);
        m_window.set_job_buttons_enabled(true);
        return;
    }
    const bool video = download_type == QStringLiteral("video");
    const WindowPort::Choices choices = m_window.choices();
    const std::optional<int> height = video ? std::optional(panel->video_height()) : std::nullopt;
    const std::optional<QString> audio_format = video ? std::nullopt : std::optional(choices.audio_format);
    // No item is analysed before it downloads: "Auto" keeps the source's bitrate unknown.
    const std::optional<int> audio_bitrate = video ? std::nullopt : std::optional(choices.audio_bitrate);
    m_last = Request{playlist, download_type};
    panel->set_failed({});
    m_window.set_job_buttons_enabled(false);
    m_window.set_progress_text(0, at_rest);
    const QString folder = m_window.take_folder();
    m_window.start_job(
        [=, this](JobContext &job) {
            const PlaylistOutcome outcome = job.downloader().download_playlist(playlist, indices, download_type, height,
                                                                               audio_format, audio_bitrate, folder);
            post([this, outcome] { finished(outcome); });
        },
        [this](const QString &message) { m_window.download_failed(message); });
}

void PlaylistJobs::finished(const PlaylistOutcome &outcome)
{
    m_window.set_job_buttons_enabled(true);
    m_window.set_progress_text(outcome.failed.isEmpty() ? 1.0
                                                        : double(outcome.saved + outcome.already_saved) / outcome.asked,
                               [outcome] { return outcome.summary(); });
    panel->set_failed(outcome.failed_indices());
}

void PlaylistJobs::retry_failed()
{
    if (!m_last || panel->failed().isEmpty() || !m_window.job_buttons_enabled())
        return;
    const Request job = *m_last;
    start(job.playlist, job.download_type, panel->failed());
}

void PlaylistJobs::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

} // namespace kestrow
