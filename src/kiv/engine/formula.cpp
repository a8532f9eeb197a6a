#include "kiv/engine/formula.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/engine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kiv {

namespace {

constexpr int MaxNesting = 200;

const std::array<std::string_view, 16> FunctionNames {
    "INT", "ABS", "FIX", "SQR", "LOG", "COS", "SIN", "TAN", "ATN", "EXP", "SGN", "DCR", "RCD", "NOT", "ACO", "ASI",
};

constexpr std::size_t npos = std::string::npos;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An operator character at i, but not the sign of an exponent ("1E+15").
bool isOperatorAt(const std::string& s, std::size_t i)
{
    const char c = s[i];
    if (FormulaOperators.find(c) == std::string_view::npos)
        return false;
    const bool exponentSign = (c == '+' || c == '-') && i >= 2 && (s[i - 1] == 'E' || s[i - 1] == 'D')
        && (isDigit(s[i - 2]) || s[i - 2] == '.');
    return !exponentSign;
}

// A name stands on its own: no name character touches it on either side.
bool isNameChar(char c)
{
    return c != ' ' && c != '[' && c != ']' && FormulaOperators.find(c) == std::string_view::npos;
}

std::string replaceName(const std::string& s, const std::string& name, const std::string& value)
{
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = s.find(name); at != npos; at = s.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at > 0 && isNameChar(s[at - 1])) || (end < s.size() && isNameChar(s[end])))
            continue;
        result.append(s, from, at - from);
        result += value;
        from = end;
        at = end - 1;
    }
    result.append(s, from);
    return result;
}

// Index of the "]" matching the "[" at open, or npos.
std::size_t matchingBracket(const std::string& s, std::size_t open)
{
    int depth = 0;
    for (std::size_t at = open + 1; at < s.size(); ++at) {
        if (s[at] == '[')
            ++depth;
        else if (s[at] == ']' && depth-- == 0)
            return at;
    }
    return npos;
}

std::optional<std::string> finite(double value, bool trimmed = true)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return trimmed ? numberToTrimmedText(value) : numberToText(value);
}

std::optional<std::string> applyFunction(int index, double x, double k)
{
    const double pi = 4 * std::atan(1.0);
    switch (index) {
    case 0: return finite(std::floor(x), false);
    case 1: return finite(std::fabs(x), false);
    case 2: return finite(std::trunc(x), false);
    case 3: return finite(std::sqrt(x), false);
    case 4: return finite(std::log(x), false);
    case 5: return finite(std::cos(x * k), false);
    case 6: return finite(std::sin(x * k), false);
    case 7: return finite(std::tan(x * k), false);
    case 8: return finite(std::atan(x * k), false);
    case 9: return finite(std::exp(x), false);
    case 10: return finite(x > 0 ? 1 : (x < 0 ? -1 : 0), false);
    case 11: return finite(x * pi / 180, false);
    case 12: return finite(x * 180 / pi, false);
    case 13: {
        const auto r = roundToInt32(x);
        if (!r)
            return std::nullopt;
        return finite(static_cast<double>(~*r), false);
    }
    case 14: {
        const double v = x * k;
        return finite(std::atan(-v / std::sqrt(1 - v * v)) + 2 * std::atan(1.0));
    }
    default: {
        const double v = x * k;
        return finite(std::atan(v / std::sqrt(1 - v * v)));
    }
    }
}

// Start of the nearest operator before p (npos when none); a "-" in the
// first place is the sign of the first number.
std::size_t operatorBefore(const std::string& s, std::size_t p)
{
    for (std::size_t i = p; i-- > 0;)
        if (isOperatorAt(s, i) && !(i == 0 && s[i] == '-'))
            return i;
    return npos;
}

// End of the right operand of the operator at p: the next operator, where a
// sign right after p (blanks between) belongs to the operand.
std::size_t rightOperandEnd(const std::string& s, std::size_t p)
{
    bool signTaken = false;
    for (std::size_t i = p + 1; i < s.size(); ++i) {
        if (!isOperatorAt(s, i))
            continue;
        const bool sign = s[i] == '+' || s[i] == '-';
        if (!signTaken && sign && s.find_first_not_of(' ', p + 1) == i) {
            signTaken = true;
            continue;
        }
        return i;
    }
    return s.size();
}

// The left operand of an operator about to follow text: its tail after the last operator.
std::size_t leftOperandStart(const std::string& text)
{
    const std::size_t before = operatorBefore(text, text.size());
    return before == npos ? 0 : before + 1;
}

bool leftOperandEmpty(const std::string& text)
{
    return text.find_first_not_of(' ', leftOperandStart(text)) == npos;
}

std::optional<std::string> compute(char op, double left, double right)
{
    const auto integers = [&](auto f) -> std::optional<std::string> {
        const auto a = roundToInt32(left);
        const auto b = roundToInt32(right);
        if (!a || !b)
            return std::nullopt;
        return f(static_cast<std::int64_t>(*a), static_cast<std::int64_t>(*b));
    };
    const auto text = [](std::int64_t v) -> std::optional<std::string> { return numberToTrimmedText(static_cast<double>(v)); };
    switch (op) {
    case '^': return finite(std::pow(left, right));
    case '*': return finite(left * right);
    case '/': return finite(left / right);
    case '+': return finite(left + right);
    case '-': return finite(left - right);
    case '#':
        return integers([&](std::int64_t a, std::int64_t b) { return b == 0 ? std::nullopt : text(a % b); });
    case '\\':
        return integers([&](std::int64_t a, std::int64_t b) { return b == 0 ? std::nullopt : text(a / b); });
    case '&':
        return integers([&](std::int64_t a, std::int64_t b) { return text(static_cast<std::int32_t>(a & b)); });
    case '!':
        return integers([&](std::int64_t a, std::int64_t b) { return text(static_cast<std::int32_t>(a | b)); });
    default:
        return integers([&](std::int64_t a, std::int64_t b) { return text(static_cast<std::int32_t>(a ^ b)); });
    }
}

// Replaces the left operand at the end of text by the result of op with right.
bool reduceInto(std::string& text, char op, const std::string& right)
{
    const std::size_t start = leftOperandStart(text);
    const std::string_view left = std::string_view(text).substr(start);
    if (left.find_first_not_of(' ') == npos || right.empty())
        return false;
    const auto result = compute(op, base::leadingNumber(left, TextNumber), base::leadingNumber(base::TextView(right), TextNumber));
    if (!result)
        return false;
    text.resize(start);
    text += trimSpaces(base::TextView(*result)).bytes();
    return true;
}

// The first operator of ops at or after from; for the signs, one that is not
// the sign of an exponent nor a "-" in the first place.
std::size_t nextOperator(const std::string& s, std::string_view ops, std::size_t from)
{
    for (std::size_t p = s.find_first_of(ops, from); p != npos; p = s.find_first_of(ops, p + 1))
        if (isOperatorAt(s, p) && !(p == 0 && s[p] == '-'))
            return p;
    return npos;
}

// Reduces the operators of ops from left to right, each with its operands, in
// one pass: what precedes an operator is final text, a result being the left
// operand of the operator after it. A sign whose left operand is empty stays
// as the sign of what follows it. False when an operand is missing or a step fails.
bool reduceStage(std::string& s, std::string_view ops)
{
    const bool signs = ops == "+-";
    std::string out;
    std::size_t cursor = 0;
    std::size_t p = nextOperator(s, ops, 0);
    if (p == npos)
        return true;
    for (; p != npos; p = nextOperator(s, ops, cursor)) {
        out.append(s, cursor, p - cursor);
        if (signs && leftOperandEmpty(out)) {
            out += s[p];
            cursor = p + 1;
            continue;
        }
        const std::size_t end = rightOperandEnd(s, p);
        if (!reduceInto(out, s[p], trimSpaces(std::string_view(s).substr(p + 1, end - p - 1)).bytes()))
            return false;
        cursor = end;
    }
    out.append(s, cursor);
    s.swap(out);
    return true;
}

std::optional<std::string> evalText(std::string s, double angleFactor, int nesting);

// Replaces each call of one function by its result, from left to right; the
// text loses its outer blanks when a call was replaced. False when a call fails.
bool replaceCalls(std::string& s, std::size_t function, double angleFactor, int nesting)
{
    const std::string_view name = FunctionNames[function];
    std::string out;
    std::size_t cursor = 0;
    for (std::size_t p = s.find(name); p != npos; p = s.find(name, cursor)) {
        std::size_t open = p + name.size();
        while (open < s.size() && s[open] == ' ')
            ++open;
        if (open >= s.size() || s[open] != '[')
            return false;
        const std::size_t close = matchingBracket(s, open);
        if (close == npos)
            return false;
        const auto argument = evalText(s.substr(open + 1, close - open - 1), angleFactor, nesting + 1);
        const auto result = applyFunction(static_cast<int>(function), base::leadingNumber(base::TextView(argument.value_or("")), TextNumber), angleFactor);
        if (!result)
            return false;
        out.append(s, cursor, p - cursor);
        out += *result;
        cursor = close + 1;
    }
    if (cursor != 0) {
        out.append(s, cursor);
        s = trimSpaces(base::TextView(out)).bytes();
    }
    return true;
}

// Replaces each bracket group by its value (nothing when it fails), from left
// to right; the text loses its outer blanks when a group was replaced. False
// when a group is not closed.
bool replaceGroups(std::string& s, double angleFactor, int nesting)
{
    std::string out;
    std::size_t cursor = 0;
    for (std::size_t open = s.find('['); open != npos; open = s.find('[', cursor)) {
        const std::size_t close = matchingBracket(s, open);
        if (close == npos)
            return false;
        const auto inner = evalText(s.substr(open + 1, close - open - 1), angleFactor, nesting + 1);
        out.append(s, cursor, open - cursor);
        out += inner.value_or("");
        cursor = close + 1;
    }
    if (cursor != 0) {
        out.append(s, cursor);
        s = trimSpaces(base::TextView(out)).bytes();
    }
    return true;
}

std::optional<std::string> evalText(std::string s, double angleFactor, int nesting)
{
    if (nesting > MaxNesting)
        return std::nullopt;
    if (!s.empty() && (s[0] == '+' || s[0] == '='))
        s.erase(0, 1);
    for (std::size_t f = 0; f < FunctionNames.size(); ++f)
        if (!replaceCalls(s, f, angleFactor, nesting))
            return std::nullopt;
    if (!replaceGroups(s, angleFactor, nesting))
        return std::nullopt;
    return EvalOperators(s);
}

} // namespace

// Each pass gives what replacing its first pair until none is left gives.
void FoldSignPairs(std::string& text)
{
    const auto sign = [](char c) { return c == '+' || c == '-'; };
    if (std::adjacent_find(text.begin(), text.end(), [&](char a, char b) { return sign(a) && sign(b); }) == text.end())
        return;
    std::string out;
    out.reserve(text.size());
    // "--" to "+", pairs taken from the left.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            out += '+';
            ++i;
        } else {
            out += text[i];
        }
    }
    text.swap(out);
    // "++" to "+" and "-+" to "-": a "+" after a "+" or a "-" goes.
    for (const char wanted : { '+', '-' }) {
        out.clear();
        for (const char c : text)
            if (!(c == '+' && !out.empty() && out.back() == wanted))
                out += c;
        text.swap(out);
    }
    // "+-" to "-": the "+" before a "-" goes.
    out.clear();
    for (const char c : text) {
        while (c == '-' && !out.empty() && out.back() == '+')
            out.pop_back();
        out += c;
    }
    text.swap(out);
}

std::optional<std::string> EvalOperators(std::string_view formula)
{
    std::string s = trimSpaces(formula).bytes();
    static constexpr std::array<std::string_view, 8> stages { "^", "#", "&", "!", "\xA7", "*/", "\\", "+-" };
    for (const std::string_view stage : stages) {
        FoldSignPairs(s);
        if (!reduceStage(s, stage))
            return std::nullopt;
    }
    FoldSignPairs(s);
    return trimSpaces(base::TextView(s)).bytes();
}

std::optional<std::string> EvalFormulaText(std::string_view formula, double angleFactor)
{
    return evalText(std::string(formula), angleFactor, 0);
}

double Engine::EvalFormula(const std::string& text, int useLocals)
{
    std::string s = base::upperCase(trimSpaces(base::TextView(text))).bytes();
    if (s.empty())
        return 0;
    if (useLocals == 1) {
        const Address header = procedureAddress(CurrentProcKey);
        if (header == 0)
            return 0;
        const auto valueText = [](double v) {
            if (std::fabs(v) < 1)
                v = roundHalfEven(v * 1e15) / 1e15;
            return numberToTrimmedText(v);
        };
        for (int n = 0; n < operand::LocalCount; ++n) {
            const std::string name { 'V', static_cast<char>('0' + n) };
            s = replaceName(s, name, valueText(blocks().peekDouble(header + header::LocalsOffset + 8 * n)));
        }
        for (int i = 1; i <= 255; ++i) {
            const std::string& name = m_memory.VariableNames[i];
            if (name.empty())
                break;
            const Address record = variableRecordAddr(i);
            if (blocks().peekByte(record + variable::KindOffset) != variable::KindNumber)
                continue;
            s = replaceName(s, base::upperCase(name), valueText(blocks().peekDouble(record + variable::ValueOffset)));
        }
    }
    const auto result = EvalFormulaText(s, AngleToRadians);
    if (!result || result->empty()) {
        FormulaControl.LastRawResult = 0;
        return 0;
    }
    double v = base::leadingNumber(base::TextView(*result), TextNumber);
    FormulaControl.LastRawResult = v;
    const auto& control = FormulaControl;
    if (control.ClampMode == 1) {
        if (v < control.Minimum)
            v = control.Minimum;
        else if (v > control.Maximum)
            v = control.Maximum;
    } else if (control.ClampMode != 0) {
        v = v < control.Minimum ? control.BelowValue : (v > control.Maximum ? control.AboveValue : control.InsideValue);
    }
    if (control.FixResult != 0)
        v = std::trunc(v);
    return v;
}

} // namespace kiv
