/*
 * Runs the ALIAS options, which keep for a global text variable a pair in StrVarBindings: a kind
 * and an element number, with kind 0 meaning unbound. The options set, clear and report these
 * pairs, switch BindingsOn, or copy text between a variable's slot and what GetStrVar and
 * SetStrVar reach. Options B, C and D store 0 for an operand that is not a global text variable
 * instead of raising an error.
 */
#include "kiv/statements/bindings/bindings.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/shared/operand_reader.h"

#include <optional>

namespace kiv {

namespace {

constexpr int maxKind = 20;
constexpr int firstFixedList = 19; // kinds 19 and 20 are lists of eight

// The variable number of a global text variable operand; nothing for a
// literal, a text local or an array element (the operand is read all the same).
std::optional<int> globalTextVariable(Engine& engine, bool& failed)
{
    // An empty return has two meanings: failed is true after a read error, when callers stop, and
    // false when the operand is merely not global.
    const auto operand = StatementOperands(engine).textOperand();
    failed = !operand;
    if (failed || operand->literal || operand->target.slot < 1 || operand->target.slot > 254)
        return std::nullopt;
    return operand->target.alias;
}

int highestElement(Engine& engine, int kind)
{
    if (kind >= firstFixedList)
        return 7;
    if (!engine.RunWindow)
        return 0;
    return std::max(0, engine.RunWindow->controlUpperBound(bindingTargets()[kind].array));
}

void exchange(Engine& engine, int mode)
{
    StatementOperands in(engine);
    const auto variable = in.textVariable();
    if (!variable)
        return;
    const int slot = variable->slot;
    const int alias = variable->alias;
    if (slot < 1 || slot > 254) {
        engine.fail(error::BadArgument);
        return;
    }
    // Both texts are taken before either is written, so mode 2 swaps them; mode 0 only fills the
    // slot and mode 1 only passes the slot's text to SetStrVar.
    const base::Text read = engine.GetStrVar(slot, alias);
    const base::Text stored(engine.StringSlots[slot]);
    if (mode != 1)
        engine.storeText(slot, read);
    if (mode != 0)
        engine.SetStrVar(slot, alias, stored);
}

}

void execAlias(Engine& engine)
{
    StatementOperands in(engine);
    bool failed = false;
    switch (engine.ReadOptionLetter()) {
    case 'A':
        engine.StrVarBindings = {};
        return;
    case 'B': {
        const auto v = globalTextVariable(engine, failed);
        if (failed)
            return;
        if (v)
            engine.StrVarBindings[*v] = {};
        engine.StoreNumResult(v ? 1 : 0);
        return;
    }
    case 'C': {
        const auto v = globalTextVariable(engine, failed);
        if (failed)
            return;
        // The two numbers are read even when there is no variable to bind, so that the result
        // target after them is reached.
        if (!in.numbers(2, true))
            return;
        if (v) {
            // The kind is settled first because the element's upper limit depends on it; the cap
            // of 255 keeps the element within its byte.
            const int kind = wholeInRange(engine.ArgValues[0], 1, maxKind);
            engine.StrVarBindings[*v] = { static_cast<std::uint8_t>(kind),
                static_cast<std::uint8_t>(wholeInRange(engine.ArgValues[1], 0, std::min(255, highestElement(engine, kind)))) };
        }
        engine.StoreNumResult(v ? 1 : 0);
        return;
    }
    case 'D': {
        const auto v = globalTextVariable(engine, failed);
        if (failed)
            return;
        engine.StoreNumResult(v ? engine.StrVarBindings[*v][0] : 0);
        // The element goes to a second target, skipped when the first store failed.
        if (engine.ScriptError == 0)
            engine.StoreNumResult(v && engine.StrVarBindings[*v][0] != 0 ? engine.StrVarBindings[*v][1] : 0);
        return;
    }
    case 'E':
        if (const auto on = in.number())
            engine.BindingsOn = static_cast<std::int16_t>(wholeInRange(*on, 0, 1));
        return;
    case 'F':
        engine.StoreNumResult(engine.BindingsOn);
        return;
    case 'G':
        if (const auto mode = in.number())
            exchange(engine, wholeInRange(*mode, 0, 2));
        return;
    default:
        return;
    }
}

}
