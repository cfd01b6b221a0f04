#pragma once

#include <QByteArray>
#include <QJsonArray>

#include <functional>

namespace kestrow {

// Finds the engine's machine-readable records in one output stream: a marker,
// then one JSON array. Records may start anywhere in a chunk, be split across
// chunks and run straight into the next text. Everything that is not a record
// is handed on unchanged as text.
class RecordScanner
{
public:
    using RecordSink = std::function<void(const QJsonArray &)>;
    using TextSink = std::function<void(const QByteArray &)>;

    RecordScanner(QByteArray marker, RecordSink on_record, TextSink on_text);

    void feed(const QByteArray &chunk);
    // End of stream: whatever is held back is text (a cut-off record is dropped).
    void finish();

private:
    enum class State { Text, Record };
    void emit_text(const QByteArray &bytes);
    bool scan_record(); // false: wait for more input

    QByteArray m_marker;
    RecordSink m_on_record;
    TextSink m_on_text;
    QByteArray m_pending;
    State m_state = State::Text;
};

} // namespace kestrow
