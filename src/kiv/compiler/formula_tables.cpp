/*
 * Returns two constant name tables indexed by number, and builds the calendar names anew on each
 * call by asking the caller's lookup for nineteen consecutive texts.
 */
#include "kiv/compiler/formula_tables.h"

namespace kiv {

const std::array<std::string_view, 11>& formulaOperators()
{
    // The index is the operator's number, so the order must stay as it is; static storage keeps
    // the returned reference valid after the call.
    static constexpr std::array<std::string_view, 11> operators = {
        "", "^", "*", "/", "\\", "+", "-", "#", "&", "!", "\xA7",
    };
    return operators;
}

const std::array<std::string_view, 17>& formulaFunctionNames()
{
    static constexpr std::array<std::string_view, 17> names = {
        "", "INT", "ABS", "FIX", "SQR", "LOG", "COS", "SIN", "TAN", "ATN",
        "EXP", "SGN", "DCR", "RCD", "NOT", "ACO", "ASI",
    };
    return names;
}

CalendarNames calendarNames(const std::function<std::string(int)>& languageText)
{
    constexpr int FirstDayText = 87;
    constexpr int FirstMonthText = 94;
    CalendarNames names;
    for (size_t i = 0; i < names.days.size(); ++i)
        names.days[i] = languageText(FirstDayText + static_cast<int>(i));
    for (size_t i = 0; i < names.months.size(); ++i)
        names.months[i] = languageText(FirstMonthText + static_cast<int>(i));
    return names;
}

}
