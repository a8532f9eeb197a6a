/*
 * Presses calculator keys and compares the text on display, first on the calculator alone, then
 * through the buttons of its panel. A number being typed carries a closing comma ("12,"), whereas
 * a computed result does not ("15"). A fresh calculator is used where earlier keys must not count,
 * since the pending operation and the first operand last from key to key.
 */
#include "workshop/calculator.h"
#include "workshop/calculator_panel.h"

#include "controls/flat_button.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using workshop::Calculator;

// Keys separated by blanks, as pressed.
base::Text press(Calculator& calculator, const std::string& keys)
{
    std::size_t start = 0;
    while (start < keys.size()) {
        auto end = keys.find(' ', start);
        if (end == std::string::npos)
            end = keys.size();
        const std::string key = keys.substr(start, end - start);
        // Steps over the blank. After the last key this is one past the end, which stops the loop.
        start = end + 1;
        // Two blanks in a row give an empty key, on which front() would be undefined.
        if (key.empty())
            continue;
        // Only the first character counts: "12" would press 1 alone, so digits are written apart.
        const char c = key.front();
        if (c >= '0' && c <= '9')
            calculator.pressDigit(c - '0');
        else if (c == '.')
            calculator.pressDecimal();
        else if (c == '%')
            calculator.pressPercent();
        else if (c == 'C')
            calculator.pressCancel();
        else
            calculator.pressOperator(c);
    }
    return calculator.display();
}

TEST(Calculator, KeySequencesGiveTheirDisplay)
{
    // Operations run from left to right: 1 + 2 X 3 is 3 X 3 = 9. A minus after an operator is a
    // sign, so 5 + - 3 gives 2. The percent key replaces the pending operation: 50 + 10 % gives 50
    // * 10 / 100 = 5.
    const std::pair<const char*, const char*> cases[] = {
        { "1 2", "12," },
        { "1 2 . 5", "12,5" },
        { "1 2 . . 5", "12,5" },
        { "1 2 + 3 =", "15" },
        { "1 2 + 3 = =", "15" },
        { "1 + 2 X 3 =", "9" },
        { "- 5", "-5," },
        { "- - 5", "-5," },
        { "5 + - 3 =", "2" },
        { "8 / 0 =", "8," },
        { "5 0 + 1 0 % =", "5" },
        { "2 0 0 X 5 % =", "10" },
        { "1 2 + =", "12," },
        { "5 0 + 1 0 % % =", "0,001" },
        { "5 0 + 1 0 % % = C 2 + 2 =", "4" },
        { ". 5 + . 2 5 =", "0,75" },
        { "1 / 3 =", "0,333333333333333" },
        { "- . 5 X 4 =", "-2" },
        { "7 - 9 =", "-2" },
        { "C", "0," },
    };
    for (const auto& [keys, display] : cases) {
        Calculator calculator;
        EXPECT_EQ(press(calculator, keys), display) << keys;
    }
}

TEST(Calculator, ReadsAndWritesDecimalCommaNumbers)
{
    EXPECT_EQ(Calculator::readNumber("12,"), 12);
    EXPECT_EQ(Calculator::readNumber("12,5"), 12.5);
    EXPECT_EQ(Calculator::readNumber("-,5"), -0.5);
    EXPECT_EQ(Calculator::readNumber("0,1"), 0.1);
    // At least one digit is needed; a comma or a sign alone has no value.
    EXPECT_FALSE(Calculator::readNumber(","));
    EXPECT_FALSE(Calculator::readNumber("-"));
    EXPECT_FALSE(Calculator::readNumber("abc"));
    EXPECT_EQ(Calculator::numberText(15), "15");
    EXPECT_EQ(Calculator::numberText(0.001), "0,001");
    EXPECT_EQ(Calculator::numberText(-2.5), "-2,5");
    EXPECT_EQ(Calculator::numberText(1e-5), "1E-05");
    EXPECT_EQ(Calculator::numberText(1e20), "1E+20");
}

TEST(Calculator, AnUnreadableDisplayLeavesTheAccumulator)
{
    Calculator calculator;
    // Leaves 9 as first operand with "+" pending. With "abc" in place of the 1, "=" adds nothing
    // and shows the 9 again.
    press(calculator, "9 + 1");
    calculator.setDisplay("abc");
    EXPECT_EQ(press(calculator, "="), "9,");
    // The percent key on text still makes "%" the pending operation.
    Calculator percent;
    percent.setDisplay("x");
    EXPECT_EQ(press(percent, "%"), "x");
}

TEST(Calculator, PanelKeysDriveTheReadoutAndTheEditorPanelClearsIt)
{
    workshop::CalculatorPanel panel(nullptr);
    panel.resize(323, 121);
    for (const char* key : { "1", "2", "+", "3", "=" })
        panel.key(key)->raiseEvent("Click");
    EXPECT_EQ(panel.readout()->text(), "15");
    panel.key("5")->raiseEvent("Click");
    panel.clearForPanel();
    EXPECT_EQ(panel.readout()->text(), "0,");
    // Were the 5 still there, these keys would type 52 and give 208.
    for (const char* key : { "2", "X", "4", "=" })
        panel.key(key)->raiseEvent("Click");
    EXPECT_EQ(panel.readout()->text(), "8");
}

}
