#include "kiv/statements/bindings/bindings.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/shared/operand_reader.h"

namespace kiv {

namespace {

// Stores the values into the targets that follow, one after the other.
void storeAll(Engine& engine, std::initializer_list<double> values)
{
    // The list holds copies made before the first store, so a store cannot alter the values still
    // to come.
    for (const double value : values) {
        engine.StoreNumResult(value);
        if (engine.ScriptError != 0)
            return;
    }
}

}

void execControle(Engine& engine)
{
    StatementOperands in(engine);
    FormulaControlRecord& control = engine.FormulaControl;
    switch (engine.ReadOptionLetter()) {
    case 'A':
        // The limits change only after both numbers were read, so a failed read keeps the old
        // pair.
        if (in.numbers(2, false)) {
            control.Minimum = engine.ArgValues[0];
            control.Maximum = engine.ArgValues[1];
        }
        return;
    case 'B':
        storeAll(engine, { control.Minimum, control.Maximum });
        return;
    case 'C':
        if (in.numbers(3, false)) {
            control.BelowValue = engine.ArgValues[0];
            control.InsideValue = engine.ArgValues[1];
            control.AboveValue = engine.ArgValues[2];
        }
        return;
    case 'D':
        storeAll(engine, { control.BelowValue, control.InsideValue, control.AboveValue });
        return;
    case 'E':
        if (const auto mode = in.number())
            control.ClampMode = static_cast<std::int16_t>(wholeInRange(*mode, 0, 2));
        return;
    case 'F':
        engine.StoreNumResult(control.ClampMode);
        return;
    case 'G':
        if (const auto fix = in.number())
            control.FixResult = static_cast<std::int16_t>(wholeInRange(*fix, 0, 1));
        return;
    case 'H':
        engine.StoreNumResult(control.FixResult);
        return;
    case 'I':
        engine.StoreNumResult(control.LastRawResult);
        return;
    default:
        return;
    }
}

void execActive(Engine& engine)
{
    StatementOperands in(engine);
    ScriptWindow* window = engine.RunWindow;
    switch (engine.ReadOptionLetter()) {
    case 'A':
        // The operand is read before the window is tested, so it is consumed even when there is no
        // window.
        if (const auto on = in.number(); on && window)
            window->setInputEnabled(wholeInRange(*on, 0, 1) == 1);
        return;
    case 'B':
        // B and C call the window only when the state really changes, whereas A passes its value
        // on each time.
        if (window && window->inputEnabled())
            window->setInputEnabled(false);
        return;
    case 'C':
        if (window && !window->inputEnabled())
            window->setInputEnabled(true);
        return;
    case 'D':
        engine.StoreNumResult(window && window->inputEnabled() ? 1 : 0);
        return;
    default:
        return;
    }
}

void registerBindingStatements(Engine& engine)
{
    engine.registerStatement(opcode::ALIAS, execAlias);
    engine.registerStatement(opcode::CONTROLE, execControle);
    engine.registerStatement(opcode::ACTIVE, execActive);
    Engine* owner = &engine;
    // Resets the state of ALIAS and CONTROLE together; ACTIVE has nothing to reset here, as its
    // state lives in the window.
    engine.registerRunResource({ [owner] {
        owner->FormulaControl = FormulaControlRecord {};
        owner->BindingsOn = 0;
        owner->StrVarBindings = {};
    }, nullptr, nullptr });
}

}
