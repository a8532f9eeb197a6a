/*
 * Turns key presses into a display text and a running result. Digits and the decimal key edit the
 * text, while an operator counts the operands entered and, at the second, works out the operation
 * left pending by the operator before it. m_lastKey ties the keys together: it tells whether a
 * digit continues a number or starts one, and whether a minus is a sign or a subtraction. Numbers
 * pass between text and double through readNumber and numberText, which use the decimal comma.
 */
#include "workshop/calculator.h"

#include <charconv>
#include <cmath>
#include <string>

namespace workshop {

// The comma stays at the end until the decimal key is pressed: 1 and 2 give "1," and then "12,",
// and after the decimal key 5 gives "12,5".
void Calculator::pressDigit(int digit)
{
    if (m_lastKey != Key::Number) {
        m_display = base::Text(",");
        m_fractionMode = false;
    }
    const char d = static_cast<char>('0' + digit);
    if (m_fractionMode)
        m_display += d;
    else
        m_display = m_display.substr(0, m_display.find(',')) + d + ",";
    // Starting the number has wiped the sign from the display, so it is put back here: minus, then
    // 3, gives "-3,".
    if (m_lastKey == Key::Negative)
        m_display.insert(0, "-");
    m_lastKey = Key::Number;
}

void Calculator::pressDecimal()
{
    if (m_lastKey == Key::Negative)
        m_display = base::Text("-,");
    else if (m_lastKey != Key::Number)
        m_display = base::Text(",");
    m_fractionMode = true;
    m_lastKey = Key::Number;
}

base::Text Calculator::accumulatorText() const
{
    // The computed double is preferred to the text, which holds no more than 15 digits.
    return m_result ? numberText(*m_result) : m_accumulator;
}

// For 2 + 3 =, the plus stores "2," as first operand and waits; the equals sign finds two
// operands, adds them and shows "5". The count then returns to 1, so the result serves as first
// operand of the next operation.
void Calculator::pressOperator(char key)
{
    const base::Text snapshot = m_display;
    if (m_lastKey == Key::Number)
        ++m_operandCount;
    if (m_operandCount == 0) {
        if (key == '-' && m_lastKey != Key::Negative) {
            m_display.insert(0, "-");
            m_lastKey = Key::Negative;
        }
    } else if (m_operandCount == 1) {
        m_accumulator = m_display;
        m_result.reset();
        // After an operator other than "=", a minus starts a negative second operand: 2 X - 3 =
        // gives -6. The last block of this method is skipped then, so the X stays pending.
        if (key == '-' && m_lastKey != Key::Number && m_pendingOp != '=') {
            m_display = base::Text("-");
            m_lastKey = Key::Negative;
        }
    } else if (m_operandCount == 2) {
        m_operand = snapshot;
        const auto first = m_result ? m_result : readNumber(m_accumulator);
        const auto second = readNumber(m_operand);
        if (first && second) {
            std::optional<double> value;
            switch (m_pendingOp) {
            case '+': value = *first + *second; break;
            case '-': value = *first - *second; break;
            case 'X':
            case '%': value = *first * *second; break;
            case '/':
                if (*second != 0)
                    value = *first / *second;
                break;
            case '=': value = *second; break;
            default: break;
            }
            // A division by zero or an infinite result stores nothing, and the display goes back
            // to the first operand: 8 / 0 = shows "8,".
            if (value && std::isfinite(*value))
                m_result = *value;
        }
        m_display = accumulatorText();
        m_operandCount = 1;
    }
    if (m_lastKey != Key::Negative) {
        m_lastKey = Key::Operator;
        m_pendingOp = key;
    }
}

void Calculator::pressPercent()
{
    if (const auto value = readNumber(m_display))
        m_display = numberText(*value / 100);
    m_lastKey = Key::Operator;
    m_pendingOp = '%';
    // The operand is counted here because m_lastKey is no longer Number when the next operator
    // comes. For 200 X 5 % = the display turns to "0,05" and the equals sign multiplies, giving
    // 10.
    ++m_operandCount;
}

void Calculator::pressCancel()
{
    clearForPanel();
    m_accumulator = base::Text("0");
    m_result.reset();
    m_operand = base::Text("0");
}

void Calculator::clearForPanel()
{
    m_display = base::Text("0,");
    m_fractionMode = false;
    m_operandCount = 0;
    m_lastKey = Key::None;
    m_pendingOp = ' ';
}

// The text is rewritten for from_chars, which wants a point and takes no plus sign: ",5" becomes
// "0.5" and "1E-05" becomes "1e-05". Blanks are skipped anywhere; a second comma or another
// character gives nullopt.
std::optional<double> Calculator::readNumber(base::TextView text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::string number;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == ',' && number.find('.') == std::string::npos) {
            number += '.';
        } else if ((c == 'E' || c == 'e') && digits) {
            number += 'e';
            if (i + 1 < text.size() && (text[i + 1] == '-' || text[i + 1] == '+'))
                number += text[++i];
        } else if (c != ' ') {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    if (number.front() == '.')
        number.insert(0, "0");
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used up, so "1E" without an exponent gives nothing, as does a number
    // out of double's range.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return negative ? -value : value;
}

base::Text Calculator::numberText(double value)
{
    char buffer[40];
    // Fifteen digits hide binary rounding, so 0,1 + 0,2 shows "0,3". The longest such text stays
    // well below 40 characters.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, written.ptr);
    for (char& c : text) {
        if (c == '.')
            c = ',';
        else if (c == 'e')
            c = 'E';
    }
    return base::Text(text == "-0" ? "0" : text);
}

}
