#include "system/EndRequests.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <windows.h>

namespace kestrow {

namespace {

QObject *g_receiver = nullptr;
std::function<void()> g_on_request;

BOOL WINAPI on_console_event(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    // Called on a thread of its own: the request is handed to the receiver's thread.
    QMetaObject::invokeMethod(
        g_receiver, [] { g_on_request(); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

void route_end_requests(std::function<void()> on_request)
{
    if (g_receiver)
        return;
    g_receiver = new QObject; // lives as long as the program, on the calling thread
    g_on_request = std::move(on_request);
    ::SetConsoleCtrlHandler(on_console_event, TRUE);
}

} // namespace kestrow
