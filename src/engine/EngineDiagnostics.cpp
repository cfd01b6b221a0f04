/*
 * Cuts the engine's error stream into lines and keeps the one that explains a failure. feed
 * buffers bytes and hands whole lines to take, which passes each to the FailureReader and
 * on_notice before looking for an error or traceback itself. finish belongs after the last feed:
 * it also reads a last line that came without a break.
 */
#include "engine/EngineDiagnostics.h"

#include <QRegularExpression>

namespace kestrow {

namespace {
// A line this long without a break is media or noise, not a message.
constexpr qsizetype LONGEST_LINE = 65536;
} // namespace

void EngineDiagnostics::feed(const QByteArray &bytes)
{
    m_line += bytes;
    qsizetype end;
    while ((end = m_line.indexOf('\n')) >= 0) {
        take(m_line.left(end));
        m_line.remove(0, end + 1);
    }
    // Checked once the whole lines are out, so it measures just the unended rest: output that
    // never breaks cannot fill the memory.
    if (m_line.size() > LONGEST_LINE)
        m_line.clear();
}

QString EngineDiagnostics::finish()
{
    take(m_line);
    m_line.clear();
    const QString reason = !m_error.isEmpty() ? m_error : m_traceback_last;
    return without_bug_report_advice(reason);
}

void EngineDiagnostics::take(QByteArray line)
{
    // The '\r' of a CRLF ending goes first, or the cut below would keep the empty text behind it:
    // "10%\r20%\r" gives "20%".
    while (line.endsWith('\r'))
        line.chop(1);
    const qsizetype cr = line.lastIndexOf('\r'); // a progress line rewritten in place
    if (cr >= 0)
        line = line.mid(cr + 1);
    if (line.trimmed().isEmpty())
        return;
    // Read before trimming erases it: a traceback's indented lines are its frames, not the
    // exception.
    const bool indented = line.startsWith(' ') || line.startsWith('\t');
    line = line.trimmed();
    const QString text = QString::fromUtf8(line);
    m_failures.take_line(text);
    if (on_notice) {
        if (const QString notice = m_failures.notice_for(text); !notice.isEmpty())
            on_notice(notice);
    }
    if (line.startsWith("ERROR: ") || line.startsWith("WARNING: ") || line.startsWith('['))
        m_spoke = true;
    if (line.startsWith("ERROR: ")) {
        m_error = QString::fromUtf8(line.mid(7)).trimmed();
        m_in_traceback = false;
    } else if (line == "Traceback (most recent call last):") {
        m_in_traceback = true;
    } else if (m_in_traceback && !indented && !line.startsWith("During handling of the above exception")
               && !line.startsWith("The above exception was the direct cause")) {
        // Chained exceptions follow one another; the last one is what the engine died of.
        m_traceback_last = QString::fromUtf8(line);
    }
}

QString EngineDiagnostics::without_bug_report_advice(const QString &message)
{
    // Cuts from the request up to " -U", or to the end of the text when that is missing.
    static const QRegularExpression advice(
        QStringLiteral("\\s*;?\\s*please\\s+report\\s+this\\s+issue\\s+on\\s+\\S+.*?(?:\\s-U\\b|$)"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = message;
    text.remove(advice);
    return text.trimmed();
}

} // namespace kestrow
