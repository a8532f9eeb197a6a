/*
 * Keeps formulas in the engine's table, each with a result number from 0 to 10, and evaluates them
 * for a procedure. A formula is normalized once, when it is defined, and evaluation takes the
 * stored text as it stands. In a chain the results go into the procedure's locals as they come, so
 * later formulas can build on earlier ones.
 */
#include "kiv/statements/formulas/fonction.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/operand_reader.h"

#include <algorithm>
#include <string>

namespace kiv {

namespace {
constexpr int lastEntry = 128;

// The key of the block a key falls in (key / 10, halves to even), or 0 when
// no procedure is installed there.
int targetKey(Engine& engine, double key)
{
    // Key 137 gives 13.7, so block 14 and key 140; key 25 gives 2.5, so block 2 and key 20.
    const double block = roundHalfEven(key / 10);
    if (block < 1 || block > ProcedureCount)
        return 0;
    const int k = static_cast<int>(block) * 10;
    return engine.procedureAddress(k) != 0 ? k : 0;
}

// The formula evaluated with V0..V9 and the variables' values put in, the
// locals being those of the procedure of key.
double evaluateFor(Engine& engine, const std::string& formula, int key)
{
    // The formula's locals follow CurrentProcKey, so it is switched for the evaluation and put
    // back before the statement goes on.
    const std::int16_t running = engine.CurrentProcKey;
    engine.CurrentProcKey = static_cast<std::int16_t>(key);
    const double value = engine.EvalFormula(formula, 1);
    engine.CurrentProcKey = running;
    return value;
}

// A missing text or unequal bracket counts leave the entry as it was.
void define(Engine& engine)
{
    StatementOperands in(engine);
    if (!in.numbers(2, true))
        return;
    const int n = wholeInRange(engine.ArgValues[0], 0, lastEntry);
    const int r = wholeInRange(engine.ArgValues[1], 0, 10);
    const auto text = in.text();
    if (!text)
        return;
    base::Text formula = trimSpaces(*text);
    // Round brackets are turned into square ones before the count, so (L0+1) is stored as [L0+1],
    // while (L0+1 has one opening against no closing bracket and is refused.
    std::replace(formula.begin(), formula.end(), '(', '[');
    std::replace(formula.begin(), formula.end(), ')', ']');
    if (std::count(formula.begin(), formula.end(), '[') != std::count(formula.begin(), formula.end(), ']'))
        return;
    engine.FormulaTable[n] = { base::upperCase(formula.bytes()), std::to_string(r) };
}

// The formula goes out first as the text result, then its result number; when the text cannot be
// stored, the number is not stored either.
void readBack(Engine& engine)
{
    StatementOperands in(engine);
    const auto index = in.number();
    if (!index)
        return;
    const FormulaEntry entry = engine.FormulaTable[wholeInRange(*index, 0, lastEntry)];
    if (!in.storeTextResult(base::TextView(entry.formula)))
        return;
    engine.StoreNumResult(descriptorInteger(base::TextView(entry.second)));
}

void evaluateOne(Engine& engine)
{
    if (!StatementOperands(engine).numbers(2, true))
        return;
    const int key = targetKey(engine, wholeInRange(engine.ArgValues[0], 10, 65500));
    const FormulaEntry& entry = engine.FormulaTable[wholeInRange(engine.ArgValues[1], 0, lastEntry)];
    // No installed procedure or an empty entry gives 0, so the statement still delivers a result.
    engine.StoreNumResult(key == 0 || entry.formula.empty() ? 0 : evaluateFor(engine, entry.formula, key));
}

void evaluateChain(Engine& engine)
{
    if (!StatementOperands(engine).numbers(3, true))
        return;
    const int given = wholeInRange(engine.ArgValues[0], 0, 65535);
    const int first = wholeInRange(engine.ArgValues[1], 0, lastEntry);
    const int last = wholeInRange(engine.ArgValues[2], 0, lastEntry);
    // A key of 0 stands for the running procedure.
    const int key = targetKey(engine, given == 0 ? engine.CurrentProcKey : given);
    // A chain needs at least two entries: first equal to last also gives 0.
    if (first >= last || key == 0) {
        engine.StoreNumResult(0);
        return;
    }
    const Address locals = engine.procedureAddress(key) + header::LocalsOffset;
    double value = 0;
    for (int m = first; m <= last; ++m) {
        const FormulaEntry& entry = engine.FormulaTable[m];
        // An empty entry breaks the chain off with the result 0, but what earlier entries put into
        // the locals stays there.
        if (entry.formula.empty()) {
            value = 0;
            break;
        }
        value = given == 0 ? engine.EvalFormula(entry.formula, 1) : evaluateFor(engine, entry.formula, key);
        // Result numbers count from 1 and locals from 0: r = 3 writes 16 bytes past the first
        // local, which is L2. With r = 0 the value goes to no local, though as the last one it is
        // still the statement's result.
        if (const int r = descriptorInteger(base::TextView(entry.second)); r >= 1 && r <= 10)
            engine.blocks().pokeDouble(locals + 8 * (r - 1), value);
    }
    engine.StoreNumResult(value);
}

void execFonction(Engine& engine)
{
    switch (engine.ReadOptionLetter()) {
    case 'A':
        define(engine);
        return;
    case 'B':
        readBack(engine);
        return;
    case 'C':
        engine.FormulaTable.fill(FormulaEntry {});
        return;
    case 'D':
        evaluateOne(engine);
        return;
    case 'E':
        evaluateChain(engine);
        return;
    default:
        return;
    }
}

}

void registerFormulaStatements(Engine& engine)
{
    engine.registerStatement(opcode::FONCTION, execFonction);
    Engine* owner = &engine;
    // The callback holds a bare pointer to the engine, so it must not run after the engine is
    // gone.
    engine.registerRunResource({ [owner] { owner->FormulaTable.fill(FormulaEntry {}); }, nullptr, nullptr });
}

}
