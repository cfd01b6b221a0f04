#include "engine/RecordScanner.h"

#include <QJsonDocument>

namespace kestrow {

namespace {
// No real record comes near this; a longer one is output gone wrong.
constexpr qsizetype MAX_RECORD_BYTES = 1 << 20;
} // namespace

RecordScanner::RecordScanner(QByteArray marker, RecordSink on_record, TextSink on_text)
    : m_marker(std::move(marker)), m_on_record(std::move(on_record)), m_on_text(std::move(on_text))
{
}

void RecordScanner::emit_text(const QByteArray &bytes)
{
    if (!bytes.isEmpty() && m_on_text)
        m_on_text(bytes);
}

void RecordScanner::feed(const QByteArray &chunk)
{
    m_pending += chunk;
    for (;;) {
        if (m_state == State::Text) {
            const qsizetype at = m_pending.indexOf(m_marker);
            if (at < 0) {
                // Keep only a tail that could be the start of a marker split across chunks: a
                // line that ends the chunk is passed on now, not when the next output comes.
                qsizetype keep = qMin(m_pending.size(), m_marker.size() - 1);
                while (keep > 0 && !m_marker.startsWith(QByteArrayView(m_pending).last(keep)))
                    --keep;
                emit_text(m_pending.left(m_pending.size() - keep));
                m_pending.remove(0, m_pending.size() - keep);
                return;
            }
            emit_text(m_pending.left(at));
            m_pending.remove(0, at + m_marker.size());
            m_state = State::Record;
        }
        if (!scan_record())
            return;
    }
}

bool RecordScanner::scan_record()
{
    if (m_pending.isEmpty())
        return false;
    if (m_pending.front() != '[') { // a bare marker is text
        emit_text(m_marker);
        m_state = State::Text;
        return true;
    }
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        const char c = m_pending.at(i);
        if (c == '\n' || c == '\r') {
            // Records are pure ASCII on one line: a line break means it was cut off.
            m_pending.remove(0, i);
            m_state = State::Text;
            return true;
        }
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                const QByteArray slice = m_pending.left(i + 1);
                m_pending.remove(0, i + 1);
                m_state = State::Text;
                QJsonParseError error{};
                const QJsonDocument document = QJsonDocument::fromJson(slice, &error);
                if (error.error == QJsonParseError::NoError && document.isArray()) {
                    if (m_on_record)
                        m_on_record(document.array());
                } else {
                    emit_text(m_marker + slice);
                }
                return true;
            }
        }
    }
    if (m_pending.size() > MAX_RECORD_BYTES) {
        m_pending.clear();
        m_state = State::Text;
        return true;
    }
    return false;
}

void RecordScanner::finish()
{
    if (m_state == State::Text)
        emit_text(m_pending);
    m_pending.clear();
    m_state = State::Text;
}

} // namespace kestrow
