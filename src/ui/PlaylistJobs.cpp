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
}

std::optional<QueueChoice> PlaylistJobs::queue_choice(const Playlist &playlist, const QString &download_type)
{
    const ItemRange range = parse_item_range(panel->items_text(), playlist.count);
    if (!range.error.isEmpty()) {
        m_services.show_warning(m_dialog_parent, tr("Download"), range.error);
        return std::nullopt;
    }
    const QList<int> &indices = range.indices;
    if (indices.size() > CONFIRM_ABOVE_ITEMS
        && !m_services.confirm(
            m_dialog_parent, tr("Download"),
            tr("This will download %n items of \"%1\". Go ahead?", nullptr, int(indices.size())).arg(playlist.title)))
        return std::nullopt;
    QueueChoice choice;
    choice.type = download_type;
    choice.list_link = playlist.link;
    // All of them: the list as it is when the job runs.
    if (indices.size() != playlist.count)
        choice.items = indices;
    choice.item_count = int(indices.size());
    if (download_type == QStringLiteral("video")) {
        choice.height = panel->video_height();
    } else {
        // No item is analysed before it downloads: "Auto" keeps the source's bitrate unknown.
        const WindowPort::Choices choices = m_window.choices();
        choice.audio_output = choices.audio_format;
        choice.bitrate = choices.audio_bitrate;
    }
    return choice;
}

} // namespace kestrow
