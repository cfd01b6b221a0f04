#include "ui/QueueView.h"

#include "queue/QueueModel.h"
#include "settings/AppSettings.h"
#include "ui/Controls.h"
#include "ui/Styles.h"
#include "ui/UiServices.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace kestrow {

namespace {

// Two lines a row: the title, then what it saves and its state.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = index.data(Qt::DisplayRole).toString() + QLatin1Char('\n')
            + index.data(QueueModel::SavesAsRole).toString() + QStringLiteral(" • ")
            + index.data(QueueModel::StateTextRole).toString();
        option->textElideMode = Qt::ElideMiddle;
    }
};

} // namespace

QueueView::QueueView(QueueModel &queue, UiServices &services, QObject *parent)
    : QObject(parent), m_queue(queue), m_services(services)
{
    widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    list = new QListView;
    list->setModel(&m_queue);
    list->setItemDelegate(new RowDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    // One row at the least: the window keeps its least size with the log beside it.
    list->setMinimumHeight(2 * list->fontMetrics().lineSpacing() + 2 * list->frameWidth() + 4);
    styles::apply(list, styles::Look::Log);
    layout->addWidget(list, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    const auto button = [&](void (QueueView::*action)()) {
        QPushButton *made = controls::make_button(styles::Look::RowLightButton, {0, 26});
        connect(made, &QPushButton::clicked, this, action);
        buttons->addWidget(made);
        return made;
    };
    cancel_button = button(&QueueView::cancel_selected);
    retry_button = button(&QueueView::retry_selected);
    open_button = button(&QueueView::open_selected);
    folder_button = button(&QueueView::show_selected_folder);
    remove_button = button(&QueueView::remove_selected);
    buttons->addStretch(1);
    cancel_all_button = controls::make_button(styles::Look::RowLightButton, {0, 26});
    connect(cancel_all_button, &QPushButton::clicked, &m_queue, &QueueModel::cancel_all);
    buttons->addWidget(cancel_all_button);
    layout->addLayout(buttons);
    // The limit sits in the window's job row, beside the buttons that queue.
    jobs_label = controls::make_label(false);
    jobs_at_once = new QSpinBox;
    jobs_at_once->setRange(AppSettings::JOBS_AT_ONCE_MIN, AppSettings::JOBS_AT_ONCE_MAX);
    jobs_at_once->setValue(m_queue.jobs_at_once());
    jobs_label->setBuddy(jobs_at_once);
    connect(jobs_at_once, &QSpinBox::valueChanged, this, [this](int jobs) {
        m_queue.set_jobs_at_once(jobs);
        try {
            AppSettings::save_jobs_at_once(jobs);
        } catch (const std::exception &) {
            // It holds for this run; a settings folder that cannot be made stops nothing.
        }
    });

    // The same actions in the row's menu; Delete and Enter on the list.
    const auto action = [&](void (QueueView::*slot)(), const QKeySequence &key = {}) {
        auto *made = new QAction(list);
        made->setShortcut(key);
        made->setShortcutContext(Qt::WidgetShortcut);
        connect(made, &QAction::triggered, this, slot);
        list->addAction(made);
        return made;
    };
    m_open = action(&QueueView::open_selected, QKeySequence(Qt::Key_Return));
    m_folder = action(&QueueView::show_selected_folder);
    m_cancel = action(&QueueView::cancel_selected);
    m_retry = action(&QueueView::retry_selected);
    m_remove = action(&QueueView::remove_selected, QKeySequence::Delete);
    auto *enter = new QAction(list); // the keypad's Enter opens too
    enter->setShortcut(QKeySequence(Qt::Key_Enter));
    enter->setShortcutContext(Qt::WidgetShortcut);
    connect(enter, &QAction::triggered, this, &QueueView::open_selected);
    list->addAction(enter);
    enter->setVisible(false);

    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        update_actions();
        Q_EMIT selection_changed(selected_id());
    });
    connect(&m_queue, &QAbstractItemModel::dataChanged, this, &QueueView::update_actions);
    connect(&m_queue, &QAbstractItemModel::rowsInserted, this, &QueueView::update_actions);
    connect(&m_queue, &QAbstractItemModel::rowsRemoved, this, &QueueView::update_actions);
    connect(&m_queue, &QAbstractItemModel::modelReset, this, &QueueView::update_actions);
    retranslate();
    update_actions();
}

void QueueView::show_jobs_at_once() const
{
    const QSignalBlocker quiet(jobs_at_once);
    jobs_at_once->setValue(m_queue.jobs_at_once());
}

qint64 QueueView::selected_id() const
{
    const QModelIndex current = list->selectionModel()->currentIndex();
    return current.isValid() ? current.data(QueueModel::IdRole).toLongLong() : 0;
}

void QueueView::select(qint64 id)
{
    const int row = m_queue.row_of(id);
    if (row < 0)
        list->selectionModel()->clearCurrentIndex();
    else
        list->selectionModel()->setCurrentIndex(m_queue.index(row), QItemSelectionModel::ClearAndSelect);
}

void QueueView::update_actions()
{
    const QModelIndex current = list->selectionModel()->currentIndex();
    const bool any = current.isValid();
    const bool done
        = any && current.data(QueueModel::StateRole).toInt() == int(QueueState::Done) && !selected_files().isEmpty();
    const bool can_cancel = any && current.data(QueueModel::CanCancelRole).toBool();
    const bool can_retry = any && current.data(QueueModel::CanRetryRole).toBool();
    const bool can_remove = any && current.data(QueueModel::CanRemoveRole).toBool();
    for (const auto &[button, item, enabled] :
         {std::tuple{cancel_button, m_cancel, can_cancel}, std::tuple{retry_button, m_retry, can_retry},
          std::tuple{open_button, m_open, done}, std::tuple{folder_button, m_folder, done},
          std::tuple{remove_button, m_remove, can_remove}}) {
        button->setEnabled(enabled);
        item->setEnabled(enabled);
    }
    bool any_open = false;
    for (const QueueEntry &entry : m_queue.entries())
        any_open = any_open || entry.state == QueueState::Waiting || (entry.is_active() && !entry.cancelling);
    cancel_all_button->setEnabled(any_open);
}

QStringList QueueView::selected_files() const
{
    const QModelIndex current = list->selectionModel()->currentIndex();
    return current.isValid() ? current.data(QueueModel::FilesRole).toStringList() : QStringList();
}

void QueueView::cancel_selected()
{
    if (const qint64 id = selected_id())
        m_queue.cancel(id);
}

void QueueView::retry_selected()
{
    if (const qint64 id = selected_id())
        m_queue.retry(id);
}

void QueueView::open_selected()
{
    const QStringList files = selected_files();
    if (files.isEmpty())
        return;
    if (!QFileInfo::exists(files.first()) || !m_services.open_path(files.first()))
        Q_EMIT logged(tr("Could not open %1").arg(files.first()));
}

void QueueView::show_selected_folder()
{
    const QStringList files = selected_files();
    if (files.isEmpty())
        return;
    const QFileInfo file(files.first());
    // A list's job saves a folder of its own: that folder is the one to show.
    const QString folder = file.isDir() ? file.absoluteFilePath() : file.absolutePath();
    if (!QFileInfo(folder).isDir() || !m_services.open_path(folder))
        Q_EMIT logged(tr("Could not open %1").arg(folder));
}

void QueueView::remove_selected()
{
    if (const qint64 id = selected_id())
        m_queue.remove(id);
}

void QueueView::retranslate()
{
    controls::set_button_text(cancel_button, tr("Cancel"));
    controls::set_button_text(retry_button, tr("Retry"));
    controls::set_button_text(open_button, tr("Open"));
    controls::set_button_text(folder_button, tr("Show in folder"));
    controls::set_button_text(remove_button, tr("Remove"));
    controls::set_button_text(cancel_all_button, tr("Cancel all"));
    jobs_label->setText(tr("At once:"));
    jobs_at_once->setAccessibleName(tr("Jobs at once"));
    if (auto *field = jobs_at_once->findChild<QLineEdit *>())
        field->setAccessibleName(jobs_at_once->accessibleName());
    m_open->setText(tr("Open"));
    m_folder->setText(tr("Show in folder"));
    m_cancel->setText(tr("Cancel"));
    m_retry->setText(tr("Retry"));
    m_remove->setText(tr("Remove"));
    list->setAccessibleName(tr("Queue"));
}

} // namespace kestrow
