#include "ui/DoneNotifier.h"

#include "queue/DoneNotice.h"
#include "queue/QueueModel.h"
#include "settings/AppSettings.h"
#include "ui/DesktopNotice.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QWidget>

namespace kestrow {

DoneNotifier::DoneNotifier(QueueModel &queue, UiServices &services, QWidget *window, QObject *parent)
    : QObject(parent), m_services(services), m_window(window)
{
    check = new QCheckBox;
    check->setChecked(AppSettings::DEFAULT_NOTIFY_WHEN_DONE);
    connect(check, &QCheckBox::toggled, this, [](bool on) {
        try {
            AppSettings::save_notify_when_done(on);
        } catch (const std::exception &) {
            // Chosen for this run; a settings folder that cannot be made stops nothing.
        }
    });
    notice = new DesktopNotice(window, this);
    connect(notice, &DesktopNotice::folder_wanted, this,
            [this](const QString &folder) { m_services.open_path(folder); });
    connect(&queue, &QueueModel::ended, this, [this](const QList<QueueEntry> &entries) { m_ended << entries; });
    connect(&queue, &QueueModel::all_ended, this, &DoneNotifier::queue_ended);
}

void DoneNotifier::add_to(QHBoxLayout *line)
{
    line->addWidget(check);
}

void DoneNotifier::restore(const SettingsRecord &settings)
{
    const QSignalBlocker quiet(check); // what the file holds is not written again
    check->setChecked(settings.notify_when_done.value_or(AppSettings::DEFAULT_NOTIFY_WHEN_DONE));
}

void DoneNotifier::retranslate()
{
    //: A check box: a desktop notification when the downloads end while the window is in the background.
    check->setText(tr("Notify when done"));
    check->setAccessibleName(check->text());
}

bool DoneNotifier::enabled() const
{
    return check->isChecked();
}

bool DoneNotifier::window_active() const
{
    // A user looking at the window, or at one of its own (the history), sees it there.
    for (const QWidget *active = QApplication::activeWindow(); active; active = active->parentWidget()) {
        if (active == m_window)
            return true;
    }
    return false;
}

void DoneNotifier::queue_ended(int done, int failed, int cancelled)
{
    const QList<QueueEntry> ended = std::exchange(m_ended, {});
    if (!enabled() || window_active())
        return;
    if (const std::optional<DoneNotice> said = done_notice(ended, done, failed, cancelled))
        notice->show(said->summary, said->body, said->folder);
}

} // namespace kestrow
