#pragma once

#include <QString>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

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

// The whole part of a number from outside, when it fits in T: nothing for NaN, infinities
// and values out of range, whose conversion would be undefined.
template<typename T> std::optional<T> whole_number(double value)
{
    static_assert(std::numeric_limits<T>::is_signed);
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    const double lowest = static_cast<double>(std::numeric_limits<T>::min()); // -2^(bits-1), exact
    if (whole < lowest || whole >= -lowest)
        return std::nullopt;
    return static_cast<T>(whole);
}

} // namespace kestrow
