#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kestrow {

// True when bytes are a whole cookie file in the Netscape format: the header line first,
// then only blank lines, comments and well-formed entries, each line ended. A jar cut
// short by a full disk or a crash, or anything else, is not.
bool is_complete_cookie_file(const QByteArray &bytes);

// The user's cookie file as the engine is to be given it.
struct CookieFileReading
{
    QString problem; // empty when usable: what is wrong with the file, in plain words
    QByteArray for_engine; // the header line and the well-formed entries, nothing else
    QList<int> skipped_lines; // line numbers (from 1) of malformed entries left out
};
CookieFileReading read_cookie_file(const QByteArray &bytes);

// This job's changes written onto the cookie file as it is now: what the engine added,
// changed or removed in its jar against the copy it was given, applied to current. Every
// other line of current (another instance's cookies, comments, lines the engine never
// saw) stays as it is.
QByteArray merge_cookie_changes(const QByteArray &given, const QByteArray &jar, const QByteArray &current);

} // namespace kestrow
