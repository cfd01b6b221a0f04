#include "common/Console.h"

#include <cstdio>
#include <mutex>

namespace kestrow {

namespace {
std::mutex g_mutex;
Console::Sink g_sink;
} // namespace

void Console::print(const QString &line)
{
    write_raw(line.toUtf8() + '\n');
}

void Console::write_raw(const QByteArray &bytes)
{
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

} // namespace kestrow
