#pragma once

#include "downloader/Playlist.h"
#include "queue/QueueEntry.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace kestrow {

class PlaylistPanel;
class UiServices;
class WindowPort;

// The window's playlist row and what a list's job takes from it: the items its field names,
// each by the chosen rule.
class PlaylistJobs : public QObject
{
    Q_OBJECT

public:
    // dialog_parent: what its warnings and questions stand over.
    PlaylistJobs(WindowPort &window, UiServices &services, QWidget *dialog_parent, QObject *parent);

    // The choice a job of the items the field names takes, with the choices on screen; none
    // when the field is wrong or the user declines a long list (a box said so).
    std::optional<QueueChoice> queue_choice(const Playlist &playlist, const QString &download_type);

    PlaylistPanel *panel = nullptr;

private:
    WindowPort &m_window;
    UiServices &m_services;
    QWidget *m_dialog_parent;
};

} // namespace kestrow
