#pragma once

#include "downloader/Playlist.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace kestrow {

class PlaylistPanel;
class UiServices;
class WindowPort;

// The window's playlist jobs: the playlist row, a job of the items its field names, each by
// the chosen rule, reported item by item, and "Retry failed" for the items that failed.
class PlaylistJobs : public QObject
{
    Q_OBJECT

public:
    // dialog_parent: what its warnings and questions stand over.
    PlaylistJobs(WindowPort &window, UiServices &services, QWidget *dialog_parent, QObject *parent);

    // A job of the items the field names (or those given) with the choices on screen; when it
    // cannot start, the job buttons are freed again.
    void start(const Playlist &playlist, const QString &download_type,
               const std::optional<QList<int>> &items = std::nullopt);
    // The last job's failed items again; nothing while a job runs.
    void retry_failed();

    PlaylistPanel *panel = nullptr;

private:
    void finished(const PlaylistOutcome &outcome);
    void post(std::function<void()> task); // runs on the UI thread, in the order posted

    WindowPort &m_window;
    UiServices &m_services;
    QWidget *m_dialog_parent;
    // The last job, for "Retry failed".
    struct Request
    {
        Playlist playlist;
        QString download_type;
    };
    std::optional<Request> m_last;
};

} // namespace kestrow
