#include "common/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace kestrow {

namespace {

struct Member
{
    qsizetype line_start; // where the key's line begins, for its indentation
    qsizetype key_start;
    qsizetype value_start;
    qsizetype value_end;
    QString key;
};

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skip_space(const QByteArray &text, qsizetype at)
{
    while (at < text.size() && is_space(text[at]))
        ++at;
    return at;
}

// Past the string that starts at `at` (its opening quote).
qsizetype skip_string(const QByteArray &text, qsizetype at)
{
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return at;
}

// Past the value that starts at `at`; the text is known to be valid JSON.
qsizetype skip_value(const QByteArray &text, qsizetype at)
{
    if (text[at] == '"')
        return skip_string(text, at);
    if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                at = skip_string(text, at);
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return at + 1;
            ++at;
        }
        return at;
    }
    while (at < text.size() && !is_space(text[at]) && text[at] != ',' && text[at] != '}')
        ++at;
    return at;
}

QString decoded_key(const QByteArray &quoted)
{
    return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
}

// The value as JSON text; a list or object laid out over lines, as the rest of the file is,
// continued at the member's indentation.
QByteArray value_text(const QJsonValue &value, const QByteArray &indent)
{
    if (value.isArray() || value.isObject()) {
        QByteArray bytes = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented)
                                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        return bytes.replace("\n", "\n" + indent);
    }
    QByteArray bytes = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return bytes.mid(1, bytes.size() - 2);
}

QByteArray key_text(const QString &key)
{
    return value_text(QJsonValue(key), {});
}

} // namespace

std::optional<QByteArray> with_member(const QByteArray &text, const QString &key,
                                      const std::optional<QJsonValue> &value)
{
    QJsonParseError error{};
    if (!QJsonDocument::fromJson(text, &error).isObject() || error.error != QJsonParseError::NoError)
        return std::nullopt;
    const qsizetype open = skip_space(text, 0);
    QList<Member> members;
    qsizetype at = skip_space(text, open + 1);
    while (at < text.size() && text[at] == '"') {
        Member member{};
        member.key_start = at;
        member.line_start = text.lastIndexOf('\n', at) + 1;
        const qsizetype key_end = skip_string(text, at);
        member.key = decoded_key(text.mid(at, key_end - at));
        member.value_start = skip_space(text, skip_space(text, key_end) + 1); // past the colon
        member.value_end = skip_value(text, member.value_start);
        members << member;
        at = skip_space(text, member.value_end);
        if (at < text.size() && text[at] == ',')
            at = skip_space(text, at + 1);
    }
    const qsizetype close = at; // the closing brace

    QByteArray out = text;
    // From the last, so that the earlier offsets stay true.
    bool found = false;
    for (qsizetype i = members.size() - 1; i >= 0; --i) {
        const Member &member = members[i];
        if (member.key != key)
            continue;
        found = true;
        if (value) {
            const QByteArray indent = member.line_start > open
                ? text.mid(member.line_start, member.key_start - member.line_start)
                : QByteArray();
            out.replace(member.value_start, member.value_end - member.value_start, value_text(*value, indent));
        } else if (i > 0) {
            // With the comma and the space before it, back to the member before.
            out.remove(members[i - 1].value_end, member.value_end - members[i - 1].value_end);
        } else if (members.size() > 1) {
            out.remove(member.key_start, members[1].key_start - member.key_start);
        } else {
            out.remove(open + 1, close - open - 1);
        }
    }
    if (found || !value)
        return out;
    if (members.isEmpty()) {
        const QByteArray entry = "\n    " + key_text(key) + ": " + value_text(*value, "    ") + '\n';
        return out.replace(open + 1, close - open - 1, entry);
    }
    // As the members before it are laid out: the space between the first two, or the brace's.
    const Member &last = members.last();
    const qsizetype after = members.size() > 1 ? text.indexOf(',', members[members.size() - 2].value_end) : open;
    QByteArray gap = text.mid(after + 1, (members.size() > 1 ? last.key_start : members.first().key_start) - after - 1);
    // After a brace on one line, members on one line are most often spaced as ", ".
    if (members.size() == 1 && !gap.contains('\n'))
        gap = " ";
    const QByteArray indent = gap.contains('\n') ? gap.mid(gap.lastIndexOf('\n') + 1) : QByteArray();
    const QByteArray colon
        = text.mid(skip_string(text, last.key_start), last.value_start - skip_string(text, last.key_start));
    out.insert(last.value_end, ',' + gap + key_text(key) + colon + value_text(*value, indent));
    return out;
}

} // namespace kestrow
