/*
 * Reads, writes, clears, saves and copies the ten numeric and ten text locals of a procedure
 * chosen by its key. An option letter picks one of four handlers: three find the procedure through
 * keyAndNumbers, while copyLocals looks up two procedures itself. Numeric locals are doubles in
 * the memory blocks behind the procedure's header and text locals are the engine's string slots,
 * so the work splits into a numeric and a text branch. Options E to H share one save area, which
 * keeps its values between statements until the run resource empties it.
 */
#include "kiv/statements/locals/local.h"

#include "base/memory_budget.h"
#include "base/opcodes.h"
#include "base/text_cost.h"
#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/shared/run_tables.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace kiv {

namespace {
constexpr int locals = 10;

// Both arrays are flat, ten entries for one block after ten for the previous one, indexed by
// Procedure::save plus the local's number. The share must equal the summed heap cost of the texts,
// so they change only through keep, drop and the reset at registration.
struct SaveArea {
    std::array<double, ProcedureCount * locals> numbers {};
    std::array<std::string, ProcedureCount * locals> texts;
    // The saved texts count in the texts' budget.
    base::BudgetShare share { base::MemoryFamily::Texts };

    // Saves text under index; past the texts' budget the run stops with a capacity error.
    void keep(Engine& engine, int index, base::TextView text)
    {
        std::string& kept = texts[static_cast<std::size_t>(index)];
        const std::size_t cost = base::textHeapCost(text.size());
        // The old text's cost is passed along because the new text replaces it. On failure the
        // earlier saved text and the share stay as they were.
        if (!engine.textFits(cost, base::textHeapCost(kept))) {
            engine.fail(error::Capacity);
            return;
        }
        // The old cost is taken from kept, so this has to run before keepText overwrites it.
        share.track(share.size() - base::textHeapCost(kept) + cost);
        base::keepText(kept, text);
    }
    void drop(int index)
    {
        std::string& kept = texts[static_cast<std::size_t>(index)];
        // Give back the cost while the text still has its old size; after keepText it could no
        // longer be measured.
        share.track(share.size() - base::textHeapCost(kept));
        base::keepText(kept, {});
    }
};

// The procedure of a key's block: its header, and its first text-local slot.
struct Procedure {
    Address numbers = 0; // local 0
    int texts = 0;       // slot of V0$
    int save = 0;        // index of local 0 in the save area
};

// Splits a key into its block and derives the three places where its locals live. Key 25 is in
// block 2, so its texts start at the slot of key 20 and its saved values at index 10. Blocks count
// from 1, hence the minus one. An address of 0 means there is no such procedure.
std::optional<Procedure> procedureOf(Engine& engine, int key)
{
    const Address header = engine.procedureAddress(key);
    if (header == 0)
        return std::nullopt;
    const int block = key / 10;
    return Procedure { header + header::LocalsOffset, string_slots::textLocal(block * 10, 0), (block - 1) * locals };
}

// Reads the key and the numbers after it, clamped, and finds the procedure (error 5).
std::optional<Procedure> keyAndNumbers(Engine& engine, int count, int keyHigh)
{
    if (!StatementOperands(engine).numbers(count, true))
        return std::nullopt;
    // The lower limit of 10 keeps the block at 1 or more, so the save index cannot turn negative.
    // Callers that use the save area pass 640 as the upper limit, which ends at index 639.
    const auto procedure = procedureOf(engine, wholeInRange(engine.ArgValues[0], 10, keyHigh));
    if (!procedure)
        engine.fail(error::MissingProcedure);
    return procedure;
}

// Options A and B read a numeric or text local, C and D write one. The save area is not touched,
// which is why keys up to 32767 are accepted here. The value or the receiving variable is read
// after the key and the local's number, in operand order.
void singleLocal(Engine& engine, std::uint8_t letter)
{
    StatementOperands in(engine);
    const auto procedure = keyAndNumbers(engine, 2, 32767);
    if (!procedure)
        return;
    MemoryBlocks& blocks = engine.blocks();
    const int n = wholeInRange(engine.ArgValues[1], 0, 9);
    // A numeric local takes 8 bytes, so local 3 lies 24 bytes after local 0.
    const Address number = procedure->numbers + 8 * n;
    const int slot = procedure->texts + n;
    switch (letter) {
    case 'A':
        engine.StoreNumResult(blocks.peekDouble(number));
        return;
    case 'B':
        if (const auto variable = in.textVariable())
            engine.storeText(variable->slot, base::TextView(engine.StringSlots[slot]));
        return;
    case 'C':
        if (const auto value = in.number())
            blocks.pokeDouble(number, *value);
        return;
    default:
        if (const auto text = in.text())
            engine.storeText(slot, *text);
        return;
    }
}

void allLocals(Engine& engine, SaveArea& save, bool texts)
{
    const auto procedure = keyAndNumbers(engine, 2, 640);
    if (!procedure)
        return;
    // Mode 0 clears the live locals, 1 clears the saved copies, 2 saves the live ones and 3
    // restores them. Restoring leaves the saved copies in place, so they can be restored again.
    const int mode = wholeInRange(engine.ArgValues[1], 0, 3);
    MemoryBlocks& blocks = engine.blocks();
    for (int n = 0; n < locals; ++n) {
        const Address number = procedure->numbers + 8 * n;
        base::Text& text = engine.StringSlots[procedure->texts + n];
        const int index = procedure->save + n;
        switch (mode) {
        case 0:
            if (texts)
                text.clear();
            else
                blocks.pokeDouble(number, 0);
            break;
        case 1:
            if (texts)
                save.drop(index);
            else
                save.numbers[index] = 0;
            break;
        case 2:
            if (texts)
                save.keep(engine, index, text);
            else
                save.numbers[index] = blocks.peekDouble(number);
            break;
        default:
            if (texts)
                engine.storeText(procedure->texts + n, base::TextView(save.texts[index]));
            else
                blocks.pokeDouble(number, save.numbers[index]);
            break;
        }
        // Saving or storing a text can fail halfway. The loop stops at the first error, and the
        // locals handled before it keep their new state.
        if (engine.ScriptError != 0)
            return;
    }
}

void oneSaved(Engine& engine, SaveArea& save, bool texts)
{
    const auto procedure = keyAndNumbers(engine, 3, 640);
    if (!procedure)
        return;
    const int n = wholeInRange(engine.ArgValues[1], 0, 9);
    // Modes 0 and 1 clear and save the copy in both forms. Restoring is mode 2 for numbers but 3
    // for texts, so the upper limit depends on the form; text mode 2 changes nothing.
    const int mode = wholeInRange(engine.ArgValues[2], 0, texts ? 3 : 2);
    const int index = procedure->save + n;
    if (texts) {
        if (mode == 0)
            save.drop(index);
        else if (mode == 1)
            save.keep(engine, index, engine.StringSlots[procedure->texts + n]);
        else if (mode == 3)
            engine.storeText(procedure->texts + n, base::TextView(save.texts[index]));
        return;
    }
    const Address number = procedure->numbers + 8 * n;
    if (mode == 0)
        save.numbers[index] = 0;
    else if (mode == 1)
        save.numbers[index] = engine.blocks().peekDouble(number);
    else
        engine.blocks().pokeDouble(number, save.numbers[index]);
}

// Copies a range of locals straight between the running procedure and another one, without the
// save area. Direction 0 writes to the other procedure and 1 to the running one. A range that ends
// before it starts, or a procedure that is not found, ends the statement without an error.
void copyLocals(Engine& engine)
{
    if (!StatementOperands(engine).numbers(5, true))
        return;
    const int direction = wholeInRange(engine.ArgValues[0], 0, 1);
    const int what = wholeInRange(engine.ArgValues[1], 0, 2);
    const int key = wholeInRange(engine.ArgValues[2], 10, 640);
    const int from = wholeInRange(engine.ArgValues[3], 0, 9);
    const int to = wholeInRange(engine.ArgValues[4], 0, 9);
    if (to < from)
        return;
    const Address otherHeader = engine.procedureAddress(static_cast<int>(roundHalfEven(key / 10.0)) * 10);
    const Address ownHeader = engine.procedureAddress(engine.CurrentProcKey);
    if (otherHeader == 0 || ownHeader == 0)
        return;
    MemoryBlocks& blocks = engine.blocks();
    for (int n = from; n <= to; ++n) {
        // The value of what names the only kind to copy: 1 is numbers, 2 is texts and 0 is both.
        if (what != 1) {
            const int own = string_slots::textLocal(engine.CurrentProcKey, n);
            const int other = string_slots::textLocal(key / 10 * 10, n);
            if (direction == 0)
                engine.storeText(other, base::TextView(engine.StringSlots[static_cast<std::size_t>(own)]));
            else
                engine.storeText(own, base::TextView(engine.StringSlots[static_cast<std::size_t>(other)]));
        }
        if (what != 2) {
            const Address own = ownHeader + header::LocalsOffset + 8 * n;
            const Address other = otherHeader + header::LocalsOffset + 8 * n;
            if (direction == 0)
                blocks.pokeDouble(other, blocks.peekDouble(own));
            else
                blocks.pokeDouble(own, blocks.peekDouble(other));
        }
    }
}

void execLocal(Engine& engine, SaveArea& save)
{
    switch (const std::uint8_t letter = engine.ReadOptionLetter()) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
        singleLocal(engine, letter);
        return;
    case 'E':
    case 'F':
        allLocals(engine, save, letter == 'F');
        return;
    case 'G':
    case 'H':
        oneSaved(engine, save, letter == 'H');
        return;
    case 'I':
        copyLocals(engine);
        return;
    default:
        return;
    }
}

}

void registerLocalStatements(Engine& engine)
{
    // The statement and the reset below capture the same table, so the reset empties what the
    // statement filled.
    auto save = makeRunTable<SaveArea>();
    engine.registerStatement(opcode::LOCAL, [save](Engine& e) { execLocal(e, save->get()); });
    engine.registerRunResource({ [save] {
        // A null pointer means no save area was made, so there is nothing to empty.
        if (SaveArea* area = save->made()) {
            area->numbers.fill(0);
            emptyTexts(area->texts);
            area->share.track(0);
        }
    }, nullptr, nullptr });
}

}
