/*
 * Runs the CODE statement, through which a program compiles, replaces, lists, saves and drops
 * procedures while it runs. execCode answers the letters that only report (N, O, T, U) itself and
 * sends the others to restricted, after the restricted mode check. Keys are ten times a
 * procedure's number, and those above programTop belong to run-time code, the only code these
 * letters list or change. Source travels with keyword names inside the program and with keyword
 * numbers in files, so readBlock and writeBlock convert on the way. The 64 block texts sit in a
 * CodeState shared by all calls.
 */
#include "kiv/statements/code/code_statement.h"

#include "base/compression.h"
#include "base/keyword_table.h"
#include "base/number_text.h"
#include "base/opcodes.h"
#include "base/text.h"
#include "kiv/compiler/compiler.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/lister.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"

#include <cmath>
#include <memory>
#include <utility>

namespace kiv {

namespace {

// Rounds a key down to its procedure: 127 gives 120.
int keyOf(double value) { return wholeInRange(value, -32768, 32767) / 10 * 10; }

// The highest key of the program itself: 12 procedures give 120.
int programTop(const Engine& engine) { return engine.ProgramProcedureCount * 10; }

// The keyword names of the system: the sources a program compiles use the
// names its editor uses.
const base::KeywordTable& keywordsOf(const Engine& engine)
{
    return engine.host() ? engine.host()->keywordTable() : builtInKeywords();
}

// With 12 program procedures and 15 compiled in all, the keys 130 to 150 pass.
bool isRuntimeKey(Engine& engine, int key)
{
    return key > programTop(engine) && key <= engine.memory().CompiledProcedureCount * 10;
}

bool programCodeRunning(const Engine& engine) { return engine.CurrentProcKey <= programTop(engine); }

// Tells whether an open loop or a pending call belongs to run-time code. Such an entry leads back
// into that code later, so replacing or dropping it now would leave the loop or the return
// pointing at code that is gone.
bool runtimeCodeActive(const Engine& engine)
{
    // Entries count from 1, and the size test keeps a depth beyond the stack from reading outside
    // it.
    for (int i = 1; i <= engine.LoopDepth && i < static_cast<int>(engine.LoopStack.size()); ++i)
        if (engine.LoopStack[i].OwnerKey > programTop(engine))
            return true;
    for (int i = 1; i <= engine.CallDepth && i < static_cast<int>(engine.CallStack.size()); ++i)
        if (engine.CallStack[i].CallerKey > programTop(engine))
            return true;
    return false;
}

// Only program code may replace a run-time procedure, and only while no run-time code waits on the
// stacks. Letter F gives this answer to the program; E and K test it before they compile.
bool mayReplace(Engine& engine, int key)
{
    return isRuntimeKey(engine, key) && programCodeRunning(engine) && !runtimeCodeActive(engine);
}

// The name of a file as the program gives it, trimmed; nothing when empty.
std::optional<base::Text> fileNameOf(const base::Text& name)
{
    base::Text trimmed = trimSpaces(name);
    if (trimmed.empty())
        return std::nullopt;
    return trimmed;
}

// Compiles source as a new procedure (key 0) or in place of key; the key
// installed, or 0 when the source does not compile or nothing was installed.
int compile(Engine& engine, base::TextView source, int key)
{
    const Address pc = engine.ProgramCounter;
    EngineMemory& memory = engine.memory();
    Compiler compiler(memory, keywordsOf(engine));
    const CompileResult result = compiler.compileProcedure(source, key, key == 0 ? memory.CompiledProcedureCount : 0);
    // Puts the counter back where the operands ended, so that the running CODE statement goes on
    // from there whatever the compile did to it.
    engine.ProgramCounter = pc;
    if (!result.ok() || !result.installed)
        return 0;
    // The count is read again after the compile: when it has gone from 12 to 13, the new key is
    // 130.
    return key == 0 ? memory.CompiledProcedureCount * 10 : key;
}

// The listing of a run-time procedure (keyword names, CR LF after every line);
// nothing when the key is refused or the listing fails or is empty.
std::optional<std::string> listing(Engine& engine, int key)
{
    // Run-time code cannot list itself or its neighbours: the caller must be program code.
    if (!isRuntimeKey(engine, key) || !programCodeRunning(engine))
        return std::nullopt;
    const Address pc = engine.ProgramCounter;
    const ListResult listed = listProcedure(engine.memory(), keywordsOf(engine), key);
    engine.ProgramCounter = pc;
    if (listed.error != 0 || !listed.complete || listed.text.empty())
        return std::nullopt;
    return listed.text;
}

// Gives nothing for an empty name, a file that cannot be read or bytes that hold no block. The
// keyword numbers become the names of keywordsOf, the same table compile uses, so the text can be
// compiled as it is.
std::optional<std::string> readBlock(Engine& engine, const base::Text& name)
{
    const auto file = fileNameOf(name);
    std::string bytes;
    if (!file || !readScriptFile(engine, *file, bytes))
        return std::nullopt;
    auto text = blockFileText(bytes);
    if (text)
        keywordNumbersToNames(*text, keywordsOf(engine));
    return text;
}

// Takes text by value because the keywords are numbered in place; the caller's text keeps its
// names.
bool writeBlock(const Engine& engine, const base::Text& name, std::string text)
{
    const auto file = fileNameOf(name);
    if (!file)
        return false;
    keywordNamesToNumbers(text, keywordsOf(engine));
    return writeScriptFile(engine, *file, blockFileBytes(text));
}

// Writes block texts 1 to count as one compressed program file. Every block is gathered before the
// file is touched, so an empty one among them fails the call with nothing written. count must stay
// within 64, the last slot of blockTexts.
bool writeProgram(const Engine& engine, CodeState& state, const base::Text& name, int count)
{
    base::Text path = trimSpaces(name);
    if (path.empty())
        return false;
    // The ending is compared in lower case: "jeu" becomes "jeu.bin", while "JEU.BIN" stays.
    if (path.size() < 4 || base::lowerCase(path.substr(path.size() - 4)) != ".bin")
        path += ".bin";
    std::vector<std::string> blocks;
    for (int n = 1; n <= count; ++n) {
        base::Text& slot = state.blockTexts[n];
        // The trimmed text goes back into the slot, so a later R reads it trimmed; the numbering
        // works on a copy.
        slot = trimSpaces(slot);
        if (slot.empty())
            return false;
        std::string text = slot.bytes(); // numbered below, as the program file holds it
        keywordNamesToNumbers(text, keywordsOf(engine));
        blocks.push_back(text);
    }
    return writeScriptFile(engine, path, base::compressBytes(formatProgramText(blocks)));
}

// Erases all run-time code and returns the counts to those of the program. False means refused,
// with no result stored; true means the result was dealt with here, even if storing it failed.
bool dropRuntimeCode(Engine& engine)
{
    EngineMemory& memory = engine.memory();
    if (!programCodeRunning(engine) || memory.CodeAreaUsedEnd == engine.ProgramCodeTop || runtimeCodeActive(engine))
        return false;
    // The result comes before the erasing: when it cannot be stored, the run-time code is still
    // whole.
    engine.StoreNumResult(1);
    if (engine.ScriptError != 0)
        return true;
    MemoryBlocks& blocks = engine.blocks();
    // Clears up to CodeAreaLimit, not just to the used end, so nothing of the old code stays
    // behind.
    blocks.zeroBlock(engine.ProgramCodeTop, memory.CodeAreaLimit - engine.ProgramCodeTop);
    memory.CodeAreaUsedEnd = engine.ProgramCodeTop;
    memory.CompiledProcedureCount = engine.ProgramProcedureCount;
    memory.LastProcedureKey = static_cast<std::int16_t>(memory.CompiledProcedureCount * 10);
    // The table keeps its first ProgramProcedureCount entries; the rest, up to ProcedureTableUsed,
    // is zeroed.
    const int programEntries = engine.ProgramProcedureCount * ProcedureEntrySize;
    blocks.zeroBlock(ProcTableAddr + programEntries, ProcedureTableUsed - programEntries);
    return true;
}

// A number operand, then a text operand; nothing after an operand error.
std::optional<std::pair<double, base::Text>> numberAndText(Engine& engine)
{
    StatementOperands in(engine);
    const auto number = in.number();
    if (!number)
        return std::nullopt;
    auto text = in.text();
    if (!text)
        return std::nullopt;
    return std::pair { *number, std::move(*text) };
}

// A number operand, then a text variable operand; nothing after an operand error.
std::optional<std::pair<double, TextTarget>> numberAndVariable(Engine& engine)
{
    StatementOperands in(engine);
    const auto number = in.number();
    if (!number)
        return std::nullopt;
    const auto variable = in.textVariable();
    if (!variable)
        return std::nullopt;
    return std::pair { *number, *variable };
}

// A path operand, then a text variable operand; nothing after an operand error.
std::optional<std::pair<base::Text, TextTarget>> pathAndVariable(Engine& engine)
{
    StatementOperands in(engine);
    auto path = in.text();
    if (!path)
        return std::nullopt;
    const auto variable = in.textVariable();
    if (!variable)
        return std::nullopt;
    return std::pair { std::move(*path), *variable };
}

void result(Engine& engine, double value) { engine.StoreNumResult(value); }

// Runs the letters execCode did not answer. Each reads all its operands before it acts and returns
// without a result when one fails. P, Q and R store no number; for the others 0 stands for refused
// or failed, apart from A, which reports figures.
void restricted(Engine& engine, CodeState& state, std::uint8_t letter)
{
    StatementOperands in(engine);
    EngineMemory& memory = engine.memory();
    switch (letter) {
    case 'A':
        engine.StoreNumResult(memory.CompiledProcedureCount);
        if (engine.ScriptError == 0)
            result(engine, CodeAreaSize - (memory.CodeAreaLimit - memory.CodeAreaUsedEnd));
        return;
    case 'B': {
        const auto key = in.number();
        if (!key)
            return;
        const int k = keyOf(*key);
        result(engine, isRuntimeKey(engine, k) ? engine.blocks().peekInt16(engine.procedureAddress(k) + header::SizeOffset) : 0);
        return;
    }
    case 'C': {
        const auto number = in.number();
        if (!number)
            return;
        // Stays a double, so a number too large for int is compared rather than overflowing; 137.9
        // gives 137, then 13.
        const double b = std::trunc(std::trunc(*number) / 10);
        result(engine, b <= ProcedureCount && b <= memory.CompiledProcedureCount ? 1 : 0);
        return;
    }
    case 'D': {
        const auto source = in.text();
        if (!source)
            return;
        const base::Text text = trimSpaces(*source);
        // D answers with the new key, while E and K, which already know theirs, answer 1.
        result(engine, text.empty() ? 0 : compile(engine, text, 0));
        return;
    }
    case 'E': {
        const auto operands = numberAndText(engine);
        if (!operands)
            return;
        const int k = keyOf(operands->first);
        const base::Text text = trimSpaces(operands->second);
        // The tests run from left to right, so compile is reached only when the key may be
        // replaced and there is source.
        result(engine, mayReplace(engine, k) && !text.empty() && compile(engine, text, k) != 0 ? 1 : 0);
        return;
    }
    case 'F': {
        const auto key = in.number();
        if (key)
            result(engine, mayReplace(engine, keyOf(*key)) ? 1 : 0);
        return;
    }
    case 'G': {
        const auto operands = numberAndVariable(engine);
        if (!operands)
            return;
        auto text = listing(engine, keyOf(operands->first));
        // Drops the CR LF after the last line, which the listing has and a text variable does not
        // need.
        if (text && text->size() >= 2)
            text->resize(text->size() - 2);
        const auto [slot, binding] = operands->second;
        // A refused key or a failed listing empties the variable; the result that follows tells
        // this from success.
        engine.SetStrVar(slot, binding, base::TextView(text.value_or(std::string())));
        result(engine, text ? 1 : 0);
        return;
    }
    case 'H':
        // dropRuntimeCode stores its own 1, so only a refusal is answered here.
        if (!dropRuntimeCode(engine))
            result(engine, 0);
        return;
    case 'I': {
        const auto operands = numberAndText(engine);
        if (!operands)
            return;
        const auto text = listing(engine, keyOf(operands->first));
        // The listing keeps its last CR LF here, unlike in G, and writeBlock turns its names into
        // numbers.
        result(engine, text && writeBlock(engine, operands->second, *text) ? 1 : 0);
        return;
    }
    case 'J': {
        const auto path = in.text();
        if (!path)
            return;
        const auto text = readBlock(engine, *path);
        result(engine, text ? compile(engine, base::TextView(*text), 0) : 0);
        return;
    }
    case 'K': {
        const auto operands = numberAndText(engine);
        if (!operands)
            return;
        const int k = keyOf(operands->first);
        const auto text = readBlock(engine, operands->second);
        result(engine, text && !text->empty() && mayReplace(engine, k) && compile(engine, base::TextView(*text), k) != 0 ? 1 : 0);
        return;
    }
    case 'L': {
        const auto operands = pathAndVariable(engine);
        if (!operands)
            return;
        const auto text = readBlock(engine, operands->first);
        const auto [slot, binding] = operands->second;
        // As in G, the variable is emptied when the file gives no block.
        engine.SetStrVar(slot, binding, base::TextView(text.value_or(std::string())));
        result(engine, text ? 1 : 0);
        return;
    }
    case 'M': {
        const auto path = in.text();
        if (!path)
            return;
        const auto source = in.text();
        if (!source)
            return;
        result(engine, writeBlock(engine, *path, trimSpaces(*source).bytes()) ? 1 : 0);
        return;
    }
    case 'P': {
        const auto number = in.number();
        if (!number)
            return;
        // 0 clears every block text and 1 to 64 a single one. Q and R never reach slot 0, so it
        // can serve as "all".
        if (const int n = wholeInRange(*number, 0, 64); n == 0)
            state.blockTexts.fill(base::Text());
        else
            state.blockTexts[n].clear();
        return;
    }
    case 'Q':
        if (const auto operands = numberAndText(engine))
            state.blockTexts[wholeInRange(operands->first, 1, 64)] = trimSpaces(operands->second);
        return;
    case 'R':
        if (const auto operands = numberAndVariable(engine)) {
            const auto [slot, binding] = operands->second;
            engine.SetStrVar(slot, binding, state.blockTexts[wholeInRange(operands->first, 1, 64)]);
        }
        return;
    default: { // S
        const auto path = in.text();
        if (!path)
            return;
        const auto count = in.number();
        if (!count)
            return;
        // The count is held to 1 to 64, which keeps writeProgram inside blockTexts.
        result(engine, writeProgram(engine, state, *path, wholeInRange(*count, 1, 64)) ? 1 : 0);
        return;
    }
    }
}

}

void execCode(Engine& engine, CodeState& state)
{
    StatementOperands in(engine);
    const std::uint8_t letter = engine.ReadOptionLetter();
    switch (letter) {
    case 'N':
        engine.StoreNumResult(programTop(engine));
        return;
    case 'O':
        engine.StoreNumResult(engine.CurrentProcKey);
        return;
    case 'T':
        if (const auto operands = numberAndVariable(engine)) {
            const auto [slot, binding] = operands->second;
            // Held to 10 to 640 and divided by 10, the key gives an index from 1 to 64: 257 reads
            // name 25.
            engine.SetStrVar(slot, binding, base::TextView(engine.memory().ProcedureNames[wholeInRange(operands->first, 10, 640) / 10]));
        }
        return;
    case 'U': {
        const auto wanted = in.name();
        if (!wanted)
            return;
        int key = 0;
        // The search stops at the first match, so of two procedures with one name the lower key is
        // given; 0 means none.
        for (int b = 1; b <= ProcedureCount && key == 0; ++b)
            if (*wanted == base::lowerCase(trimSpaces(base::TextView(engine.memory().ProcedureNames[b]))))
                key = b * 10;
        engine.StoreNumResult(key);
        return;
    }
    default:
        break;
    }
    if (letter < 'A' || letter > 'S')
        return;
    // Comes before any operand is read, so a refused letter has no effect on code, files or block
    // texts.
    if (refusedInRestrictedMode(engine))
        return;
    restricted(engine, state, letter);
}

// The handler and the run resource hold the same CodeState, so emptying it through the resource
// empties what the next CODE statement sees. The shared pointer keeps it alive as long as either
// remains.
void registerCodeStatements(Engine& engine)
{
    auto state = std::make_shared<CodeState>();
    engine.registerStatement(opcode::CODE, [state](Engine& e) { execCode(e, *state); });
    engine.registerRunResource({ [state] { state->blockTexts.fill(base::Text()); }, nullptr, nullptr });
}

}
