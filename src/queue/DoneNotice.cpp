#include "queue/DoneNotice.h"

#include "common/DisplayText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DoneNotice)
};

QString folder_of(const QueueEntry &entry)
{
    return entry.files.isEmpty() ? QString() : QFileInfo(entry.files.first()).absolutePath();
}

} // namespace

std::optional<DoneNotice> done_notice(const QList<QueueEntry> &ended, int done, int failed, int cancelled)
{
    if (done + failed == 0)
        return std::nullopt;
    DoneNotice notice;
    // The folder of the last saved job: a queue saves into one folder as a rule.
    for (auto entry = ended.crbegin(); entry != ended.crend() && notice.folder.isEmpty(); ++entry) {
        if (entry->state == QueueState::Done)
            notice.folder = folder_of(*entry);
    }
    if (done + failed + cancelled == 1 && ended.size() == 1) {
        const QueueEntry &entry = ended.first();
        const QString name = display_text(entry.title.isEmpty() ? entry.link : entry.title);
        if (done == 1) {
            notice.summary = Text::tr("Saved: %1").arg(name);
            notice.body = display_path(notice.folder);
        } else {
            notice.summary = Text::tr("Not saved: %1").arg(name);
            notice.body = display_text(entry.reason);
        }
        return notice;
    }
    // One of each by a text of its own: the plural forms of the source language are not read.
    const QString finished
        = done == 1 ? Text::tr("1 download finished") : Text::tr("%n downloads finished", nullptr, done);
    if (failed == 0)
        notice.summary = finished;
    else if (done == 0)
        notice.summary = failed == 1 ? Text::tr("1 download failed") : Text::tr("%n downloads failed", nullptr, failed);
    else
        //: "12 downloads finished, 1 failed": the two counts, each said in its own text.
        notice.summary = Text::tr("%1, %2").arg(finished, Text::tr("%n failed", nullptr, failed));
    if (!notice.folder.isEmpty())
        notice.body = display_path(notice.folder);
    return notice;
}

} // namespace kestrow
