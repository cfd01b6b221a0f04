#include "common/LockFailure.h"

#include "common/AtomicFile.h"
#include "common/DisplayText.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace kestrow {

namespace {
// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Common)
};
} // namespace

namespace {

// The system's reason a small file cannot be written in folder; empty when it can.
QString why_not_writable(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/.write-test-")
                + QString::number(QRandomGenerator::global()->generate64(), 36));
    // Unbuffered, so that the write itself fails with the system's reason.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return probe.errorString();
    // A lock file's size: pid, program and host names.
    const bool written = write_whole(probe, QByteArray(256, '\n'));
    const QString reason = probe.errorString();
    probe.close();
    probe.remove();
    return written ? QString() : reason;
}

} // namespace

QString lock_failure(const QLockFile &lock, const QString &folder, const QString &held_reason)
{
    // QLockFile keeps the system's words to itself: a folder that cannot be written can pass
    // for a lock another holds, so the folder is tried first.
    const QString reason = why_not_writable(folder);
    if (!reason.isEmpty())
        return Text::tr("%1 cannot be written (%2)").arg(display_path(folder), reason);
    if (lock.error() == QLockFile::LockFailedError)
        return held_reason;
    return Text::tr("could not make a lock file in %1").arg(display_path(folder));
}

} // namespace kestrow
