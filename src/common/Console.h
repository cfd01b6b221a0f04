#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kestrow {

// The console channel: tool discovery lines and the engine's own diagnostics, a whole
// line at a time, with control characters escaped and passwords of links masked.
class Console
{
public:
    using Sink = std::function<void(const QByteArray &)>;

    static void print(const QString &line); // one line, newline added

    // Tests capture the console; an empty sink restores standard output.
    static void set_sink(Sink sink);
};

// One output stream of a child cut into whole lines for the console, so that two
// streams never cut into each other mid-line.
class ConsoleLines
{
public:
    using LineObserver = std::function<void(const QString &)>;
    explicit ConsoleLines(LineObserver on_line = {}) : m_on_line(std::move(on_line)) { }

    void feed(const QByteArray &bytes);
    void finish(); // a last line without its line break

private:
    void emit_line(const QByteArray &line);

    LineObserver m_on_line; // sees each line as it was written, before the console does
    QByteArray m_pending;
};

} // namespace kestrow
