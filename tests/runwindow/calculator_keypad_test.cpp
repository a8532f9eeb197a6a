/*
 * Presses keys on a calculator and compares its display, which is text with a decimal comma, then
 * checks the conversion between such texts and numbers.
 */
#include "runwindow/calculator_keypad.h"

#include <sstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

TEST(CalculatorKeypad, KeysBuildTheDisplay)
{
    // A typed whole number keeps a comma at its end, while a result has none. A minus after an
    // operator is a sign: 5 + -3 gives 2. With 200 + 10 % the display becomes 20, ten percent of
    // 200, and = adds nothing to it. Dividing by zero leaves the typed 8 in place.
    const std::pair<const char*, const char*> cases[] = {
        { "1 2", "12," },
        { "1 2 . 5", "12,5" },
        { "-", "-0," },
        { "- 5", "-5," },
        { "1 2 . 5 + 3 =", "15,5" },
        { "1 2 . 5 + 3 = 2", "2," },
        { "5 + - 3 =", "2" },
        { "5 + 3 = - 2 =", "6" },
        { "8 / 0 =", "8," },
        { "2 0 0 + 1 0 % =", "20" },
        { "+ 5 = 3 +", "3" },
        { "5 . . 2", "5,2" },
        { "1 / 8 =", "0,125" },
        { "5 + 3 C", "0," },
    };
    for (const auto& [keys, display] : cases) {
        CalculatorKeypad keypad;
        std::istringstream in(keys);
        for (std::string key; in >> key;)
            keypad.press(base::Text(key));
        EXPECT_EQ(keypad.display(), display) << keys;
    }
}

TEST(CalculatorKeypad, ReinitialisingKeepsTheOperandsAndClearingDropsThem)
{
    CalculatorKeypad keypad;
    for (const char* key : { "7", "X" })
        keypad.press(base::Text(key));
    keypad.reinitialise();
    EXPECT_EQ(keypad.display(), "0,");
    // Three percent presses after one operand pass the operand count beyond what operators use.
    for (const char* key : { "5", "%", "%", "%", "+", "2", "=" })
        keypad.press(base::Text(key));
    // The comma shows that this is still the typed 2: = worked nothing out. After C the next sum
    // works again.
    EXPECT_EQ(keypad.display(), "2,");
    keypad.press(base::Text("C"));
    for (const char* key : { "4", "+", "1", "=" })
        keypad.press(base::Text(key));
    EXPECT_EQ(keypad.display(), "5");
}

TEST(CalculatorKeypad, DisplayTextsReadAsNumbers)
{
    double v = 0;
    EXPECT_TRUE(readCalculatorNumber("5,", v));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(readCalculatorNumber("-,5", v));
    EXPECT_EQ(v, -0.5);
    // A number needs at least one digit and at most one comma.
    for (const char* bad : { "-", ",", "-,", "1,2,3", "a" })
        EXPECT_FALSE(readCalculatorNumber(bad, v)) << bad;
    EXPECT_EQ(calculatorText(0.05), "0,05");
    EXPECT_EQ(calculatorText(8), "8");
}

}
