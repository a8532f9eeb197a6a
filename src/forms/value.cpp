#include "forms/value.h"

#include "base/leading_number.h"
#include "base/text_encoding.h"
#include "gfx/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace forms {

namespace {

// "True" is -1, "&H" hexadecimal, "," a decimal point, and the rest as the C library reads it.
constexpr base::NumberRules PropertyNumber { .prefixed = base::Prefixed::Hex32, .trueIsMinusOne = true, .commaIsPoint = true,
    .cLibrarySyntax = true, .finiteOnly = true };

}

double Value::toNumber() const
{
    if (const auto* d = std::get_if<double>(&m_data))
        return *d;
    if (const auto* b = std::get_if<bool>(&m_data))
        return *b ? -1 : 0;
    return base::leadingNumber(std::get<base::Text>(m_data), PropertyNumber);
}

std::int32_t Value::toInt() const
{
    const double v = std::clamp(toNumber(), -2147483648.0, 2147483647.0);
    return static_cast<std::int32_t>(gfx::roundHalfEven(v));
}

std::int16_t Value::toInt16() const
{
    const double v = std::clamp(toNumber(), -32768.0, 32767.0);
    return static_cast<std::int16_t>(gfx::roundHalfEven(v));
}

std::uint32_t Value::toColor() const
{
    const double v = std::clamp(toNumber(), -2147483648.0, 4294967295.0);
    const auto n = gfx::roundHalfEven(v);
    return static_cast<std::uint32_t>(n);
}

base::Text Value::toText() const
{
    if (const auto* s = std::get_if<base::Text>(&m_data))
        return *s;
    if (const auto* b = std::get_if<bool>(&m_data))
        return base::Text(*b ? "True" : "False");
    const double d = std::get<double>(m_data);
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return base::Text(std::to_string(static_cast<long long>(d)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", d);
    return base::Text(buffer);
}

bool Value::toBool() const
{
    if (const auto* b = std::get_if<bool>(&m_data))
        return *b;
    if (const auto* s = std::get_if<base::Text>(&m_data)) {
        if (*s == "False" || *s == "false")
            return false;
    }
    return toNumber() != 0;
}

}
