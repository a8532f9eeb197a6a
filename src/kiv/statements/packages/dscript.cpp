// DSCRIPT: the raw text block compiled below the statement, filled with the
// running procedure's locals, written as a page file or handed back.

#include "kiv/statements/packages/package_statements.h"
#include "kiv/statements/packages/script_pages.h"

#include "base/number_text.h"
#include "kiv/engine/bytecode.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/text.h"

namespace kiv {

namespace {

// The statement's bytes end at its option letter plus the length before it.
Address statementEnd(Engine& engine, Address optionLetter)
{
    const std::int16_t length = engine.blocks().peekInt16(optionLetter - 2);
    return optionLetter + std::max<std::int16_t>(length, 1);
}

// The raw text after the last operand: a zero byte, the text, a zero byte,
// all inside the statement; nothing is read past its end.
base::Text rawText(Engine& engine, Address end)
{
    auto& blocks = engine.blocks();
    Address at = engine.ProgramCounter;
    base::Text text;
    if (at < end && blocks.peekByte(at) == 0) {
        for (++at; at < end && blocks.peekByte(at) != 0; ++at)
            text += static_cast<char>(blocks.peekByte(at));
    }
    return base::trimBlanks(text);
}

// The markers [Vi] and [Vi$] (and [vi], [vi$]) replaced by the running
// procedure's locals; nothing when no procedure is running.
std::optional<base::Text> filledIn(Engine& engine, base::Text text)
{
    auto& blocks = engine.blocks();
    const int key = engine.CurrentProcKey;
    const int entry = procedureEntryOfKey(key);
    if (entry < 0 || blocks.peekInt16(procedureEntryAddr(entry)) == 0)
        return std::nullopt;
    const Address headerAddress = blocks.peekInt32(procedureEntryAddr(entry) + ProcedureEntryAddressOffset);
    for (int i = 0; i < 10; ++i) {
        const std::string number = engine.numberText(blocks.peekDouble(headerAddress + header::LocalsOffset + 8 * i));
        const base::Text& local = engine.StringSlots[static_cast<std::size_t>(string_slots::textLocal(key, i))];
        const base::Text digit(std::to_string(i));
        for (const char* open : { "[V", "[v" }) {
            text = replaceAll(text, open + digit + "]", base::TextView(number));
            text = replaceAll(text, open + digit + "$]", local);
        }
    }
    return text;
}

} // namespace

void execDscript(Engine& engine, PackagesState& state)
{
    StatementOperands in(engine);
    const Address optionLetter = engine.ProgramCounter;
    const char option = in.option();
    if (option == 'A' && refusedInRestrictedMode(engine))
        return;
    if (option != 'A' && option != 'B')
        return;
    const Address end = statementEnd(engine, optionLetter);
    const auto kind = option == 'A' ? in.whole(0, 2) : std::optional<std::int64_t>(0);
    const auto page = option == 'A' ? in.whole(0, 255) : std::optional<std::int64_t>(0);
    const auto fill = in.whole(0, 1);
    if (!page || !fill)
        return;
    // The target is stepped over here and read again once the text is ready.
    const Address target = engine.ProgramCounter;
    if (!(option == 'A' ? in.number().has_value() : in.text().has_value()))
        return;
    const base::Text raw = rawText(engine, end);
    engine.ProgramCounter = target;

    if (option == 'B') {
        const auto variable = in.textVariable();
        if (variable) {
            const auto text = *fill == 1 ? filledIn(engine, raw) : std::optional<base::Text>(raw);
            in.storeText(*variable, text.value_or(base::Text()));
        }
        if (!in.failed() || engine.ScriptError == error::BadArgument)
            engine.ProgramCounter = end;
        return;
    }

    bool written = false;
    if (const auto path = pagePath(engine, state, static_cast<int>(*kind), static_cast<int>(*page))) {
        makePageFolders(engine);
        if (const auto text = *fill == 1 ? filledIn(engine, raw) : std::optional<base::Text>(raw)) {
            writePage(engine, *path, *text);
            written = static_cast<bool>(openPage(engine, *path));
        } else {
            scriptRoot(engine).removeFileOnDisk(*path);
        }
    }
    if (in.storeNumber(written ? 1 : 0))
        engine.ProgramCounter = end;
}

} // namespace kiv
