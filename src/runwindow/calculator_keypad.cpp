/*
 * Works a pocket calculator one key at a time, keeping display and operands as text with a decimal
 * comma. Each key press goes to a digit, comma, percent or operation handler, and what it does
 * depends on the kind of key pressed last and on how many operands are complete. An operation
 * first settles the pending one, then becomes pending itself, so chains run left to right: 2 + 3 X
 * 4 = gives 20. Text is turned into numbers only for the arithmetic and then back again.
 */
#include "runwindow/calculator_keypad.h"

#include <cstdio>

namespace runwindow {

// Value is written only on success. "-12,5" gives whole 12 and fraction 0.5, hence -12.5; a second
// comma falls through to the refusal, and at least one digit is required.
bool readCalculatorNumber(base::TextView text, double& value)
{
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text = text.substr(1);
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool digits = false;
    bool afterComma = false;
    for (char c : text) {
        if (c == ',' && !afterComma) {
            afterComma = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (afterComma)
                fraction += (c - '0') * (scale /= 10);
            else
                whole = whole * 10 + (c - '0');
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    value = (negative ? -1 : 1) * (whole + fraction);
    return true;
}

base::Text calculatorText(double value)
{
    char text[32];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as "0,3".
    std::snprintf(text, sizeof text, "%.15g", value);
    base::Text out(text);
    for (char& c : out)
        if (c == '.')
            c = ',';
    return out;
}

void CalculatorKeypad::press(const base::Text& key)
{
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        digit(key[0]);
    else if (key == ".")
        comma();
    else if (key == "%")
        percent();
    else if (key == "C")
        clearAll();
    else if (key == "/" || key == "+" || key == "X" || key == "-" || key == "=")
        operation(key[0]);
}

void CalculatorKeypad::reinitialise()
{
    m_decimalEntered = false;
    m_operandCount = 0;
    m_last = Last::None;
    // A blank matches no operation. The operands may stay, as with a count of 0 the first is
    // overwritten before it is used.
    m_pending = base::Text(" ");
    m_display = base::Text("0,");
}

void CalculatorKeypad::clearAll()
{
    reinitialise();
    m_first = base::Text("0");
    m_second = base::Text("0");
}

void CalculatorKeypad::digit(char d)
{
    // The first digit after anything but a number starts a fresh display.
    if (m_last != Last::Number) {
        m_display = base::Text(",");
        m_decimalEntered = false;
    }
    // The display of a whole number ends in its comma, so a digit goes in before it: "7," then 5
    // gives "75,". Once the comma key was pressed digits are appended: "75,2".
    if (m_decimalEntered)
        m_display += d;
    else
        m_display = m_display.substr(0, m_display.find(',')) + d + ",";
    // The sign was dropped with the old display and is put back once, on the first digit.
    if (m_last == Last::Negative)
        m_display = "-" + m_display;
    m_last = Last::Number;
}

void CalculatorKeypad::comma()
{
    if (m_last == Last::Negative)
        m_display = base::Text("-,");
    else if (m_last != Last::Number)
        m_display = base::Text(",");
    m_decimalEntered = true;
    m_last = Last::Number;
}

void CalculatorKeypad::operation(char op)
{
    const base::Text before = m_display;
    // Only a typed number counts as an operand, so pressing "+" and then "X" merely replaces the
    // pending operation.
    if (m_last == Last::Number)
        ++m_operandCount;
    switch (m_operandCount) {
    case 0:
        if (op == '-' && m_last != Last::Negative) {
            m_display = "-" + m_display;
            m_last = Last::Negative;
        }
        break;
    case 1:
        m_first = m_display;
        // After another operation a minus begins a negative operand: in 6 X - 2 = the "X" stays
        // pending and the result is -12. After "=" it subtracts from the result.
        if (op == '-' && m_last != Last::Number && m_pending != "=") {
            m_display = base::Text("-");
            m_last = Last::Negative;
        }
        break;
    case 2: {
        m_second = before;
        double a = 0;
        double b = 0;
        if (readCalculatorNumber(m_first, a) && readCalculatorNumber(m_second, b)) {
            // A division by zero leaves the first operand as the result.
            if (m_pending == "+") m_first = calculatorText(a + b);
            else if (m_pending == "-") m_first = calculatorText(a - b);
            else if (m_pending == "X" || m_pending == "%") m_first = calculatorText(a * b);
            else if (m_pending == "/" && b != 0) m_first = calculatorText(a / b);
            else if (m_pending == "=") m_first = calculatorText(b);
        }
        m_display = m_first;
        // The result is the first operand of whatever follows.
        m_operandCount = 1;
        break;
    }
    default: break;
    }
    // A minus sign just begun must not replace the pending operation.
    if (m_last != Last::Negative) {
        m_last = Last::Operator;
        m_pending = base::Text(1, op);
    }
}

// For 200 X 10 %, the display becomes "0,1" and counts as the second operand; "=" then multiplies,
// giving 20.
void CalculatorKeypad::percent()
{
    double value = 0;
    if (readCalculatorNumber(m_display, value))
        m_display = calculatorText(value / 100);
    m_last = Last::Operator;
    m_pending = base::Text("%");
    ++m_operandCount;
}

}
