#include "kiv/statements/events/evenement.h"

#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/number_text.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/shared/descriptor.h"
#include "kiv/statements/shared/statement_operands.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace kiv {

namespace {

constexpr int opcodeEvenement = 141;
constexpr int lastRule = 32;

using EventTable = std::array<std::array<std::string, lastRule + 1>, 65>;

int column(const Engine& engine) { return engine.CurrentProcKey / 10; }

std::string& rule(Engine& engine, EventTable& table, double r)
{
    return table[std::clamp(column(engine), 0, 64)][wholeInRange(r, 0, lastRule)];
}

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
bool occursIn(const std::string& needle, const std::string& text)
{
    return !text.empty() && text.find(needle) != std::string::npos;
}

bool compareTexts(int mode, std::string s, std::string t)
{
    s = base::lowerCase(s);
    t = base::lowerCase(t);
    switch (mode) {
    case 0: return s != t;
    case 1: return s == t;
    case 2: return occursIn(s, t);
    case 3: return occursIn(t, s);
    default: return false;
    }
}

// Whether an active rule's conditions hold for the procedure of column c.
bool holds(Engine& engine, std::string descriptor, int c)
{
    const std::vector<std::string> fields = SplitDescriptor(descriptor);
    const std::size_t n = fields.empty() ? 0 : fields.size() - 1;
    if (n < 3 || fields[2] != "0")
        return false;
    const Address locals = engine.procedureAddress(c * 10) + header::LocalsOffset;
    const auto number = [&](int local) { return engine.blocks().peekDouble(locals + 8 * local); };
    const auto text = [&](int local) {
        const std::string& t = engine.StringSlots[c * 10 + 245 + local];
        return t == "#" ? std::string() : t;
    };
    const auto inLocals = [](int local) { return local >= 0 && local <= 9; };
    bool result = false;
    bool c0 = false;
    for (std::size_t p = 3; p < n; p += 5) {
        const auto field = [&](std::size_t i) { return p + i < fields.size() ? fields[p + i] : std::string(); };
        const int join = descriptorInteger(field(1));
        const int local = descriptorInteger(field(2));
        const int mode = descriptorInteger(field(3));
        const std::string type = field(0);
        const int other = descriptorInteger(field(4));
        if (type == "0")
            c0 = inLocals(local) && compareNumbers(mode, number(local), leadingNumber(field(4)));
        else if (type == "2")
            c0 = inLocals(local) && inLocals(other) && compareNumbers(mode, number(local), number(other));
        else if (type == "1")
            c0 = inLocals(local) && compareTexts(mode, engine.StringSlots[c * 10 + 245 + local], field(4) == "#" ? std::string() : field(4));
        else if (type == "3")
            c0 = inLocals(local) && inLocals(other) && compareTexts(mode, engine.StringSlots[c * 10 + 245 + local], text(other));
        result = join == 1 ? (c0 && result) : join == 2 ? (c0 || result) : c0;
    }
    return result;
}

void callRule(Engine& engine, std::string descriptor)
{
    const std::vector<std::string> fields = SplitDescriptor(descriptor);
    callProcedure(engine, descriptorInteger(fields[0]), descriptorInteger(fields[1]));
}

void appendCondition(Engine& engine, EventTable& table, int type)
{
    engine.EvalNumArgs(4, 1);
    if (engine.ScriptError != 0)
        return;
    const std::array<double, 4> args { engine.ArgValues[0], engine.ArgValues[1], engine.ArgValues[2], engine.ArgValues[3] };
    const bool textModes = type == 1 || type == 3;
    std::string operand;
    if (type == 0) {
        const auto value = numberOperand(engine);
        if (!value)
            return;
        operand = numberToTrimmedText(*value);
    } else if (type == 1) {
        auto value = textOperand(engine);
        if (!value)
            return;
        value->erase(std::remove(value->begin(), value->end(), '|'), value->end());
        operand = value->empty() ? "#" : *value;
    } else {
        const auto value = numberOperand(engine);
        if (!value)
            return;
        operand = std::to_string(wholeInRange(*value, 0, 9));
    }
    std::string& r = rule(engine, table, args[0]);
    if (r.empty())
        return;
    r += "|" + std::to_string(type) + "|" + std::to_string(wholeInRange(args[1], 0, 2)) + "|"
        + std::to_string(wholeInRange(args[2], 0, 9)) + "|" + std::to_string(wholeInRange(args[3], 0, textModes ? 3 : 5))
        + "|" + operand;
}

void testRules(Engine& engine, EventTable& table, int first, int last)
{
    const int c = std::clamp(column(engine), 0, 64);
    if (table[c][first].empty() || engine.procedureAddress(c * 10) == 0) {
        engine.StoreNumResult(0);
        return;
    }
    for (int r = first; r <= last; ++r) {
        if (!table[c][r].empty() && holds(engine, table[c][r], c)) {
            engine.StoreNumResult(1);
            if (engine.ScriptError == 0)
                callRule(engine, table[c][r]);
            return;
        }
    }
    engine.StoreNumResult(0);
}

void setState(Engine& engine, std::string& r, int state)
{
    std::string descriptor = r;
    const std::vector<std::string> fields = SplitDescriptor(descriptor);
    if (r.empty() || fields.size() < 4) {
        engine.StoreNumResult(0);
        return;
    }
    const std::string prefix = std::to_string(descriptorInteger(fields[0])) + "|" + std::to_string(descriptorInteger(fields[1]))
        + "|" + std::to_string(descriptorInteger(fields[2]));
    const std::string rest = r.size() > prefix.size() ? r.substr(prefix.size()) : std::string();
    r = trimRightSpaces(std::to_string(descriptorInteger(fields[0])) + "|" + std::to_string(descriptorInteger(fields[1])) + "|"
        + std::to_string(state) + rest);
    engine.StoreNumResult(1);
}

void execEvenement(Engine& engine, EventTable& table)
{
    const std::uint8_t letter = engine.ReadOptionLetter();
    if (letter == 'A') {
        const auto mode = numberOperand(engine);
        if (!mode)
            return;
        if (wholeInRange(*mode, 0, 1) == 0)
            table = EventTable {};
        else
            table[std::clamp(column(engine), 0, 64)] = {};
        return;
    }
    if (letter == 'B') {
        engine.EvalNumArgs(3, 1);
        if (engine.ScriptError == 0)
            rule(engine, table, engine.ArgValues[0]) = std::to_string(wholeInRange(engine.ArgValues[1], 0, 640)) + "|"
                + std::to_string(wholeInRange(engine.ArgValues[2], 0, 65535)) + "|0";
        return;
    }
    if (letter >= 'C' && letter <= 'F') {
        appendCondition(engine, table, letter - 'C');
        return;
    }
    if (letter == 'H') {
        engine.EvalNumArgs(2, 1);
        if (engine.ScriptError != 0)
            return;
        const int first = wholeInRange(engine.ArgValues[0], 0, lastRule);
        testRules(engine, table, first, wholeInRange(engine.ArgValues[1], first, lastRule));
        return;
    }
    if (letter == 'M') {
        engine.EvalNumArgs(2, 1);
        if (engine.ScriptError == 0)
            setState(engine, rule(engine, table, engine.ArgValues[0]), wholeInRange(engine.ArgValues[1], 0, 1));
        return;
    }
    if (letter < 'G' || letter > 'L')
        return;
    const auto number = numberOperand(engine);
    if (!number)
        return;
    const int r = wholeInRange(*number, 0, lastRule);
    std::string& descriptor = rule(engine, table, r);
    std::string copy = descriptor;
    const std::vector<std::string> fields = SplitDescriptor(copy);
    switch (letter) {
    case 'G':
        testRules(engine, table, r, r);
        return;
    case 'I':
        engine.StoreNumResult(fields.size() >= 3 ? descriptorInteger(fields[0]) : 0);
        if (engine.ScriptError == 0)
            engine.StoreNumResult(fields.size() >= 3 ? descriptorInteger(fields[1]) : 0);
        return;
    case 'J':
        storeTextTarget(engine, descriptor);
        return;
    case 'K':
        if (const auto text = textOperand(engine))
            descriptor = trimSpaces(*text);
        return;
    default: // L
        engine.StoreNumResult(fields.size() >= 4 ? descriptorInteger(fields[2]) : 0);
        return;
    }
}

}

void registerEventStatements(Engine& engine)
{
    auto table = std::make_shared<EventTable>();
    engine.registerStatement(opcodeEvenement, [table](Engine& e) { execEvenement(e, *table); });
    engine.registerRunResource({ [table] { *table = EventTable {}; }, nullptr, nullptr });
}

}
