#pragma once

// The workshop's pocket calculator: digit, decimal, operator, percent and
// clear keys on a display written with the decimal comma. Operators complete
// the pending operation strictly from left to right.

#include "base/text_encoding.h"

#include <optional>

namespace workshop {

class Calculator {
public:
    const base::Text& display() const { return m_display; }
    // What the display box holds when the user typed into it.
    void setDisplay(base::TextView text) { m_display = base::Text(text); }

    void pressDigit(int digit);
    void pressDecimal();
    // One of "/", "+", "X", "-", "=".
    void pressOperator(char key);
    void pressPercent();
    void pressCancel();
    // The desktop's clearing when the editor panel opens: "C" but for the operands.
    void clearForPanel();

    // A display text as a number: "12," 12, "-,5" -0.5; nothing for "," or "-".
    static std::optional<double> readNumber(base::TextView text);
    // A number as the display writes a result: "15", "0,001", "1E-05".
    static base::Text numberText(double value);

private:
    enum class Key { None, Number, Operator, Negative };

    base::Text accumulatorText() const;

    base::Text m_display { "0," };
    base::Text m_accumulator;          // the display text taken as first operand...
    std::optional<double> m_result;    // ...or, once computed, the running result
    base::Text m_operand;
    bool m_fractionMode = false;
    int m_operandCount = 0;
    Key m_lastKey = Key::None;
    char m_pendingOp = ' ';
};

}
