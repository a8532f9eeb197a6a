#include "kiv/statements/shared/local_clauses.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/operand_reader.h"

#include <algorithm>
#include <array>

namespace kiv {

namespace {

bool compareNumbers(int mode, double a, double b)
{
    switch (mode) {
    case 0: return a != b;
    case 1: return a <= b;
    case 2: return a < b;
    case 3: return a == b;
    case 4: return a > b;
    case 5: return a >= b;
    default: return false;
    }
}

// The empty text occurs in every text but the empty one; nothing occurs in the empty text.
bool occursIn(const base::Text& needle, const base::Text& text)
{
    return !text.empty() && text.contains(needle);
}

bool compareTexts(int mode, const base::Text& local, const base::Text& other)
{
    const base::Text s = base::lowerCase(local);
    const base::Text t = base::lowerCase(other == "#" ? base::Text() : other);
    switch (mode) {
    case 0: return s != t;
    case 1: return s == t;
    case 2: return occursIn(s, t);
    case 3: return occursIn(t, s);
    default: return false;
    }
}

bool isLocal(int n) { return n >= 0 && n <= 9; }

}

bool clausesHold(Engine& engine, const std::vector<base::Text>& fields, std::size_t first, int key)
{
    const Address header = engine.procedureAddress(key);
    if (header == 0)
        return false;
    const Address numbers = header + header::LocalsOffset;
    const int texts = key / 10 * 10 + 245;
    const auto number = [&](int n) { return engine.blocks().peekDouble(numbers + 8 * n); };
    const auto text = [&](int n) { return base::Text(engine.StringSlots[texts + n]); };
    const std::size_t count = fields.empty() ? 0 : fields.size() - 1;
    bool result = false;
    for (std::size_t p = first; p < count; p += 5) {
        const auto field = [&](std::size_t i) { return p + i < fields.size() ? fields[p + i] : base::Text(); };
        const base::Text kind = field(0);
        const int join = descriptorInteger(field(1));
        const int local = descriptorInteger(field(2));
        const int mode = descriptorInteger(field(3));
        const int other = descriptorInteger(field(4));
        bool holds = false;
        if (kind == "0")
            holds = isLocal(local) && compareNumbers(mode, number(local), base::leadingNumber(field(4), TextNumber));
        else if (kind == "1")
            holds = isLocal(local) && compareTexts(mode, text(local), field(4));
        else if (kind == "2")
            holds = isLocal(local) && isLocal(other) && compareNumbers(mode, number(local), number(other));
        else if (kind == "3")
            holds = isLocal(local) && isLocal(other) && compareTexts(mode, text(local), text(other));
        result = join == 1 ? (holds && result) : join == 2 ? (holds || result) : holds;
    }
    return result;
}

std::optional<NewClause> readClause(Engine& engine, int kind)
{
    StatementOperands in(engine);
    if (!in.numbers(4, true))
        return std::nullopt;
    const std::array<double, 4> args { engine.ArgValues[0], engine.ArgValues[1], engine.ArgValues[2], engine.ArgValues[3] };
    base::Text operand;
    if (kind == 1) {
        auto value = in.text();
        if (!value)
            return std::nullopt;
        erase(*value, '|');
        operand = value->empty() ? base::Text("#") : *value;
    } else {
        const auto value = in.number();
        if (!value)
            return std::nullopt;
        operand = base::Text(kind == 0 ? numberToTrimmedText(*value) : std::to_string(wholeInRange(*value, 0, 9)));
    }
    const bool textModes = kind == 1 || kind == 3;
    return NewClause { args[0],
        base::TextView(std::to_string(kind) + "|" + std::to_string(wholeInRange(args[1], 0, 2)) + "|" + std::to_string(wholeInRange(args[2], 0, 9))
            + "|" + std::to_string(wholeInRange(args[3], 0, textModes ? 3 : 5)) + "|")
            + operand };
}

}
