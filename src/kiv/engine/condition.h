#pragma once
// Two comparisons joined by AND or OR, chosen by one code:
// 100 * link + 10 * (first + 1) + second. Link 0 is AND, 1 is OR.
// Number comparisons: 0 <, 1 <=, 2 =, 3 <>, 4 >=, 5 >.
// Text comparisons: 0 differ, 1 identical, 2 the second occurs in the first.
// A code the operand kind does not handle gives 0.

#include <cstdint>
#include <string_view>

namespace kiv {

double ConditionValueNumNum(std::int32_t code, double a, double b, double c, double d, double ifTrue, double ifFalse);
std::int32_t ConditionTestNumNum(std::int32_t code, double a, double b, double c, double d);
double ConditionValueStrNum(std::int32_t code, std::string_view s1, std::string_view s2, double a, double b, double ifTrue, double ifFalse);
std::int32_t ConditionTestStrNum(std::int32_t code, std::string_view s1, std::string_view s2, double a, double b);
double ConditionValueStrStr(std::int32_t code, std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4, double ifTrue, double ifFalse);
std::int32_t ConditionTestStrStr(std::int32_t code, std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4);

} // namespace kiv
