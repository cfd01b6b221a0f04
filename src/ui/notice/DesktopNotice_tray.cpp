// The tray icon's message, where the system has no notification service of its own to call.
#include "ui/DesktopNotice.h"

#include "params/Params.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace kestrow {

namespace {
// The icon stays in the tray only while its message may still be clicked.
constexpr int SHOWN_MS = 30000;
} // namespace

struct DesktopNotice::State
{
    QSystemTrayIcon *tray = nullptr;
    QTimer *hide = nullptr;
    QString folder; // the last message's
};

DesktopNotice::DesktopNotice(QWidget *window, QObject *parent) : QObject(parent), m_state(std::make_unique<State>())
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    QIcon icon = window ? window->windowIcon() : QIcon();
    if (icon.isNull())
        icon = QApplication::windowIcon();
    m_state->tray = new QSystemTrayIcon(icon, this);
    m_state->tray->setToolTip(Params::window_title());
    m_state->hide = new QTimer(this);
    m_state->hide->setSingleShot(true);
    m_state->hide->setInterval(SHOWN_MS);
    connect(m_state->hide, &QTimer::timeout, m_state->tray, &QSystemTrayIcon::hide);
    connect(m_state->tray, &QSystemTrayIcon::messageClicked, this, [this] {
        m_state->tray->hide();
        if (!m_state->folder.isEmpty())
            Q_EMIT folder_wanted(m_state->folder);
    });
}

DesktopNotice::~DesktopNotice() = default;

void DesktopNotice::show(const QString &summary, const QString &body, const QString &folder)
{
    if (!m_state->tray)
        return;
    m_state->folder = folder;
    m_state->tray->show();
    m_state->tray->showMessage(summary, body, QSystemTrayIcon::Information);
    m_state->hide->start();
    Q_EMIT delivered();
}

void DesktopNotice::take_action(uint id, const QString &action)
{
    (void)id, (void)action; // the message's click is the only action
}

void DesktopNotice::closed(uint id, uint reason)
{
    (void)id, (void)reason;
}

} // namespace kestrow
