#include "kiv/engine/formula.h"

#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/number_text.h"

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

std::size_t findOperator(const std::string& s, char op, std::size_t from)
{
    for (std::size_t i = s.find(op, from); i != npos; i = s.find(op, i + 1))
        if (isOperatorAt(s, i))
            return i;
    return npos;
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
    std::size_t at = open;
    for (;;) {
        const std::size_t nextOpen = s.find('[', at + 1);
        const std::size_t nextClose = s.find(']', at + 1);
        if (nextOpen != npos && (nextClose == npos || nextOpen < nextClose)) {
            ++depth;
            at = nextOpen;
            continue;
        }
        if (nextClose == npos)
            return npos;
        --depth;
        at = nextClose;
        if (depth == -1)
            return at;
    }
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

std::string leftOperand(const std::string& s, std::size_t p, std::size_t& start)
{
    start = operatorBefore(s, p);
    const std::size_t from = start == npos ? 0 : start + 1;
    return s.substr(from, p - from);
}

std::string rightOperand(std::string& s, std::size_t p, std::size_t& end)
{
    s = trimSpaces(s);
    end = s.size();
    for (char op : FormulaOperators) {
        std::size_t o = findOperator(s, op, p + 1);
        if (o == npos || o >= end)
            continue;
        if ((op == '+' || op == '-') && trimSpaces(std::string_view(s).substr(p + 1, o - p - 1)).empty()) {
            o = findOperator(s, op, o + 1);
            if (o != npos && o < end)
                end = o;
            continue;
        }
        end = o;
    }
    return trimSpaces(std::string_view(s).substr(p + 1, end - p - 1));
}

bool leftOperandEmpty(const std::string& s, std::size_t p)
{
    std::size_t start;
    return trimSpaces(leftOperand(s, p, start)).empty();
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

// Replaces the operator at p and its operands by their result.
bool reduceAt(std::string& s, std::size_t p)
{
    std::size_t start, end;
    const std::string left = leftOperand(s, p, start);
    const char op = s[p];
    const std::string right = rightOperand(s, p, end);
    if (trimSpaces(left).empty() || right.empty())
        return false;
    const auto result = compute(op, leadingNumber(left), leadingNumber(right));
    if (!result)
        return false;
    const std::size_t keep = start == npos ? 0 : start + 1;
    s = s.substr(0, keep) + trimSpaces(*result) + s.substr(end);
    return true;
}

std::optional<std::string> evalText(std::string s, double angleFactor, int nesting)
{
    if (nesting > MaxNesting)
        return std::nullopt;
    if (!s.empty() && (s[0] == '+' || s[0] == '='))
        s.erase(0, 1);

    for (std::size_t f = 0; f < FunctionNames.size(); ++f) {
        const std::string_view name = FunctionNames[f];
        for (std::size_t p = s.find(name); p != npos; p = s.find(name)) {
            std::size_t open = p + name.size();
            while (open < s.size() && s[open] == ' ')
                ++open;
            if (open >= s.size() || s[open] != '[')
                return std::nullopt;
            const std::size_t close = matchingBracket(s, open);
            if (close == npos)
                return std::nullopt;
            const auto argument = evalText(s.substr(open + 1, close - open - 1), angleFactor, nesting + 1);
            const auto result = applyFunction(static_cast<int>(f), leadingNumber(argument.value_or("")), angleFactor);
            if (!result)
                return std::nullopt;
            s = trimSpaces(s.substr(0, p) + *result + s.substr(close + 1));
        }
    }

    for (std::size_t open = s.find('['); open != npos; open = s.find('[')) {
        const std::size_t close = matchingBracket(s, open);
        if (close == npos)
            return std::nullopt;
        const auto inner = evalText(s.substr(open + 1, close - open - 1), angleFactor, nesting + 1);
        s = trimSpaces(s.substr(0, open) + inner.value_or("") + s.substr(close + 1));
    }
    return EvalOperators(s);
}

} // namespace

void FoldSignPairs(std::string& text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> pairs { {
        { "--", "+" }, { "++", "+" }, { "-+", "-" }, { "+-", "-" },
    } };
    for (const auto& [pair, single] : pairs)
        for (std::size_t at = text.find(pair); at != npos; at = text.find(pair))
            text.replace(at, 2, single);
}

std::optional<std::string> EvalOperators(std::string_view formula)
{
    std::string s = trimSpaces(formula);
    static constexpr std::array<std::string_view, 7> stages { "^", "#", "&", "!", "\xA7", "*/", "\\" };
    for (const std::string_view stage : stages) {
        FoldSignPairs(s);
        for (std::size_t p = s.find_first_of(stage); p != npos; p = s.find_first_of(stage))
            if (!reduceAt(s, p))
                return std::nullopt;
    }
    FoldSignPairs(s);
    std::size_t from = 0;
    for (;;) {
        const std::size_t plus = findOperator(s, '+', from);
        std::size_t minus = findOperator(s, '-', from);
        if (minus == 0)
            minus = findOperator(s, '-', 1);
        const std::size_t p = std::min(plus, minus);
        if (p == npos)
            break;
        if (leftOperandEmpty(s, p)) {
            from = p + 1;
            continue;
        }
        if (!reduceAt(s, p))
            return std::nullopt;
        from = 0;
    }
    FoldSignPairs(s);
    return trimSpaces(s);
}

std::optional<std::string> EvalFormulaText(std::string_view formula, double angleFactor)
{
    return evalText(std::string(formula), angleFactor, 0);
}

double Engine::EvalFormula(const std::string& text, int useLocals)
{
    std::string s = base::upperCase(trimSpaces(text));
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
    double v = leadingNumber(*result);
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
