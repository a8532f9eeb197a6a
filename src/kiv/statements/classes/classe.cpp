// CLASSE: creates, fills, reads and deletes the classes of the run.

#include "kiv/statements/classes/class_table.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/shared/run_tables.h"

#include <memory>

namespace kiv {

namespace {

// Reads a text operand, trimmed and upper-cased. create stores names in that form, so exact
// comparisons elsewhere ignore the case the script wrote.
std::optional<base::Text> nameOperand(Engine& engine)
{
    StatementOperands in(engine);
    auto text = in.text();
    if (text)
        *text = base::upperCase(trimSpaces(*text));
    return text;
}

// A class name, then a member letter, both trimmed and upper case.
struct MemberName {
    base::Text name;
    base::Text letter;
};

std::optional<MemberName> memberNameOperands(Engine& engine)
{
    auto name = nameOperand(engine);
    if (!name)
        return std::nullopt;
    auto letter = nameOperand(engine);
    if (!letter)
        return std::nullopt;
    return MemberName { std::move(*name), std::move(*letter) };
}

bool used(const ClassSlot& slot) { return !slot[0].empty(); }

// The class and member entry of C, D, H and I; nothing when refused.
base::Text* memberEntry(ClassTable& table, const base::Text& name, const base::Text& letter)
{
    const auto member = memberNumber(letter);
    // An empty name must be refused first, because findClass would match it with a free slot and a
    // member would be written into a class that does not exist.
    if (name.empty() || !member)
        return nullptr;
    ClassSlot* slot = findClass(table, name);
    return slot ? &(*slot)[*member] : nullptr;
}

void create(Engine& engine, ClassTable& table)
{
    const auto name = nameOperand(engine);
    if (!name)
        return;
    bool done = false;
    // A new class needs a name, no class of that name and a free slot; if one is lacking, the
    // result is 0 and the table stays as it was.
    if (!name->empty() && std::none_of(table.begin(), table.end(), [&](const ClassSlot& s) { return used(s) && *name == s[0]; })) {
        const auto free = std::find_if(table.begin(), table.end(), [](const ClassSlot& s) { return !used(s); });
        if (free != table.end()) {
            *free = ClassSlot {};
            (*free)[0] = *name;
            done = true;
        }
    }
    engine.StoreNumResult(done ? 1 : 0);
}

// Writes the entry as letter, key and argument joined by bars, such as B|120|5, replacing an
// earlier definition with its parameters. The numbers are read before the lookup, so an unknown
// class still gets its result of 0 stored.
void defineMember(Engine& engine, ClassTable& table)
{
    const auto operands = memberNameOperands(engine);
    if (!operands)
        return;
    if (!StatementOperands(engine).numbers(2, true))
        return;
    const int key = wholeInRange(engine.ArgValues[0], 10, 640);
    const int argument = wholeInRange(engine.ArgValues[1], 1, 65535);
    base::Text* entry = memberEntry(table, operands->name, operands->letter);
    if (entry)
        *entry = operands->letter + "|" + base::TextView(std::to_string(key)) + "|" + base::TextView(std::to_string(argument));
    engine.StoreNumResult(entry ? 1 : 0);
}

// Appends a parameter kind to a member that is already defined: B|120|5 becomes B|120|5|0 for a
// number or B|120|5|1 for a text. takeParameters later reads the operands in the order in which
// they were added here.
void addParameter(Engine& engine, ClassTable& table)
{
    StatementOperands in(engine);
    const auto operands = memberNameOperands(engine);
    if (!operands)
        return;
    const auto kind = in.number();
    if (!kind)
        return;
    const auto member = memberNumber(operands->letter);
    bool done = false;
    if (!operands->name.empty() && member) {
        for (ClassSlot& slot : table) {
            if (operands->name == slot[0] && !slot[*member].empty()) {
                slot[*member] += wholeInRange(*kind, 0, 1) == 0 ? "|0" : "|1";
                done = true;
                break;
            }
        }
    }
    engine.StoreNumResult(done ? 1 : 0);
}

void readMember(Engine& engine, ClassTable& table)
{
    const auto operands = memberNameOperands(engine);
    if (!operands)
        return;
    const base::Text* entry = memberEntry(table, operands->name, operands->letter);
    // The target is read before a missing class or an invalid letter is reported. An undefined
    // member of an existing class is no error and yields an empty text.
    if (!StatementOperands(engine).textVariable())
        return;
    if (!entry) {
        engine.fail(error::BadArgument);
        return;
    }
    engine.StoreStrResult(*entry);
}

void setMember(Engine& engine, ClassTable& table)
{
    StatementOperands in(engine);
    const auto operands = memberNameOperands(engine);
    if (!operands)
        return;
    const auto value = in.text();
    if (!value)
        return;
    base::Text* entry = memberEntry(table, operands->name, operands->letter);
    // An empty entry means an undefined member, so an empty text is refused; other text replaces
    // the whole entry, parameters included.
    if (!entry || value->empty()) {
        engine.fail(error::BadArgument);
        return;
    }
    *entry = *value;
}

// Gives the letter of the first undefined member, or an empty text when the class is unknown or
// all 26 are defined.
void firstFreeMember(Engine& engine, ClassTable& table)
{
    StatementOperands in(engine);
    const auto name = nameOperand(engine);
    if (!name)
        return;
    std::string letter;
    if (const ClassSlot* slot = findClass(table, *name)) {
        for (int m = 1; m <= 26 && letter.empty(); ++m)
            if ((*slot)[m].empty())
                letter = static_cast<char>('@' + m);
    }
    in.storeTextResult(base::TextView(letter));
}

void execOption(Engine& engine, ClassTable& table, std::uint8_t letter)
{
    StatementOperands in(engine);
    switch (letter) {
    case 'A':
        table.fill(ClassSlot {});
        return;
    case 'B':
        create(engine, table);
        return;
    case 'C':
        defineMember(engine, table);
        return;
    case 'D':
        addParameter(engine, table);
        return;
    case 'E': {
        // The search below tests used() so that an empty name does not match a free slot.
        const auto name = nameOperand(engine);
        if (name)
            engine.StoreNumResult(std::any_of(table.begin(), table.end(), [&](const ClassSlot& s) { return used(s) && *name == s[0]; }) ? 1 : 0);
        return;
    }
    case 'F': {
        const auto name = nameOperand(engine);
        if (!name)
            return;
        const ClassSlot* slot = findClass(table, *name);
        // Entry 0 holds the name and is left out of the count.
        engine.StoreNumResult(slot ? static_cast<double>(std::count_if(slot->begin() + 1, slot->end(), [](const base::Text& e) { return !e.empty(); })) : 0);
        return;
    }
    case 'G':
        firstFreeMember(engine, table);
        return;
    case 'H':
        readMember(engine, table);
        return;
    case 'I':
        setMember(engine, table);
        return;
    case 'J': {
        const auto wanted = in.name();
        if (!wanted)
            return;
        // The operand comes from name() here, not nameOperand, and is compared with the slot's
        // name in lower case.
        const auto slot = std::find_if(table.begin(), table.end(), [&](const ClassSlot& s) { return *wanted == base::lowerCase(s[0]); });
        if (slot != table.end())
            *slot = ClassSlot {};
        engine.StoreNumResult(slot != table.end() ? 1 : 0);
        return;
    }
    case 'K':
        engine.StoreNumResult(std::any_of(table.begin(), table.end(), [](const ClassSlot& s) { return !used(s); }) ? 1 : 0);
        return;
    default:
        return;
    }
}

}

std::optional<int> memberNumber(const base::Text& letter)
{
    // Trims and upper-cases here because execProcedure passes the letter as read.
    const base::Text upper = base::upperCase(trimSpaces(letter));
    if (upper.size() != 1 || upper[0] < 'A' || upper[0] > 'Z')
        return std::nullopt;
    // '@' comes just before 'A' in the character set, so A gives 1, C gives 3 and Z gives 26;
    // entry 0 stays reserved for the name.
    return upper[0] - '@';
}

// The pointer leads into the table itself: writes through it change the class, and options A and J
// empty what it points to.
ClassSlot* findClass(ClassTable& table, const base::Text& name)
{
    for (ClassSlot& slot : table)
        if (name == slot[0])
            return &slot;
    return nullptr;
}

void execClasse(Engine& engine, ClassTable& table)
{
    execOption(engine, table, engine.ReadOptionLetter());
}

void registerClassStatements(Engine& engine)
{
    // CLASSE and PROCEDURE share this one table, so a class created by the first can be called by
    // the second; the run resource empties it.
    auto table = makeRunTable<ClassTable>();
    engine.registerStatement(opcode::CLASSE, [table](Engine& e) { execClasse(e, table->get()); });
    engine.registerStatement(opcode::PROCEDURE, [table](Engine& e) { execProcedure(e, table->get()); });
    engine.registerRunResource({ [table] { emptyTexts(*table); }, nullptr, nullptr });
}

}
