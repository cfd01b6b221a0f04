#pragma once

#include "engine/EngineFailure.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kestrow {

// What the engine says about itself on its error stream, read as it arrives: whether it spoke
// as itself at all, and why it failed: its last "ERROR:" line, or, when it said none and died
// in a Python traceback, the traceback's last line. Chunk borders fall anywhere.
class EngineDiagnostics
{
public:
    void feed(const QByteArray &bytes);
    // A line of the engine's own kind came ("ERROR: ", "WARNING: ", "[generic] ..."): it got
    // as far as its work. A Python that cannot load it, or its option parser, writes none.
    bool spoke() const { return m_spoke; }
    // The reason as the user is shown it; empty when the engine said nothing.
    QString finish();
    // Every line read, told apart by what failed.
    const FailureReader &failures() const { return m_failures; }
    // Called with each warning that matters, in plain words, once per run.
    std::function<void(const QString &)> on_notice;

    // The engine's request that its own command-line users report bugs on its tracker and
    // update with "yt-dlp -U" means nothing to a user of this program: it is dropped.
    static QString without_bug_report_advice(const QString &message);

private:
    void take(QByteArray line);

    bool m_spoke = false;
    QByteArray m_line;
    QString m_error; // the last "ERROR:" line
    QString m_traceback_last; // the last line of the latest traceback
    bool m_in_traceback = false;
    FailureReader m_failures;
};

} // namespace kestrow
