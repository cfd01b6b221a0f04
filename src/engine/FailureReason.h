#pragma once

#include <QByteArray>
#include <QString>

namespace kestrow {

// Why the engine failed, read from its error stream as it arrives: its last "ERROR:" line,
// or, when it said none and died in a Python traceback, the traceback's last line. Chunk
// borders fall anywhere; carriage returns and colour-free progress lines are handled.
class FailureReason
{
public:
    void feed(const QByteArray &bytes);
    // The reason as the user is shown it; empty when the engine said nothing.
    QString finish();

    // The engine's request that its own command-line users report bugs on its tracker and
    // update with "yt-dlp -U" means nothing to a user of this program: it is dropped.
    static QString without_bug_report_advice(const QString &message);

private:
    void take(QByteArray line);

    QByteArray m_line;
    QString m_error;               // the last "ERROR:" line
    QString m_traceback_last;      // the last line of the latest traceback
    bool m_in_traceback = false;
};

} // namespace kestrow
