#pragma once

#include <QByteArray>

namespace kestrow {

// True when bytes are a whole cookie file in the Netscape format: the header line first,
// then only blank lines, comments and well-formed entries, each line ended. A jar cut
// short by a full disk or a crash, or anything else, is not.
bool is_complete_cookie_file(const QByteArray &bytes);

} // namespace kestrow
