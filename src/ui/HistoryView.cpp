/*
 * Shows the ended jobs in a table inside a non-modal dialog and runs the actions on the chosen
 * row. An entry travels from the queue's ended signal into HistoryModel; HistoryColumns relays
 * that model's changes to the table and works out each cell when asked. A button, key or double
 * click leads to an action, which fetches the entry through chosen() and passes its path, link or
 * id to the services, the queue or the history. Moving to another row or removing one leads to
 * update_buttons(). Button and window texts are set in retranslate().
 */
#include "ui/HistoryView.h"

#include "common/DisplayText.h"
#include "queue/HistoryModel.h"
#include "queue/QueueModel.h"
#include "ui/Controls.h"
#include "ui/UiServices.h"
#include "ui/WindowPort.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kestrow {

namespace {

// The order here is the order on screen, and the same numbers select the case in data() and
// headerData(). COLUMNS stays last, because its value, 6, serves as the column count.
enum Column { When, Title, Chosen, Outcome, Files, Link, COLUMNS };

// The history's entries as rows of columns; each row's first cell says the whole row for a
// screen reader.
class HistoryColumns : public QAbstractTableModel
{
public:
    explicit HistoryColumns(HistoryModel &history, QObject *parent) : QAbstractTableModel(parent), m_history(history)
    {
        // Nothing is cached here: rowCount() and data() read the history directly. So each begin
        // call must run before the history changes and its end call after, or the views would see
        // a row count that does not fit what they were told.
        connect(&history, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(&history, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
        // The history is a flat list and rows keep their numbers, so first and last pass through
        // unchanged and the parent is always the empty index.
        connect(&history, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) { beginRemoveRows({}, first, last); });
        connect(&history, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
        connect(&history, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first, last); });
        connect(&history, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        // One changed entry can alter several cells, such as the outcome and the text colour, so
        // whole rows are reported: a change of row 3 becomes cells (3, 0) to (3, 5).
        connect(&history, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &first, const QModelIndex &last) {
                    Q_EMIT dataChanged(index(first.row(), 0), index(last.row(), COLUMNS - 1));
                });
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_history.rowCount(); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : COLUMNS; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Checked before entries() is indexed, so a row past the end gives an empty value.
        if (!index.isValid() || index.row() >= m_history.rowCount())
            return {};
        const QModelIndex source = m_history.index(index.row());
        const HistoryEntry &entry = m_history.entries()[index.row()];
        // Only the first column speaks for the row: the date, then the history model's own
        // accessible text. The other columns fall through to the switch and read out what they
        // display.
        if (role == Qt::AccessibleTextRole && index.column() == When)
            return QLocale().toString(entry.when.toLocalTime(), QLocale::ShortFormat) + QStringLiteral(", ")
                + source.data(Qt::AccessibleTextRole).toString();
        if (role == Qt::ForegroundRole && entry.missing)
            return QPalette().brush(QPalette::Disabled, QPalette::Text);
        // The tooltip lists the paths as stored, one on each line, while the cell shows only
        // names. In the other columns the tooltip repeats the cell, which helps when the text is
        // cut short.
        if (role == Qt::ToolTipRole && index.column() == Files)
            return display_text(entry.files.join(QLatin1Char('\n')));
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
            return {};
        switch (index.column()) {
        case When:
            return QLocale().toString(entry.when.toLocalTime(), QLocale::ShortFormat);
        case Title:
            return display_text(source.data(Qt::DisplayRole).toString());
        case Chosen:
            return saves_as(entry.choice);
        case Outcome: {
            const QString outcome = display_text(outcome_text(entry.outcome, entry.reason));
            //: A history entry whose saved file was deleted or moved since.
            return entry.missing ? HistoryView::tr("%1 (file missing)").arg(outcome) : outcome;
        }
        case Files: {
            QStringList names;
            // The folders are dropped: /v/a.mp4 and /v/b.mp4 show as "a.mp4, b.mp4".
            for (const QString &file : entry.files)
                names << QFileInfo(file).fileName();
            return display_text(names.join(QStringLiteral(", ")));
        }
        case Link:
            return display_text(entry.link);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        switch (section) {
        case When:
            //: The history's column: when the job ended.
            return HistoryView::tr("When");
        case Title:
            return HistoryView::tr("Title");
        case Chosen:
            //: The history's column: what the job saved, "Video 1080p".
            return HistoryView::tr("Saved as");
        case Outcome:
            return HistoryView::tr("Outcome");
        case Files:
            return HistoryView::tr("Files");
        case Link:
            return HistoryView::tr("Link");
        default:
            return {};
        }
    }

    // Headers and cells are translated when they are asked for, so it is enough to tell the views
    // that they changed. With no rows there is no last cell to name, so only the headers are
    // reported.
    void retranslate()
    {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, COLUMNS - 1);
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, COLUMNS - 1));
    }

private:
    HistoryModel &m_history;
};

// What Open opens: the one file, or the folder of a list's files. None when a file is missing,
// and never a program: a history file edited by someone else runs nothing.
std::optional<QString> open_target(const HistoryEntry &entry)
{
    // The missing flag is only as fresh as the last refresh_missing(), which is why open() and
    // open_file() call that first.
    if (entry.files.isEmpty() || entry.missing)
        return std::nullopt;
    const QFileInfo first(entry.files.first());
    // Several files give the folder of the first: /v/list/1.mp4 and /v/list/2.mp4 give /v/list.
    if (entry.files.size() > 1)
        return first.absolutePath();
    // This asks the disk, so a single file that went after the last refresh gives none too.
    if (!first.isFile() || first.isExecutable())
        return std::nullopt;
    return first.absoluteFilePath();
}

// The folder the entry's files went to, while it is there.
std::optional<QString> folder_of(const HistoryEntry &entry)
{
    // The first folder that still exists wins, even if the file in it is gone. With /a/1.mp4 and
    // /b/2.mp4 and no folder /a any more, the answer is /b.
    for (const QString &file : entry.files) {
        const QFileInfo info(file);
        if (info.absoluteDir().exists())
            return info.absolutePath();
    }
    return std::nullopt;
}

QPushButton *action_button()
{
    auto *button = controls::make_button(styles::Look::LightButton, {0, 30});
    // Buttons in a QDialog are auto-default unless told otherwise. Enter in the table would then
    // press one of them as well as open the entry.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// m_history is bound to *history in the initializer list, so history must stay declared before it
// in the class.
HistoryView::HistoryView(QueueModel &queue, WindowPort &window, UiServices &services, QWidget *dialog_parent,
                         QObject *parent)
    : QObject(parent), history(new HistoryModel(this)), m_history(*history), m_queue(queue), m_window(window),
      m_services(services)
{
    // The lines that keep_in() returns are logged here directly; later problems arrive through the
    // file_problem signal connected next.
    for (const QString &line : history->keep_in(HistoryModel::default_path()))
        window.log(line);
    connect(history, &HistoryModel::file_problem, this, [this](const QString &line) { m_window.log(line); });
    // The queue feeds the history without passing through the view, so entries are added while the
    // dialog is closed too.
    connect(&queue, &QueueModel::ended, history, &HistoryModel::add_ended);

    button = controls::make_button(styles::Look::RowLightButton, {100, 36});
    connect(button, &QPushButton::clicked, this, &HistoryView::open);

    // The dialog belongs to dialog_parent, not to this view. Being non-modal, it leaves the other
    // windows usable while it is open.
    dialog = new QDialog(dialog_parent);
    dialog->setModal(false);
    dialog->resize(820, 420);
    auto *layout = new QVBoxLayout(dialog);
    table = new QTableView;
    // setModel() does not take ownership, so the columns get this view as their parent.
    auto *columns = new HistoryColumns(*history, this);
    table->setModel(columns);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false); // Tab goes on to the buttons
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(Title, QHeaderView::Stretch);
    layout->addWidget(table, 1);

    auto *actions = new QHBoxLayout;
    open_button = action_button();
    folder_button = action_button();
    again_button = action_button();
    copy_button = action_button();
    remove_button = action_button();
    clear_button = action_button();
    close_button = action_button();
    for (QPushButton *each : {open_button, folder_button, again_button, copy_button, remove_button})
        actions->addWidget(each);
    // The stretch keeps Clear and Close at the far end, apart from the actions on a single entry.
    actions->addStretch(1);
    actions->addWidget(clear_button);
    actions->addWidget(close_button);
    layout->addLayout(actions);

    connect(open_button, &QPushButton::clicked, this, &HistoryView::open_file);
    connect(folder_button, &QPushButton::clicked, this, &HistoryView::show_in_folder);
    connect(again_button, &QPushButton::clicked, this, &HistoryView::download_again);
    connect(copy_button, &QPushButton::clicked, this, &HistoryView::copy_link);
    connect(remove_button, &QPushButton::clicked, this, &HistoryView::remove);
    connect(clear_button, &QPushButton::clicked, this, &HistoryView::clear);
    connect(close_button, &QPushButton::clicked, dialog, &QDialog::close);
    // Enter (or a double click) opens; Delete removes; the system's Copy copies the link.
    connect(table, &QAbstractItemView::activated, this, &HistoryView::open_file);
    // The filter sees a key press before the table does, so it can replace the table's own
    // handling.
    table->installEventFilter(this);

    // setModel() gives the table a new selection model, so this connection has to come after it.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &HistoryView::update_buttons);
    connect(columns, &QAbstractItemModel::modelReset, this, &HistoryView::update_buttons);
    connect(columns, &QAbstractItemModel::rowsRemoved, this, &HistoryView::update_buttons);
    connect(columns, &QAbstractItemModel::dataChanged, this, &HistoryView::update_buttons);
    update_buttons();
}

void HistoryView::add_to(QHBoxLayout *line)
{
    line->addWidget(button);
}

void HistoryView::retranslate()
{
    controls::set_button_text(button, tr("History"));
    button->setAccessibleName(tr("History"));
    dialog->setWindowTitle(tr("History"));
    table->setAccessibleName(tr("History"));
    const std::pair<QPushButton *, QString> texts[] = {
        {open_button, tr("&Open")},      {folder_button, tr("Show in &folder")}, {again_button, tr("Download &again")},
        {copy_button, tr("&Copy link")}, {remove_button, tr("&Remove")},         {clear_button, tr("C&lear...")},
        {close_button, tr("Close")},
    };
    for (const auto &[each, text] : texts) {
        each->setText(text);
        // The ampersand marks the shortcut letter and must not be read out: "&Open" is named
        // "Open".
        each->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    }
    // The cast holds only while the table's model is the HistoryColumns set in the constructor; a
    // proxy model put between them would break it.
    static_cast<HistoryColumns *>(table->model())->retranslate();
}

void HistoryView::open()
{
    m_history.refresh_missing();
    // The first opening chooses the top row so that the actions have an entry at once; later
    // openings keep the row chosen before.
    if (!table->currentIndex().isValid() && m_history.rowCount() > 0)
        table->setCurrentIndex(table->model()->index(0, 0));
    dialog->show();
    dialog->activateWindow();
    table->setFocus();
}

bool HistoryView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Delete)) {
            remove();
            return true;
        }
        // The table by itself would copy the text of the current cell. Returning true stops that,
        // and the link is what reaches the clipboard.
        if (key->matches(QKeySequence::Copy)) {
            copy_link();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The pointer leads into the history's own list, so use it at once and fetch it again after any
// change to the history. With no current row the index gives -1 and the result is null.
const HistoryEntry *HistoryView::chosen() const
{
    const int row = table->currentIndex().row();
    if (row < 0 || row >= m_history.rowCount())
        return nullptr;
    return &m_history.entries()[row];
}

// The buttons only reflect the state at this moment. Keys and double clicks do not pass through
// them, so each action checks its entry again.
void HistoryView::update_buttons()
{
    const HistoryEntry *entry = chosen();
    open_button->setEnabled(entry && open_target(*entry));
    folder_button->setEnabled(entry && folder_of(*entry));
    again_button->setEnabled(entry && !entry->link.isEmpty());
    copy_button->setEnabled(entry && !entry->link.isEmpty());
    remove_button->setEnabled(entry);
    clear_button->setEnabled(m_history.rowCount() > 0);
}

void HistoryView::open_file()
{
    m_history.refresh_missing(); // it may have gone since the window opened
    // open_chosen() fetches the entry itself, after the refresh, so open_target() sees the new
    // missing flag.
    open_chosen(open_target);
}

void HistoryView::show_in_folder()
{
    // No refresh is needed here, since folder_of() asks the disk and does not read the missing
    // flag.
    open_chosen(folder_of);
}

void HistoryView::open_chosen(std::optional<QString> (*target_of)(const HistoryEntry &))
{
    const HistoryEntry *entry = chosen();
    const std::optional<QString> target = entry ? target_of(*entry) : std::nullopt;
    // With no entry or no target nothing happens and nothing is logged; a line is written only
    // when opening fails.
    if (target && !m_services.open_path(*target))
        m_window.log(tr("Could not open %1.").arg(display_path(*target)));
}

void HistoryView::download_again()
{
    const HistoryEntry *entry = chosen();
    if (!entry || entry->link.isEmpty())
        return;
    // An entry without a title is named by its link in the log.
    const QString name = display_text(entry->title.isEmpty() ? entry->link : entry->title);
    // The entry's stored choice goes along with the link, so the new job asks for the same format
    // as the old one.
    switch (m_queue.add(entry->link, entry->choice).kind) {
    case QueueAnswer::Kind::Queued:
        m_window.log(tr("Queued again: %1").arg(name));
        break;
    case QueueAnswer::Kind::AlreadyQueued:
        m_window.log(tr("Already in the queue: %1").arg(name));
        break;
    case QueueAnswer::Kind::NotAllowed:
        m_window.log(tr("Could not queue %1 again.").arg(name));
        break;
    }
}

void HistoryView::copy_link()
{
    if (const HistoryEntry *entry = chosen(); entry && !entry->link.isEmpty())
        m_services.set_clipboard_text(entry->link);
}

void HistoryView::remove()
{
    const HistoryEntry *entry = chosen();
    if (!entry)
        return;
    // The row is read before the removal, which can move the current index. Of five entries,
    // removing row 2 chooses the new row 2; removing row 4 leaves four, and min(4, 3) chooses row
    // 3.
    const int row = table->currentIndex().row();
    m_history.remove(entry->id);
    // The next entry takes its place, so Delete can go on down the list.
    if (m_history.rowCount() > 0)
        table->setCurrentIndex(table->model()->index(std::min(row, m_history.rowCount() - 1), 0));
    update_buttons();
}

void HistoryView::clear()
{
    // An empty history returns before the question is asked, and a refusal below leaves every
    // entry in place.
    if (m_history.rowCount() == 0)
        return;
    if (!m_services.confirm(dialog, tr("Clear the history"),
                            tr("Remove all %n entries from the history? The saved files stay where they are.", nullptr,
                               m_history.rowCount())))
        return;
    m_history.clear();
    update_buttons();
}

} // namespace kestrow
