#pragma once

#include <QString>

namespace kestrow {

// Outside text (links, titles, the engine's words) as the log and the console show it:
// control characters written as escapes, so that no text can start a line that looks like
// the program's own or drive a terminal, and the password of a link written as "***".
QString display_text(const QString &text);

// A path as the log shows it: with the system's own separators ("C:\\Users\\..." on
// Windows), and escaped as display_text() does.
QString display_path(const QString &path);

// The password of every link in the text written as "***".
QString mask_passwords(const QString &text);

} // namespace kestrow
