#pragma once

// The name tables of the formula language and of the calendar statements.

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kiv {

// Operator symbols by number 1 to 10 (slot 0 empty): power, multiplication,
// division, integer division, addition, subtraction, remainder, and, or,
// exclusive or. Texts are Windows-1252 bytes.
const std::array<std::string_view, 11>& formulaOperators();

// Bracket-function names by number 1 to 16 (slot 0 empty).
const std::array<std::string_view, 17>& formulaFunctionNames();

// Day names (Sunday first) and month names (January first), copied from the
// language texts 87 to 93 and 94 to 105.
struct CalendarNames {
    std::array<std::string, 7> days;
    std::array<std::string, 12> months;
};

CalendarNames calendarNames(const std::function<std::string(int)>& languageText);

}
