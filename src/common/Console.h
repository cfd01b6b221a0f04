#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kestrow {

// The console channel: tool discovery lines and the engine's own diagnostics.
class Console
{
public:
    using Sink = std::function<void(const QByteArray &)>;

    static void print(const QString &line); // one line, newline added
    static void write_raw(const QByteArray &bytes);

    // Tests capture the console; an empty sink restores standard output.
    static void set_sink(Sink sink);
};

} // namespace kestrow
