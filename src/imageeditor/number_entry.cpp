/*
 * Turns typed text into integers in two stages: one shared helper reads and rounds the number as a
 * double, and the public functions then check its range and clamp it.
 */
#include "imageeditor/number_entry.h"

#include "base/leading_number.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace imageeditor {

namespace {

double typedValue(base::TextView text)
{
    std::string packed;
    for (const char c : text)
        if (c != ' ' && c != '\t')
            packed += c;
    // Rounding comes before the callers' range checks, so 32767.4 still passes as 32767 while
    // 32767.5 becomes 32768 and is refused.
    return std::nearbyint(base::leadingNumber(base::TextView(packed)));
}

}

int typedNumber(base::TextView text)
{
    const double v = typedValue(text);
    // Checked while still a double, because casting a value beyond int's range is undefined.
    if (v < -2147483648.0 || v > 2147483647.0)
        return 0;
    return static_cast<int>(v);
}

std::optional<int> typedShort(base::TextView text)
{
    const double v = typedValue(text);
    if (v < -32768 || v > 32767)
        return std::nullopt;
    return static_cast<int>(v);
}

int typedShortWithin(base::TextView text, int previous, int low, int high)
{
    return std::clamp(typedShort(text).value_or(previous), low, high);
}

// An overflowing number becomes 0 before the clamp: 3000000000 within 1..100 gives 1, not 100.
int typedNumberWithin(base::TextView text, int low, int high)
{
    return std::clamp(typedNumber(text), low, high);
}

}
