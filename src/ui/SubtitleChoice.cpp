#include "ui/SubtitleChoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace kestrow {

namespace {
constexpr int TRACK_ROLE = Qt::UserRole + 1; // the item's place in the offered list
} // namespace

SubtitleChoice::SubtitleChoice(QComboBox *combo) : QObject(combo), m_combo(combo)
{
    // The plain delegate draws the ticks that the box's own list would not.
    m_combo->setItemDelegate(new QStyledItemDelegate(m_combo));
    // A click on an item ticks it and leaves the list open for the next one.
    m_combo->view()->viewport()->installEventFilter(this);
    connect(m_combo, &QComboBox::activated, this, [this](int row) { toggle(row); });
    set_tracks({}, {});
}

void SubtitleChoice::set_tracks(const QList<SubtitleTrack> &offered, const QList<SubtitleTrack> &chosen)
{
    m_offered = offered;
    m_combo->clear();
    auto *model = qobject_cast<QStandardItemModel *>(m_combo->model());
    for (qsizetype i = 0; i < offered.size(); ++i) {
        auto *item = new QStandardItem(subtitles::track_label(offered[i]));
        item->setData(int(i), TRACK_ROLE);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool on = std::any_of(chosen.begin(), chosen.end(),
                                    [&](const SubtitleTrack &t) { return t.key == offered[i].key; });
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        model->appendRow(item);
    }
    m_combo->setEnabled(!offered.isEmpty());
    show_summary();
}

QList<SubtitleTrack> SubtitleChoice::chosen() const
{
    QList<SubtitleTrack> tracks;
    const auto *model = qobject_cast<const QStandardItemModel *>(m_combo->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row);
        if (item->checkState() == Qt::Checked)
            tracks << m_offered.at(item->data(TRACK_ROLE).toInt());
    }
    return tracks;
}

void SubtitleChoice::toggle(int row)
{
    auto *model = qobject_cast<QStandardItemModel *>(m_combo->model());
    QStandardItem *item = model->item(row);
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    show_summary();
    Q_EMIT changed();
}

bool SubtitleChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_combo->view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex index = m_combo->view()->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (index.isValid())
            toggle(index.row());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SubtitleChoice::show_summary()
{
    QStringList labels;
    for (const SubtitleTrack &track : chosen())
        labels << subtitles::track_label(track);
    QString text = labels.join(QStringLiteral(", "));
    if (text.isEmpty())
        text = m_offered.isEmpty() ? tr("None offered") : tr("None");
    // The field shows the ticked ones, not the item the box last had current.
    if (QLineEdit *field = m_combo->lineEdit())
        field->setText(text);
    m_combo->setToolTip(text);
}

} // namespace kestrow
