/*
 * Evaluates two comparisons and joins their results, for two number pairs, two text pairs or one
 * of each. Each public function hands its code and operands to the helper for its operand kinds,
 * which splits the code, makes both comparisons and returns an empty optional for a refused code.
 * The value functions turn that result into one of two given numbers, the test functions into 1 or
 * 0. No state is kept between calls.
 */
#include "kiv/engine/condition.h"

#include <optional>

namespace kiv {

namespace {

struct Code {
    bool orLink = false;
    int first = 0;
    int second = 0;
};

// Splits a code whose first comparison lies in 0..firstMax and second in
// 0..secondMax into code; false for any other. The parts come back through
// a reference: an optional struct returned in registers and read back whole
// stalls on every call.
bool splitCode(std::int32_t value, int firstMax, int secondMax, Code& code)
{
    if (value < 0)
        return false;
    code.orLink = value >= 100;
    const int rest = code.orLink ? value - 100 : value;
    // The tens digit must be 1 to 9, so 5, 105 and anything from 200 up are refused.
    if (rest < 10 || rest >= 100)
        return false;
    // For 134 orLink is true and rest is 34, which gives first 2 (=) and second 4 (>=).
    code.first = rest / 10 - 1;
    code.second = rest % 10;
    // The limits keep unknown digits away from the default branches of the comparisons: 16 has
    // second 6 and is refused for numbers. On false, code may be partly filled and must not be
    // used.
    return code.first <= firstMax && code.second <= secondMax;
}

bool compareNumbers(int comparison, double x, double y)
{
    // With a NaN on either side only comparison 3 holds.
    switch (comparison) {
    case 0: return x < y;
    case 1: return x <= y;
    case 2: return x == y;
    case 3: return x != y;
    case 4: return x >= y;
    default: return x > y;
    }
}

bool compareTexts(int comparison, std::string_view s, std::string_view t)
{
    switch (comparison) {
    case 0: return s != t;
    case 1: return s == t;
    // An empty t is found in every non-empty s, but an empty s contains nothing, not even an empty
    // t.
    default: return !s.empty() && s.find(t) != std::string_view::npos;
    }
}

bool join(const Code& code, bool first, bool second)
{
    return code.orLink ? (first || second) : (first && second);
}

std::optional<bool> numNum(std::int32_t value, double a, double b, double c, double d)
{
    Code code;
    if (!splitCode(value, 5, 5, code))
        return std::nullopt;
    return join(code, compareNumbers(code.first, a, b), compareNumbers(code.second, c, d));
}

std::optional<bool> strNum(std::int32_t value, std::string_view s1, std::string_view s2, double a, double b)
{
    Code code;
    if (!splitCode(value, 2, 5, code))
        return std::nullopt;
    return join(code, compareTexts(code.first, s1, s2), compareNumbers(code.second, a, b));
}

std::optional<bool> strStr(std::int32_t value, std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4)
{
    Code code;
    if (!splitCode(value, 2, 2, code))
        return std::nullopt;
    return join(code, compareTexts(code.first, s1, s2), compareTexts(code.second, s3, s4));
}

double pick(const std::optional<bool>& holds, double ifTrue, double ifFalse)
{
    // A refused code gives 0.0 rather than ifFalse, so the two differ whenever ifFalse is not
    // zero.
    return holds ? (*holds ? ifTrue : ifFalse) : 0.0;
}

std::int32_t test(const std::optional<bool>& holds)
{
    return holds && *holds ? 1 : 0;
}

} // namespace

double ConditionValueNumNum(std::int32_t code, double a, double b, double c, double d, double ifTrue, double ifFalse)
{
    return pick(numNum(code, a, b, c, d), ifTrue, ifFalse);
}

std::int32_t ConditionTestNumNum(std::int32_t code, double a, double b, double c, double d)
{
    return test(numNum(code, a, b, c, d));
}

double ConditionValueStrNum(std::int32_t code, std::string_view s1, std::string_view s2, double a, double b, double ifTrue, double ifFalse)
{
    return pick(strNum(code, s1, s2, a, b), ifTrue, ifFalse);
}

std::int32_t ConditionTestStrNum(std::int32_t code, std::string_view s1, std::string_view s2, double a, double b)
{
    return test(strNum(code, s1, s2, a, b));
}

double ConditionValueStrStr(std::int32_t code, std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4, double ifTrue, double ifFalse)
{
    return pick(strStr(code, s1, s2, s3, s4), ifTrue, ifFalse);
}

std::int32_t ConditionTestStrStr(std::int32_t code, std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4)
{
    return test(strStr(code, s1, s2, s3, s4));
}

} // namespace kiv
