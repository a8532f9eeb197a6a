// CONDITION A to J: the condition sets of the running procedure.

#include "kiv/statements/conditions/condition_statement.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/descriptor.h"
#include "kiv/statements/shared/local_clauses.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/shared/run_tables.h"

#include <algorithm>
#include <memory>

namespace kiv {

namespace {

// Sets are numbered 0 to 32, the 33 texts each procedure has in ConditionSets.
constexpr int lastSet = 32;

// Key 120 gives row 12; the clamp keeps any key inside the 65 rows.
int slotOf(const Engine& engine) { return std::clamp(engine.CurrentProcKey / 10, 0, 64); }

// A set is kept as text and split at each test. Fewer than six fields cannot make a clause, so
// such a set does not hold.
bool setHolds(Engine& engine, const base::Text& set)
{
    base::Text text = set;
    const std::vector<base::Text> fields = SplitDescriptor(text);
    return fields.size() > 5 && clausesHold(engine, fields, 0, engine.CurrentProcKey);
}

}

// Works on the row of the running procedure, so two procedures can use the same set number without
// meeting. Only A, with a number other than 1, reaches the other rows.
void execConditionSets(Engine& engine, ConditionSets& sets, std::uint8_t letter)
{
    StatementOperands in(engine);
    auto& own = sets[slotOf(engine)];
    if (letter >= 'C' && letter <= 'F') {
        const auto clause = readClause(engine, letter - 'C');
        if (!clause)
            return;
        base::Text& set = own[wholeInRange(clause->table, 0, lastSet)];
        // Clauses are joined by "|" and the first gets none in front: adding x, then y, gives
        // "x|y".
        if (!set.empty())
            set += '|';
        set += clause->clause;
        return;
    }
    if (letter == 'H') {
        if (!in.numbers(2, true))
            return;
        const int first = wholeInRange(engine.ArgValues[0], 0, lastSet);
        // With first as its lower limit, last can never come before it.
        const int last = wholeInRange(engine.ArgValues[1], first, lastSet);
        int found = -1;
        // An empty first set ends the search at once, while empty sets after it are skipped. The
        // lowest set that holds is taken.
        if (!own[first].empty())
            for (int s = first; s <= last && found < 0; ++s)
                if (!own[s].empty() && setHolds(engine, own[s]))
                    found = s;
        engine.StoreNumResult(found >= 0 ? 1 : 0);
        // The second result is the set's number. It is 0 both for set 0 and for none, so the first
        // result must be read with it.
        if (engine.ScriptError == 0)
            engine.StoreNumResult(found >= 0 ? found : 0);
        return;
    }
    const auto number = in.number();
    if (!number)
        return;
    switch (letter) {
    case 'A':
        if (wholeInRange(*number, 0, 1) == 1)
            own = {};
        else
            sets = ConditionSets {};
        return;
    case 'B':
        own[wholeInRange(*number, 0, lastSet)].clear();
        return;
    case 'G': {
        const base::Text& set = own[wholeInRange(*number, 0, lastSet)];
        engine.StoreNumResult(!set.empty() && setHolds(engine, set) ? 1 : 0);
        return;
    }
    case 'I':
        if (const auto variable = in.textVariable())
            engine.storeText(variable->slot, own[wholeInRange(*number, 0, lastSet)]);
        return;
    case 'J':
        if (const auto text = in.text())
            own[wholeInRange(*number, 0, lastSet)] = trimSpaces(*text);
        return;
    default:
        return;
    }
}

void registerConditionStatements(Engine& engine)
{
    auto sets = makeRunTable<ConditionSets>();
    engine.registerStatement(opcode::CONDITION, [sets](Engine& e) {
        e.FixArgsFlag = 1;
        const std::uint8_t letter = e.ReadOptionLetter();
        if (letter >= 'A' && letter <= 'J')
            execConditionSets(e, sets->get(), letter);
        else if (letter >= 'K' && letter <= 'T')
            inlineCondition(e, letter);
    });
    engine.registerRunResource({ [sets] { emptyTexts(*sets); }, nullptr, nullptr });
}

}
