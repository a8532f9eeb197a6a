#include "database/value_rules.h"

#include "database/schema_file.h"

#include "base/number_text.h"

#include <cmath>

namespace database {

namespace {

// v held within the rounded limits; v unchanged when a number leaves 32 bits.
double clampToLimits(double v, double upper, double lower)
{
    const auto rv = kiv::roundToInt32(v);
    const auto ru = kiv::roundToInt32(upper);
    const auto rl = kiv::roundToInt32(lower);
    if (!rv || !ru || !rl)
        return v;
    if (*rv < *rl)
        return *rl;
    if (*rv > *ru)
        return *ru;
    return *rv;
}

}

double storedNumber(int type, double v, double upper, double lower)
{
    const bool limited = upper != 0 && lower != 0;
    switch (type) {
    case 2:
        return limited ? clampToLimits(v, upper, lower) : v;
    case 3:
        return std::trunc(limited ? clampToLimits(v, upper, lower) : v);
    case 4: {
        if (!limited)
            return 0;
        const double c = clampToLimits(v, upper, lower);
        double result = 0;
        if (lower > 0 && upper > 0)
            result = (c - lower) * (100 / (upper - lower));
        else if (lower < 0 && upper < 0)
            result = 100 - (std::fabs(c) - std::fabs(upper)) * (100 / (std::fabs(lower) - std::fabs(upper)));
        else if (lower < 0 && upper > 0)
            result = (c + std::fabs(lower)) * (100 / (upper + std::fabs(lower)));
        // An empty range has no percentage.
        return std::isfinite(result) ? result : 0;
    }
    default:
        return v;
    }
}

std::string valueText(double value)
{
    return limitText(value);
}

namespace {

// The value without the mark "*#*" anywhere in it.
base::Text withoutEmptyMark(const base::Text& value)
{
    constexpr base::TextView mark = "*#*";
    base::Text kept;
    std::size_t from = 0;
    for (auto at = value.find(mark); at != base::Text::npos; at = value.find(mark, from)) {
        kept += value.substr(from, at - from);
        from = at + mark.size();
    }
    return kept + value.substr(from);
}

}

base::Text joinValues(const std::vector<base::Text>& values)
{
    base::Text text;
    for (const auto& value : values) {
        if (&value != &values.front())
            text += '|';
        text += withoutEmptyMark(value);
    }
    return text;
}

std::vector<base::Text> splitValues(const base::Text& text)
{
    std::vector<base::Text> pieces;
    if (text.empty())
        return pieces;
    std::size_t from = 0;
    for (;;) {
        const auto bar = text.find('|', from);
        pieces.push_back(text.substr(from, bar == base::Text::npos ? base::Text::npos : bar - from));
        if (bar == base::Text::npos)
            break;
        from = bar + 1;
    }
    return pieces;
}

}
