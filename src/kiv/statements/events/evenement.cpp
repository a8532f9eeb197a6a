/*
 * Keeps event rules as texts in a table and runs the first one whose conditions hold. A rule reads
 * "procedure|argument|state|clause|clause", with state 0 for active. Option B starts a rule, C to
 * F append clauses, G and H test, M sets the state, and the remaining options clear, read or
 * replace rules. The procedure now running selects the column, so a program works on the rules of
 * its own procedure.
 */
#include "kiv/statements/events/evenement.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/shared/descriptor.h"
#include "kiv/statements/shared/local_clauses.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/shared/run_tables.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace kiv {

namespace {
// Rules are numbered 0 to 32, hence the + 1 in the table's size; columns run from 0 to 64.
constexpr int lastRule = 32;

using EventTable = std::array<std::array<base::Text, lastRule + 1>, 65>;

// Ten consecutive keys share a column: keys 50 to 59 all give 5. Going back, c * 10 gives the
// first key of the group, here 50.
int column(const Engine& engine) { return engine.CurrentProcKey / 10; }

base::Text& rule(Engine& engine, EventTable& table, double r)
{
    return table[std::clamp(column(engine), 0, 64)][wholeInRange(r, 0, lastRule)];
}

// Whether an active rule's conditions hold for the procedure of column c.
bool holds(Engine& engine, base::Text descriptor, int c)
{
    // Clauses start at field 3, so a rule fresh from option B, such as "12|3|0", has only three
    // fields and does not hold until a clause is added.
    const std::vector<base::Text> fields = SplitDescriptor(descriptor);
    if (fields.size() < 4 || fields[2] != "0")
        return false;
    return clausesHold(engine, fields, 3, c * 10);
}

void callRule(Engine& engine, base::Text descriptor)
{
    const std::vector<base::Text> fields = SplitDescriptor(descriptor);
    callProcedure(engine, descriptorInteger(fields[0]), descriptorInteger(fields[1]));
}

void appendCondition(Engine& engine, EventTable& table, int kind)
{
    const auto clause = readClause(engine, kind);
    if (!clause)
        return;
    // An empty rule stays empty, so option B must come before the conditions. Each clause goes at
    // the end, after a bar.
    base::Text& r = rule(engine, table, clause->table);
    if (!r.empty())
        r += "|" + clause->clause;
}

void testRules(Engine& engine, EventTable& table, int first, int last)
{
    const int c = std::clamp(column(engine), 0, 64);
    // An empty first rule ends the whole test with 0, even when later rules of the range are
    // filled. Empty rules after the first are merely skipped.
    if (table[c][first].empty() || engine.procedureAddress(c * 10) == 0) {
        engine.StoreNumResult(0);
        return;
    }
    for (int r = first; r <= last; ++r) {
        if (!table[c][r].empty() && holds(engine, table[c][r], c)) {
            // The result is stored before the rule's procedure is called, and an error while
            // storing prevents the call. Later rules are not tried once one holds.
            engine.StoreNumResult(1);
            if (engine.ScriptError == 0)
                callRule(engine, table[c][r]);
            return;
        }
    }
    engine.StoreNumResult(0);
}

void setState(Engine& engine, base::Text& r, int state)
{
    base::Text descriptor = r;
    const std::vector<base::Text> fields = SplitDescriptor(descriptor);
    if (r.empty() || fields.size() < 4) {
        engine.StoreNumResult(0);
        return;
    }
    // The prefix serves to measure where the clauses begin. For "12|3|0|x" it is "12|3|0", six
    // characters, so the rest is "|x" and state 1 gives "12|3|1|x".
    const std::string prefix = std::to_string(descriptorInteger(fields[0])) + "|" + std::to_string(descriptorInteger(fields[1]))
        + "|" + std::to_string(descriptorInteger(fields[2]));
    const base::Text rest = r.size() > prefix.size() ? r.substr(prefix.size()) : base::Text();
    const base::Text updated = base::Text(std::to_string(descriptorInteger(fields[0])) + "|" + std::to_string(descriptorInteger(fields[1])) + "|"
                                   + std::to_string(state))
        + rest;
    r = trimRightSpaces(updated);
    engine.StoreNumResult(1);
}

void execEvenement(Engine& engine, EventTable& table)
{
    StatementOperands in(engine);
    const std::uint8_t letter = engine.ReadOptionLetter();
    if (letter == 'A') {
        const auto mode = in.number();
        if (!mode)
            return;
        // Mode 0 clears the rules of all columns, mode 1 those of the current column only.
        if (wholeInRange(*mode, 0, 1) == 0)
            table = EventTable {};
        else
            table[std::clamp(column(engine), 0, 64)] = {};
        return;
    }
    if (letter == 'B') {
        if (in.numbers(3, true))
            rule(engine, table, engine.ArgValues[0]) = base::Text(std::to_string(wholeInRange(engine.ArgValues[1], 0, 640)) + "|"
                + std::to_string(wholeInRange(engine.ArgValues[2], 0, 65535)) + "|0");
        return;
    }
    if (letter >= 'C' && letter <= 'F') {
        appendCondition(engine, table, letter - 'C');
        return;
    }
    if (letter == 'H') {
        if (!in.numbers(2, true))
            return;
        const int first = wholeInRange(engine.ArgValues[0], 0, lastRule);
        // The first number is also the lower bound of the second, so the range holds at least one
        // rule.
        testRules(engine, table, first, wholeInRange(engine.ArgValues[1], first, lastRule));
        return;
    }
    if (letter == 'M') {
        if (in.numbers(2, true))
            setState(engine, rule(engine, table, engine.ArgValues[0]), wholeInRange(engine.ArgValues[1], 0, 1));
        return;
    }
    if (letter < 'G' || letter > 'L')
        return;
    const auto number = in.number();
    if (!number)
        return;
    const int r = wholeInRange(*number, 0, lastRule);
    base::Text& descriptor = rule(engine, table, r);
    base::Text copy = descriptor;
    const std::vector<base::Text> fields = SplitDescriptor(copy);
    switch (letter) {
    case 'G':
        testRules(engine, table, r, r);
        return;
    case 'I':
        // Two results are stored, procedure then argument; the second is left out when storing the
        // first raised an error.
        engine.StoreNumResult(fields.size() >= 3 ? descriptorInteger(fields[0]) : 0);
        if (engine.ScriptError == 0)
            engine.StoreNumResult(fields.size() >= 3 ? descriptorInteger(fields[1]) : 0);
        return;
    case 'J':
        in.storeTextResult(descriptor);
        return;
    case 'K':
        if (const auto text = in.text())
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
    auto table = makeRunTable<EventTable>();
    // The handler and the reset callback capture the same table, so the reset empties the rules
    // the statement works on.
    engine.registerStatement(opcode::EVENEMENT, [table](Engine& e) { execEvenement(e, table->get()); });
    engine.registerRunResource({ [table] { emptyTexts(*table); }, nullptr, nullptr });
}

}
