#pragma once

// The state machine of the run window's pocket calculator: digits and a decimal comma build the
// number in the display, the four operations, "=" and percent chain on it. Keys are given by
// their captions: "0".."9", "." (the comma), "/", "+", "X", "-", "=", "%" and "C".

#include "base/text_encoding.h"

#include <cstdint>

namespace runwindow {

class CalculatorKeypad {
public:
    // The display as the user sees it.
    const base::Text& display() const { return m_display; }

    void press(const base::Text& key);
    // The keypad cleared, all but its two operands; the display "0,".
    void reinitialise();

private:
    enum class Last { None, Number, Operator, Negative };

    void digit(char d);
    void comma();
    void operation(char op);
    void percent();
    void clearAll();

    base::Text m_display { "0," };
    base::Text m_first { "0" };
    base::Text m_second { "0" };
    bool m_decimalEntered = false;
    std::int16_t m_operandCount = 0;
    Last m_last = Last::None;
    base::Text m_pending { " " };
};

// A display text read as a number: "," as the decimal separator, an optional leading "-";
// nothing for a text that is no number ("-", ",", "-,").
bool readCalculatorNumber(base::TextView text, double& value);
// A computed number as the display shows it: "," as the separator, no trailing comma.
base::Text calculatorText(double value);

}
