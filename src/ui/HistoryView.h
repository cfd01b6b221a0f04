#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QTableView;

namespace kestrow {

class HistoryModel;
class QueueModel;
class UiServices;
class WindowPort;
struct HistoryEntry;

// The history of every job that ended, in a window of its own opened by the History button:
// newest first, a file deleted or moved since shown as missing, and the actions on the chosen
// entry (Open, Show in folder, Download again, Copy link, Remove) and on all of them (Clear).
class HistoryView : public QObject
{
    Q_OBJECT

public:
    // Keeps the history in the data folder, fed by every job of the queue that ends.
    // dialog_parent: what the history's window and its question stand over.
    HistoryView(QueueModel &queue, WindowPort &window, UiServices &services, QWidget *dialog_parent, QObject *parent);

    void add_to(QHBoxLayout *line); // the History button
    void open(); // as the button does: the files looked for again, the window shown
    void retranslate();

    // The actions on the chosen row, as their buttons and keys do.
    void open_file();
    void show_in_folder();
    void download_again();
    void copy_link();
    void remove();
    void clear(); // asks first

    HistoryModel *history = nullptr;
    QPushButton *button = nullptr;
    QDialog *dialog = nullptr;
    QTableView *table = nullptr;
    QPushButton *open_button = nullptr, *folder_button = nullptr, *again_button = nullptr, *copy_button = nullptr,
                *remove_button = nullptr, *clear_button = nullptr, *close_button = nullptr;

protected:
    // Delete removes the chosen entry and Copy copies its link, on the list itself.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const HistoryEntry *chosen() const;
    void update_buttons();
    // What target_of gives for the chosen entry, in the program the system opens it with.
    void open_chosen(std::optional<QString> (*target_of)(const HistoryEntry &));

    HistoryModel &m_history;
    QueueModel &m_queue;
    WindowPort &m_window;
    UiServices &m_services;
};

} // namespace kestrow
