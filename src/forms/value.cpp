#include "forms/value.h"

#include "gfx/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

double parseLeadingNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i == text.size())
        return 0;
    if (text.compare(i, 4, "True") == 0 || text.compare(i, 4, "true") == 0)
        return -1;
    if (text.compare(i, 2, "&H") == 0 || text.compare(i, 2, "&h") == 0) {
        long long v = 0;
        std::from_chars(text.data() + i + 2, text.data() + text.size(), v, 16);
        return static_cast<double>(static_cast<std::int32_t>(v));
    }
    std::string number = text.substr(i);
    std::replace(number.begin(), number.end(), ',', '.');
    char* end = nullptr;
    const double v = std::strtod(number.c_str(), &end);
    return std::isfinite(v) ? v : 0;
}

}

double Value::toNumber() const
{
    if (const auto* d = std::get_if<double>(&m_data))
        return *d;
    if (const auto* b = std::get_if<bool>(&m_data))
        return *b ? -1 : 0;
    return parseLeadingNumber(std::get<std::string>(m_data));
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

std::string Value::toText() const
{
    if (const auto* s = std::get_if<std::string>(&m_data))
        return *s;
    if (const auto* b = std::get_if<bool>(&m_data))
        return *b ? "True" : "False";
    const double d = std::get<double>(m_data);
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<long long>(d));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", d);
    return buffer;
}

bool Value::toBool() const
{
    if (const auto* b = std::get_if<bool>(&m_data))
        return *b;
    if (const auto* s = std::get_if<std::string>(&m_data)) {
        if (*s == "False" || *s == "false")
            return false;
    }
    return toNumber() != 0;
}

}
