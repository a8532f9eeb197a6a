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

std::string joinValues(const std::vector<std::string>& values)
{
    std::string text;
    for (const auto& value : values) {
        if (text.empty())
            text = value.empty() ? "*#*" : value;
        else
            text += "|" + value;
    }
    return kiv::replaceAll(text, "*#*", "");
}

std::vector<std::string> splitValues(const std::string& text)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    std::size_t from = 0;
    for (;;) {
        const auto bar = text.find('|', from);
        pieces.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    return pieces;
}

}
