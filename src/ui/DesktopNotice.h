#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace kestrow {

// A desktop notification with an action that shows a folder, where the system offers one.
// DesktopNotice_freedesktop.cpp: the notification service on the session bus (Linux and the
// other Unix desktops), called without waiting for its answer; no bus, nothing shown.
// DesktopNotice_tray.cpp: the tray icon's message (Windows, macOS); a click on it shows the folder.
class DesktopNotice : public QObject
{
    Q_OBJECT

public:
    // window: whose icon the notice bears.
    DesktopNotice(QWidget *window, QObject *parent);
    ~DesktopNotice() override;

    // Plain text; an empty folder offers no action. Returns at once.
    void show(const QString &summary, const QString &body, const QString &folder);

Q_SIGNALS:
    // The user chose a notice's action.
    void folder_wanted(const QString &folder);
    // The system took a notice.
    void delivered();

private Q_SLOTS:
    void take_action(uint id, const QString &action);
    void closed(uint id, uint reason);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace kestrow
