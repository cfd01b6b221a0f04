#include "common/Console.h"

#include "common/DisplayText.h"

#include <cstdio>
#include <mutex>

namespace kestrow {

namespace {
std::mutex g_mutex;
Console::Sink g_sink;

// No real line comes near this; a longer one is shown in pieces.
constexpr qsizetype MAX_LINE_BYTES = 1 << 16;
} // namespace

void Console::print(const QString &line)
{
    const QByteArray bytes = display_text(line).toUtf8() + '\n';
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(bytes);
        return;
    }
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

void Console::set_sink(Sink sink)
{
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void ConsoleLines::feed(const QByteArray &bytes)
{
    m_pending += bytes;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = m_pending.indexOf('\n', start);
        if (end < 0)
            break;
        QByteArray line = m_pending.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        emit_line(line);
        start = end + 1;
    }
    m_pending.remove(0, start);
    if (m_pending.size() > MAX_LINE_BYTES) {
        emit_line(m_pending);
        m_pending.clear();
    }
}

void ConsoleLines::finish()
{
    if (!m_pending.isEmpty())
        emit_line(m_pending);
    m_pending.clear();
}

void ConsoleLines::emit_line(const QByteArray &line)
{
    const QString text = QString::fromUtf8(line);
    if (m_on_line)
        m_on_line(text);
    Console::print(text);
}

} // namespace kestrow
