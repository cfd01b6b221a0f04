#pragma once

#include <QString>

#include <charconv>

namespace kestrow {

// A number with a fixed count of decimals, written as printf does in the C locale:
// an exact tie goes to the even digit (7.25 gives "7.2", where QString::number
// gives "7.3"), and the decimal point is a point whatever the user's locale.
inline QString fixed(double value, int decimals)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace kestrow
