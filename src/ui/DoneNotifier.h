#pragma once

#include "queue/QueueEntry.h"

#include <QList>
#include <QObject>

#include <functional>

class QCheckBox;
class QHBoxLayout;
class QWidget;

namespace kestrow {

class DesktopNotice;
class QueueModel;
class UiServices;
struct SettingsRecord;

// A word when the queue has done all it had: a desktop notification, while the window is not
// the active one, with an action that shows the folder. Its check box turns it off, remembered.
class DoneNotifier : public QObject
{
    Q_OBJECT

public:
    // window: the window whose being active makes a notice needless.
    DoneNotifier(QueueModel &queue, UiServices &services, QWidget *window, QObject *parent);

    void add_to(QHBoxLayout *line); // the check box
    void restore(const SettingsRecord &settings);
    void retranslate();
    bool enabled() const;

    QCheckBox *check = nullptr;
    DesktopNotice *notice = nullptr;

private:
    bool window_active() const;
    void queue_ended(int done, int failed, int cancelled);

    UiServices &m_services;
    QWidget *m_window;
    QList<QueueEntry> m_ended; // since the queue last went idle
};

} // namespace kestrow
