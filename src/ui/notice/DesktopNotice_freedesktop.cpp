// The notification service of freedesktop.org's desktops, on the session bus.
#include "ui/DesktopNotice.h"

#include "params/Params.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QVariantMap>

namespace kestrow {

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
const QString SHOW_FOLDER = QStringLiteral("default"); // a click on the notice itself
} // namespace

struct DesktopNotice::State
{
    bool listening = false;
    QHash<uint, QString> folders; // the shown notices' folders, by the service's id
};

DesktopNotice::DesktopNotice(QWidget *window, QObject *parent) : QObject(parent), m_state(std::make_unique<State>())
{
    (void)window; // the service shows the program's own icon
}

DesktopNotice::~DesktopNotice() = default;

void DesktopNotice::show(const QString &summary, const QString &body, const QString &folder)
{
    // Reached on the first notice only, never at start-up; no session bus (a console, CI): nothing.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!m_state->listening) {
        bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("ActionInvoked"), this, SLOT(take_action(uint, QString)));
        bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("NotificationClosed"), this, SLOT(closed(uint, uint)));
        m_state->listening = true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Notify"));
    QStringList actions;
    if (!folder.isEmpty())
        actions << SHOW_FOLDER << tr("Show in folder");
    // A service may read the body as markup: titles and reasons are shown as they are.
    call << Params::window_title() << uint(0) << QString() << summary << body.toHtmlEscaped() << actions
         << QVariantMap{{QStringLiteral("category"), QStringLiteral("transfer.complete")}} << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, folder] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError())
            return; // no service on this desktop: the notice is only a courtesy
        if (!folder.isEmpty())
            m_state->folders.insert(reply.value(), folder);
        Q_EMIT delivered();
    });
}

void DesktopNotice::take_action(uint id, const QString &action)
{
    const auto found = m_state->folders.constFind(id);
    if (found != m_state->folders.cend() && action == SHOW_FOLDER)
        Q_EMIT folder_wanted(*found);
}

void DesktopNotice::closed(uint id, uint reason)
{
    (void)reason;
    m_state->folders.remove(id);
}

} // namespace kestrow
