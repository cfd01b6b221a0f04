#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;
class QWidget;

namespace kestrow {

class QueueModel;
class UiServices;

// The queue in the window: one row per job with its title, what it saves and its state, the
// selected row's actions (in buttons, in the row's menu, Delete and Enter), "Cancel all" and
// how many jobs run at once. It only shows the queue and forwards to it.
class QueueView : public QObject
{
    Q_OBJECT

public:
    QueueView(QueueModel &queue, UiServices &services, QObject *parent);
    // The limit on screen, as the queue now has it.
    void show_jobs_at_once() const;

    // The id of the selected row's job; 0 when none is.
    qint64 selected_id() const;
    void select(qint64 id);
    void retranslate();

    // The part's widget: the list above its buttons.
    QWidget *widget = nullptr;
    QListView *list = nullptr;
    QPushButton *cancel_button = nullptr, *retry_button = nullptr, *open_button = nullptr, *folder_button = nullptr,
                *remove_button = nullptr, *cancel_all_button = nullptr;
    QSpinBox *jobs_at_once = nullptr;
    QLabel *jobs_label = nullptr; // with jobs_at_once, for the window to place

    // The actions on the selected row.
    void cancel_selected();
    void retry_selected();
    void open_selected();
    void show_selected_folder();
    void remove_selected();

Q_SIGNALS:
    void selection_changed(qint64 id); // 0: none
    void logged(const QString &line);

private:
    void update_actions();
    QStringList selected_files() const;

    QueueModel &m_queue;
    UiServices &m_services;
    QAction *m_cancel = nullptr, *m_retry = nullptr, *m_open = nullptr, *m_folder = nullptr, *m_remove = nullptr;
};

} // namespace kestrow
