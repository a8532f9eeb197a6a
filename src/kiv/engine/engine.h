#pragma once
// The Kiv bytecode machine: one object owns the memory blocks and the whole
// interpreter state that statement handlers read and write.
//
// Handlers follow one protocol: they are entered with ProgramCounter on their
// option letter, read their operands in compiled order with EvalOperand,
// EvalNumArgs, StoreNumResult and StoreStrResult, and report failure only by
// setting ScriptError.

#include "database/micro_base.h"
#include "kiv/engine/bytecode.h"
#include "kiv/engine/decoded_code.h"
#include "kiv/engine/running_frame.h"
#include "kiv/engine/download_service.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/held_texts.h"
#include "kiv/engine/memory_blocks.h"
#include "kiv/engine/menu_handler.h"
#include "kiv/engine/midi_notes.h"
#include "kiv/engine/web_server_service.h"

#include "base/confined_path.h"
#include "base/memory_budget.h"
#include "base/text_cipher.h"
#include "base/text_encoding.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kiv {

class EngineHost;
class ScriptWindow;
class Engine;
class TextOperation;

using StatementHandler = std::function<void(Engine&)>;

// State a statement family keeps for a run. Each family registers how it goes
// back to its starting values, what the memory reset clears of it, and what it
// closes at the end of a run, so that no reset has to know every family.
struct RunResource {
    std::function<void()> initRuntime; // start-up and after every run
    std::function<void()> resetMemory; // before a program is loaded
    std::function<void()> endOfRun;    // closes what a run left open
};

// Calls nest at most this deep; the call past it fails.
inline constexpr int MaxCallDepth = 30;

struct CallEntry {
    // Past the indents and comments after the call, where the return goes on,
    // and the entry there where the fetch loop goes on (see
    // DecodedCode::entryPast), nullptr for none, found when the decoded code
    // had changed ResumeChanges times: they hold while the count stays.
    // ResumePc, then ReturnPc, as a decoded call's end and decodedEnd lie:
    // a call form copies both at once.
    Address ResumePc = 0;
    Address ReturnPc = 0;
    std::int16_t CallerKey = 0;
    std::uint32_t ResumeChanges = 0;
    RunningFrame CallerFrame;
    DecodedExpression* ResumeEntry = nullptr;
};
static_assert(offsetof(CallEntry, ReturnPc) == offsetof(CallEntry, ResumePc) + sizeof(Address)
    && offsetof(DecodedExpression, decodedEnd) == offsetof(DecodedExpression, end) + sizeof(Address));

// A loop owner apart from every procedure key.
inline constexpr std::int32_t NoLoopOwner = -(1 << 20);
inline constexpr int MaxLoopDepth = 30; // loops open at once

struct LoopEntry {
    std::int32_t RemainingCount = 0;
    Address StartPc = 0;
    // The key of the procedure that opened it; no procedure's key for the
    // stack's first entry, which stands for no loop.
    std::int32_t OwnerKey = NoLoopOwner;
    // Where a turn goes on while no decoded entry was dropped since
    // TurnDrops: past the indents that the statement form of the loop's
    // start steps over, and so watches; StartPc when it has no form.
    Address TurnPc = 0;
    std::uint32_t TurnDrops = 0;
    // The entry where a turn goes on, the program counter on TurnPc (see
    // DecodedCode::entryPast), found when the decoded code had changed
    // TurnChanges times: it holds while the count stays.
    std::uint32_t TurnChanges = std::numeric_limits<std::uint32_t>::max();
    DecodedExpression* TurnEntry = nullptr;
};
static_assert(sizeof(LoopEntry) == 32); // a loop's entry found by a shift

// Clamping and truncation applied to numeric assignments and formulas.
struct FormulaControlRecord {
    std::int16_t ClampMode = 0; // 0 none, 1 limit to the range, 2 classify
    std::int16_t FixResult = 0; // nonzero truncates toward zero
    double Minimum = 0;
    double Maximum = 0;
    double BelowValue = 0;
    double InsideValue = 0;
    double AboveValue = 0;
    double LastRawResult = 0;
};

struct FormulaEntry {
    std::string formula;
    std::string second = "0";
};

// One of the ten byte banks of the memory-bank statement.
struct MemoryBank {
    std::vector<std::uint8_t> bytes; // empty: no storage
    std::int64_t readPosition = 0;   // the cursor: index of the next cell read by COL
    std::int16_t cursorMode = 0;     // 1: the positioned options of MEMOIRE use the cursor
    // The bytes count in the texts' budget: a bank holds the texts a program writes in it.
    base::BudgetShare share { base::MemoryFamily::Texts };
};

struct MemoryBanksState {
    std::array<MemoryBank, 10> banks;
    std::int16_t currentBank = 0; // 1..10, 0 = none
    std::int16_t cellKind = 0;    // 0 byte, 1 int16, 2 int32, 3 double
};

// A control kind that a global text variable can be bound to.
struct BindingTarget {
    const char* array;
    const char* property;
};
// Binding kinds 1..20; index 0 is unused.
const std::array<BindingTarget, 21>& bindingTargets();

class Engine {
public:
    explicit Engine(const EngineHost* host = nullptr);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- memory --------------------------------------------------------
    EngineMemory& memory() { return m_memory; }
    MemoryBlocks& blocks() { return m_memory.blocks; }
    const DecodedCode& decodedCode() const { return m_decoded; }
    DecodedCode& decodedCode() { return m_decoded; }

    // --- dispatcher ----------------------------------------------------
    void registerStatement(int opcode, StatementHandler handler);
    bool hasStatement(int opcode) const;
    // Runs the procedure of key; memory a statement cannot have (an allocation
    // refused, a budget spent) ends the run with that statement's capacity error.
    void RunProcedure(int key, int argument);
    // Address of a procedure's header, 0 when none is installed under key.
    Address procedureAddress(int key);
    // procedureAddress for the call the running statement makes, which a
    // statement form finds once while the procedure table is not written.
    Address callAddress(int key)
    {
        DecodedExpression* form = m_statement;
        if (!form)
            return procedureAddress(key);
        if (form->calleeKey != key || form->calleeTableWrites != m_memory.blocks.procedureTableWrites()) {
            form->calleeKey = key;
            form->callee = procedureAddress(key);
            // What a call form found ready was found for the procedure before.
            form->readyChanges = std::numeric_limits<std::uint32_t>::max();
            form->calleeTableWrites = m_memory.blocks.procedureTableWrites();
        }
        return form->callee;
    }
    // Where the procedure whose header is at header runs from: past the
    // comments and indents it opens with, kept in the decoded code while none
    // of their bytes is written.
    Address procedureBody(Address header)
    {
        const Address first = header + header::Size;
        // Of the entries of the decoded code, only these start on a comment.
        if (m_memory.blocks.codeByte(first) != statement::Comment)
            return first;
        if (const DecodedExpression* entry = m_decoded.find(first))
            return entry->end;
        return keepProcedureBody(first);
    }
    // The statement form that runs, nullptr while the interpreter runs the statement.
    const DecodedExpression* runningStatementForm() const { return m_statement; }
    // The statement form of the statement that runs, from its form or by the
    // interpreter (which may have kept one while it ran), nullptr for none.
    const DecodedExpression* statementFormOfRunning() { return m_statement ? m_statement : m_decoded.statementForm(m_statementStart); }
    // The statement form that runs calls handler from its next run on, for
    // as long as it lives: a write into its bytes or a statement registered
    // anew drops it. fetch Call, ConditionalCall or Return: the fetch loop
    // runs it so while its values after the operands that open it (see
    // DecodedExpression::callOpening) are no more than the locals, else by
    // its handler; fetch PlainReturn: the fetch loop runs a return without
    // values (TERMINE(B)) so from a procedure called.
    void setRunningFormHandler(void (*handler)(Engine&), DecodedExpression::Fetch fetch = DecodedExpression::Fetch::Statement);
    // Enters the procedure whose header is at header from the running
    // statement, whose program counter is where the return goes on, or at
    // resume while no decoded entry is dropped.
    KIV_FORCE_INLINE void enterCall(Address header, int callerKey, Address resume)
    {
        pushCall(header, callerKey, resume, nullptr);
        ProgramCounter = procedureBody(header);
    }
    // Back to where the call of the running procedure goes on; CallDepth > 0.
    // The entry where the fetch loop goes on there, nullptr for none.
    KIV_FORCE_INLINE DecodedExpression* returnFromCall()
    {
        const CallEntry& entry = CallStack[CallDepth--];
        CurrentProcKey = entry.CallerKey;
        m_frame = entry.CallerFrame;
        // While the decoded code does not change, none of the bytes the resume point steps over was written.
        if (m_decoded.changes() == entry.ResumeChanges) [[likely]] {
            ProgramCounter = entry.ResumePc;
            return entry.ResumeEntry;
        }
        ProgramCounter = entry.ReturnPc;
        return nullptr;
    }
    // Keeps the statement that the interpreter runs, the program counter on
    // its payload, as a statement form run by its handler; nullptr when it
    // cannot be kept or runs from its form already. runsNothing: all the
    // statement does is step over its payload, which its form then does
    // without the handler.
    DecodedExpression* keepStatementForm(bool runsNothing = false);
    // The end of a loop turn: the innermost loop, when the running procedure
    // opened it, runs again or closes; the run goes on at past when no turn
    // starts. The entry where a turn goes on, nullptr for none (see startTurn).
    DecodedExpression* endLoopTurn(Address past)
    {
        const bool ours = innermostLoopIsOurs();
        LoopEntry& loop = LoopStack[LoopDepth];
        if (ours && loop.RemainingCount != 0) [[likely]] {
            --loop.RemainingCount;
            return startTurn(loop);
        }
        // The last turn ended closes the loop.
        if (ours)
            --LoopDepth;
        ProgramCounter = past;
        return nullptr;
    }
    // A count read at a loop statement that takes turns (REPETE but its
    // letters A, B, C and I): the innermost loop, own when the running
    // procedure opened it before the read, takes count turns more, runs again
    // or closes. The run goes on at past when no turn starts; the entry where
    // a turn goes on, nullptr for none.
    DecodedExpression* takeLoopCount(std::int32_t count, LoopEntry* own, Address past)
    {
        if (own) [[likely]] {
            own->RemainingCount = count;
            if (count != 0) [[likely]]
                return startTurn(*own);
            --LoopDepth;
        }
        ProgramCounter = past;
        return nullptr;
    }
    bool loopStackFull() const { return LoopDepth >= MaxLoopDepth; }
    // Opens a loop of count turns, the first starting now, whose statement's
    // payload ends at start; its turns start at turnPc. The loop stack is not full.
    void openLoop(std::int32_t count, Address start, Address turnPc)
    {
        LoopEntry& loop = LoopStack[++LoopDepth];
        loop.RemainingCount = count == 0 ? 0 : count - 1;
        loop.StartPc = start;
        loop.OwnerKey = CurrentProcKey;
        // The entry found for the loop opened here before holds while its
        // turns start at the same place; else it is found at the first turn's end.
        if (loop.TurnPc != turnPc) {
            loop.TurnPc = turnPc;
            loop.TurnChanges = m_decoded.changes() - 1;
        }
        loop.TurnDrops = m_decoded.drops();
    }
    // A loop count: truncated toward zero and made positive.
    static std::int32_t loopCount(double value)
    {
        // Within a count's range the conversion of the size truncates toward zero; past it the count is the largest.
        const double size = std::fabs(value);
        if (size < 2147483648.0)
            return static_cast<std::int32_t>(size);
        return std::isnan(value) ? 0 : 2147483647;
    }
    // The innermost loop when the running procedure opened it, nullptr otherwise.
    LoopEntry* ownLoop()
    {
        return innermostLoopIsOurs() ? &LoopStack[LoopDepth] : nullptr;
    }
    // Starts the next turn of the loop: the program counter on where it
    // starts; the entry of the decoded code where the fetch loop goes on
    // with it, nullptr for none.
    KIV_FORCE_INLINE DecodedExpression* startTurn(LoopEntry& loop)
    {
        if (loop.TurnChanges != m_decoded.changes()) [[unlikely]]
            return startFoundTurn(loop);
        ProgramCounter = loop.TurnPc;
        return loop.TurnEntry;
    }
    // startTurn once it finds where the turns of the loop go on: TurnPc
    // while no decoded entry was dropped since TurnDrops, else StartPc; the
    // entry there.
    [[gnu::noinline]] DecodedExpression* startFoundTurn(LoopEntry& loop);
    // The statement opcode whose one option letter ends a loop turn: the
    // fetch loop runs it with endLoopTurn, without calling its handler.
    void setLoopEnd(int opcode, std::uint8_t letter);

    // --- run resources -------------------------------------------------
    void registerRunResource(RunResource resource);
    void closeRunResources();

    // --- the run as a launcher starts it --------------------------------
    // Records the program's procedures and code top: code compiled during the
    // run goes above them and is rolled back at its end.
    void startRun();
    // A statement option that RestrictedMode refuses: the run stops at the
    // next fetch and the user is told (language text 352).
    void StopScriptNotAllowed();

    // --- operands ------------------------------------------------------
    void EvalOperand(int request)
    {
        if (!readPlainOperand(request))
            decodeOperand(request, true);
    }
    void EvalNumArgs(int count, int fix);
    void StoreNumResult(double value);
    void StoreStrResult(base::TextView text);
    base::Text GetStrVar(int slot, int alias);
    // The slot's text itself when the variable is not bound to a control, else nullptr.
    const base::Text* plainStrVar(int slot, int alias) const
    {
        if (slot < 0 || slot >= string_slots::Count)
            return nullptr;
        if (slot > variable::MaxNumber || BindingsOn == 0 || alias < 0 || alias > 255 || StrVarBindings[alias][0] == 0)
            return &StringSlots[slot];
        return nullptr;
    }
    base::Text* plainStrVar(int slot, int alias)
    {
        return const_cast<base::Text*>(std::as_const(*this).plainStrVar(slot, alias));
    }
    void SetStrVar(int slot, int alias, base::TextView text);
    // Stores text in the slot itself, never in a control bound to it: a text
    // longer than TextLimit, or one that would pass the texts' memory budget, is
    // refused with a capacity error.
    void storeText(int slot, base::TextView text);
    // Whether storeText stores size characters into slot without that error.
    bool storesText(int slot, std::size_t size) const
    {
        // A text that fits in the slot's room costs nothing more.
        const base::Text& own = StringSlots[slot];
        return size <= TextLimit && (size <= own.capacity() || textFits(base::textHeapCost(size), base::textHeapCost(own)));
    }
    // storeText once storesText said it stores.
    void storeFittingText(int slot, base::TextView text);
    // What a text assignment's pieces are joined into.
    base::Text& joinedText() { return m_textResult; }
    // The registers a text assignment leaves once run, end its end: those of
    // its last read, of kind (254 a literal, 255 a variable or local) and of
    // slot and alias, operandAddress, and ExprArrayAddr at array, as the
    // element reads before leave it (elementsRead).
    void leaveTextAssignment(std::int32_t kind, int slot, int alias, Address operandAddress, Address array, bool elementsRead, Address end)
    {
        OperandKind = kind;
        OperandAddr = operandAddress;
        setTextRegisters(slot, alias);
        leaveAssignment(array, elementsRead, end);
    }
    // Those of one whose last read is a number's, of kind (the operand byte
    // of a literal or a variable, or of a local), which read value and left
    // store, the numeric record record and operandAddress.
    void leaveNumberRead(std::uint8_t kind, double value, Address store, Address record, Address operandAddress, Address array, bool elementsRead, Address end)
    {
        setPlainRegisters(kind, value, store, record);
        OperandAddr = operandAddress;
        leaveAssignment(array, elementsRead, end);
    }
    // Those of one whose last read is a text element's, at slot, its last
    // index index, the registers its index reads leave reads, element the
    // last element they read.
    void leaveElementRead(const LastReads& reads, Address element, int slot, double index, Address end);
    // Whether what costs cost may take the place of what costs replaced within
    // the texts' budget, which the text slots and the texts kept elsewhere share
    // (costs as base::textCost counts them).
    bool textFits(std::size_t cost, std::size_t replaced) const;
    // After texts of the string tables were dropped or rewritten in bulk: their
    // share of the texts' budget set to what they hold.
    void settleVarTableTexts();
    // Reads the option letter at the program counter and steps past it.
    std::uint8_t ReadOptionLetter() { return m_memory.blocks.peekByte(ProgramCounter++); }
    // The numeric operands that follow the option letter at letter, as many
    // as have a decoded form, decoded the first time; nullptr for none.
    const DecodedExpression* decodedNumbers(Address letter)
    {
        if (m_statement && m_statement->start + statement::PayloadOffset == letter)
            return m_statement->operandCount != 0 ? m_statement : nullptr;
        if (const DecodedExpression* entry = m_decoded.find(letter))
            return entry->state == DecodedExpression::State::Decoded ? entry : nullptr;
        return decodeNumbers(letter);
    }
    // The value of operand next of the list when the program counter is on
    // it, stepping past it; false when the interpreter must read it.
    bool readDecodedNumber(const DecodedExpression& list, int& next, double& value)
    {
        // A literal, most often a call's key, takes no reads.
        if (next < list.operandCount && list.end != 0) {
            const DecodedListOperand& operand = list.operands[next];
            if (operand.literal && ProgramCounter == operand.start) {
                value = NumAccumulator = operand.value;
                ProgramCounter = operand.end;
                ++next;
                return true;
            }
        }
        return readDecodedNumberOf(list, next, value);
    }
    // readDecodedNumber for at most count operands, the values into values;
    // the count read.
    int readDecodedNumbers(const DecodedExpression& list, int& next, int count, double* values);
    // Stores value as StoreNumResult does into operand next of the list, the
    // program counter on it, when it is a numeric variable, and steps past
    // it; false, nothing changed, when StoreNumResult must store it.
    bool storeDecodedNumber(const DecodedExpression& list, int& next, double value);
    // readDecodedNumber for every operand it can, storing the values into the
    // locals at frame from local n on (none when frame is 0; values past the
    // last local are read and dropped); the count read.
    KIV_FORCE_INLINE int storeDecodedNumbers(const DecodedExpression& list, int& next, Address frame, int n)
    {
        // The operands lie one after the other: each read leaves the program counter on the next.
        if (next >= list.operandCount || list.end == 0 || ProgramCounter != list.operands[next].start)
            return 0;
        return storeLiveNumbers(list, next, frame, n);
    }
    // storeDecodedNumbers for a list that is alive, the program counter on
    // its operand next, which it has.
    KIV_FORCE_INLINE int storeLiveNumbers(const DecodedExpression& list, int& next, Address frame, int n)
    {
        const int count = list.operandCount - next;
        if (frame != 0 && n + count <= operand::LocalCount)
            if (std::uint8_t* locals = unwatchedLocals(list, frame + 8 * n, count))
                return storeIntoLocals(list, next, locals);
        return storeCheckedNumbers(list, next, frame, n);
    }
    // The values of an SI from the program counter to end, read from the list
    // its letter at letter decodes as readDecodedNumber reads them, combined
    // into holds: all non-zero when all is set, else one. False when the
    // interpreter must read the value the program counter is on.
    bool decodedValuesHold(Address letter, Address end, bool all, bool& holds);

    // --- evaluation ----------------------------------------------------
    void EvalExpression();
    void ExecAssignment();
    double EvalFormula(const std::string& text, int useLocals);
    // Expression function i (0..30) of x, or of a and x for the two-argument ones.
    double evalFunction(int index, double a, double x);
    double applyFormulaControl(double value);

    // --- resets --------------------------------------------------------
    void ResetScriptMemory();
    void InitRuntime();

    // --- numbers as texts ----------------------------------------------
    std::string numberText(double value) const; // NumberTextDecimals rule

    // --- state the Parts name ------------------------------------------
    Address ProgramCounter = 0;
    std::int16_t CurrentProcKey = 0;
    // The running frame, its locals found whenever it changes (setFrame).
    Address frameAddr() const { return m_frame.address; }
    // The running frame's locals, nullptr when they do not lie whole in one block.
    const std::uint8_t* frameLocals() const { return m_frame.locals; }
    void setFrame(Address frame) { m_frame = runningFrameAt(m_memory.blocks, frame); }
    std::int16_t ScriptError = 0;
    // The procedure and the code address at which the first error of the run arose.
    std::int16_t ErrorProcKey = 0;
    Address ErrorAddress = 0;
    std::int16_t StopFlag = 0;
    std::int16_t ExitFlag = 0;
    // Statements and loop turns the run may still take; past them, or once the
    // step deadline has passed, it stops as by StopFlag. Negative: no bound, and
    // no deadline (a host that must never hang sets them).
    std::int64_t StepBudget = -1;
    std::optional<std::chrono::steady_clock::time_point> StepDeadline;
    // The longest text the run may hold; a statement that would pass it fails with
    // error 2 (a host that must answer quickly sets a shorter one).
    std::size_t TextLimit = string_slots::MaxTextLength;
    std::array<CallEntry, MaxCallDepth + 1> CallStack {};
    std::int16_t CallDepth = 0;
    std::array<LoopEntry, 31> LoopStack {};
    std::int16_t LoopDepth = 0;

    double NumAccumulator = 0;
    std::string StrAccumulator;
    std::int32_t OperandKind = 0;
    Address OperandAddr = 0;
    Address StoreTargetAddr = 0;
    std::int32_t StrSlotIndex = 0;
    std::int16_t StrVarAlias = 0;
    std::int32_t ExprStrSlot = 0;
    Address SavedAddr = 0;
    Address ExprArrayAddr = 0;
    // Beside ExprArrayAddr, so that an assignment clears both in one store.
    std::int32_t AssignmentActive = 0;
    std::array<double, 21> ArgValues {};
    std::int16_t FixArgsFlag = 0;

    std::vector<base::Text> StringSlots = std::vector<base::Text>(string_slots::Count);
    std::int32_t StringArraySlotNext = string_slots::FirstArrayElement;
    std::array<std::array<std::uint8_t, 2>, 256> StrVarBindings {};
    std::int16_t BindingsOn = 0;

    FormulaControlRecord FormulaControl;
    std::array<FormulaEntry, 129> FormulaTable;
    std::int16_t NumberTextDecimals = 9;
    double AngleToRadians = 0;
    std::string CipherKey;
    base::TextCipher ScriptCipherObject;
    std::array<std::vector<std::string>, 10> VarTables;
    HeldTexts VarTableTexts; // the texts of VarTables in the texts' budget
    // Micro databases 1 to size - 1 (element 0 unused); empty until first sized.
    std::vector<database::MicroBase> MicroBases;
    HeldTexts MicroBaseTexts; // the texts of MicroBases in the texts' budget
    MemoryBanksState MemoryBanks;
    // What a register run that read the memory bank or a formula found first.
    regs::StateBefore RegisterStateBefore;
    MidiNotes Midi;

    struct { std::int16_t key = 0; std::int16_t argument = 0; } CloseHandler;
    CommonMenuHandler MenuHandler;
    std::int16_t RestrictedMode = 0;
    std::int16_t EngineResetBusy = 0;
    ScriptWindow* RunWindow = nullptr;
    // Shows a modal message box and returns when it is closed; none: nothing shown.
    std::function<void(const std::string&)> ShowMessageBox;
    // The folder under which the files and folders a program names lie.
    std::filesystem::path InstallFolder;
    // The folder the relative paths of programs start at, changed by the programs; empty: the install folder.
    std::filesystem::path CurrentFolder;
    // The install folder held open for the lookups of kiv/engine/script_path.h.
    mutable base::ConfinedFolder HeldInstallFolder;
    // The program file being run (its folder, name and ".bin"), set by the launcher.
    std::string RunningProgramPath;
    // The web address of the program file when it came from a web page; empty otherwise.
    std::string ProgramWebAddress;
    // Where downloads go; none: every download fails.
    DownloadService* Downloads = nullptr;
    // The programs' internet session, shared by FTP and TELECHARGE: 1 open.
    std::int16_t InternetSessionOpen = 0;
    // The local web server; none: the system has no server of its own.
    WebServerService* WebServer = nullptr;
    std::int16_t ProgramProcedureCount = 0;
    Address ProgramCodeTop = 0;
    const EngineHost* host() const { return m_host; }

    // Sets ScriptError unless an earlier error is already set, and keeps where it arose.
    void fail(std::int16_t code)
    {
        if (ScriptError == 0) {
            ScriptError = code;
            ErrorProcKey = CurrentProcKey;
            ErrorAddress = ProgramCounter;
        }
    }

private:
    friend class TextOperation; // the state of one text operation (text_operations.cpp)

    // The fetch loop of the procedure of key, which RunProcedure guards.
    void runFetchLoop(int key, int argument);
    void enterProcedure();
    // None at depth 0, whose entry no procedure owns.
    bool innermostLoopIsOurs() const
    {
        return LoopStack[LoopDepth].OwnerKey == CurrentProcKey;
    }
    bool evalExpressionOperand();
    // EvalOperand; a global text variable's text is read into StrAccumulator
    // only when readGlobalText is set.
    void decodeOperand(int request, bool readGlobalText);
    // EvalOperand of a number or text literal, a numeric local or variable, or an
    // expression with a decoded form, wholly in the code area: the registers
    // as decodeOperand leaves them. False, nothing changed, for any other.
    bool readPlainOperand(int request);
    // The registers a read of a number literal, a numeric local or variable leaves.
    void setPlainRegisters(std::uint8_t kind, double value, Address store, Address record)
    {
        StoreTargetAddr = store;
        StrSlotIndex = 0;
        StrVarAlias = 0;
        SavedAddr = 0;
        OperandKind = kind;
        NumAccumulator = value;
        m_numericRecord = record;
    }
    void leaveAssignment(Address array, bool elementsRead, Address end)
    {
        ExprArrayAddr = array;
        if (elementsRead)
            ExprStrSlot = 0;
        AssignmentActive = 0;
        FixArgsFlag = 0;
        StrAccumulator.clear();
        ProgramCounter = end;
    }
    // The registers a read of a text variable or local leaves, but its kind.
    void setTextRegisters(int slot, int alias)
    {
        StoreTargetAddr = 0;
        NumAccumulator = 0;
        SavedAddr = 0;
        m_numericRecord = 0;
        StrSlotIndex = slot;
        StrVarAlias = static_cast<std::int16_t>(alias);
    }
    // The letter's operation; its operands are read from the decoded text
    // assignment decoded while it lasts and they have a decoded form (nullptr: none).
    void runTextOperation(std::uint8_t letter, Address end, const DecodedExpression* decoded);
    // The less frequent letters, out of line.
    [[gnu::noinline]] void runOtherTextOperation(std::uint8_t letter, TextOperation& op);
    void decodeTextAssignment(DecodedExpression& entry, const std::uint8_t* bytes, std::int32_t length);
    bool runDecodedTextAssignment(const DecodedExpression& entry);
    // A text assignment's text element or numeric expression at p, before
    // end, compiled into the entry's program: the first byte after it,
    // nullptr when it is none compiled.
    const std::uint8_t* decodeTextOperandProgram(DecodedExpression& entry, const std::uint8_t* bytes, const std::uint8_t* p, const std::uint8_t* end, DecodedTextOperand& decoded);
    // Reads of a decoded text assignment's operand that leave what
    // EvalOperand and StoreNumResult leave; false, nothing changed, when the
    // interpreter must read it.
    bool readDecodedTextNumber(const regs::Program& program, const DecodedTextOperand& operand, double& value);
    // inPlace: as a list piece is read (a global's text without a copy); an
    // element's text is read in its slot, from its instructions in program.
    bool readDecodedText(const regs::Program& program, const DecodedTextOperand& operand, bool inPlace, std::string_view& value);
    bool storeDecodedTextNumber(const regs::Program& program, const DecodedTextOperand& operand, double value);
    // Reads a decoded text assignment's text element or numeric expression
    // from its instructions in program, leaving the registers as the operand
    // decoder leaves them, but a text element's text in its slot,
    // StrSlotIndex; false, nothing changed, when the interpreter must read it.
    bool runDecodedTextOperandProgram(const regs::Program& program, const DecodedTextOperand& operand);
    // Decodes the assignment whose F3 the program counter has just passed,
    // which has no entry yet, and runs it from its decoded form; false when
    // ExecAssignment must run it.
    bool decodeAndRunAssignment();
    void decodeAssignment(DecodedExpression& entry);
    bool runDecodedAssignment(const DecodedExpression& entry);
    // A numeric assignment from its compiled form; false, nothing changed, when ExecAssignment must run it.
    bool runNumberAssignment(const DecodedExpression& entry);
    // Evaluates the expression operand whose first byte is at start (its F8,
    // F7 or AE), from its decoded form when it has one; false on an error.
    bool expressionOperand(Address start);
    // Compiles the expression operand at start and keeps it; nullptr when it does not compile.
    DecodedExpression* decodeOperandExpression(Address start);
    bool runDecodedOperand(const DecodedExpression& entry);
    // Sets the registers an operand's last reads leave (operand_registers.h).
    void leaveLastReads(const LastReads& reads, Address element);
    // The expression operand after its F8 from its decoded form, else interpreted; true.
    [[gnu::noinline]] bool runExpressionOperand(const DecodedExpression& entry);
    const DecodedExpression* decodeNumbers(Address letter);
    // The end of the payload of the statement whose FF is at, 0 unless the
    // record lies whole in the code area.
    Address statementPayloadEnd(Address at) const;
    // Keeps the statement whose FF is at as a statement form run by handler;
    // nullptr when it cannot be kept.
    DecodedExpression* addStatementForm(Address at, void (*handler)(Engine&));
    // The first byte from from on that is no indent nor a comment, those
    // stepped over while they lie whole in the code area and end before
    // start + MaxDecodedLength.
    Address pastIndentsAndComments(Address start, Address from) const;
    // procedureBody the first time: where the code from first on begins, kept.
    Address keepProcedureBody(Address first);
    // Runs the statement form whose FF is at the program counter by its
    // handler; false when the run stops.
    bool runStatementForm(DecodedExpression& form);
    // enterCall but for the program counter, which is left on the caller's;
    // resumeEntry: the entry at resume where the fetch loop goes on after the
    // return, as DecodedCode::entryPast finds it now, nullptr for none.
    KIV_FORCE_INLINE void pushCall(Address header, int callerKey, Address resume, DecodedExpression* resumeEntry)
    {
        pushCaller(ProgramCounter, callerKey, resume, resumeEntry);
        // A header lies in the code area, where it is read without the checked read.
        if (const std::uint8_t* key = std::as_const(m_memory.blocks).codeRange(header + header::KeyOffset, sizeof CurrentProcKey))
            std::memcpy(&CurrentProcKey, key, sizeof CurrentProcKey);
        else
            CurrentProcKey = m_memory.blocks.peekInt16(header + header::KeyOffset);
        setFrame(header + header::LocalsOffset);
    }
    // The caller's part of pushCall, the return to returnPc.
    KIV_FORCE_INLINE void pushCaller(Address returnPc, int callerKey, Address resume, DecodedExpression* resumeEntry)
    {
        CallEntry& entry = CallStack[++CallDepth];
        entry.ReturnPc = returnPc;
        entry.ResumePc = resume;
        entry.ResumeChanges = m_decoded.changes();
        entry.ResumeEntry = resumeEntry;
        entry.CallerKey = static_cast<std::int16_t>(callerKey);
        entry.CallerFrame = m_frame;
    }
    // A call form (GROUPE(A) whose key is a literal), a conditional one
    // (GROUPE(C) whose key is a literal) or a form that returns to the caller
    // (TERMINE(A) whose key names no procedure) run without their handler,
    // which the fetch loop calls when these answer false, having changed
    // nothing that the handler does not do again alike. The fetch loop goes
    // on after a call at the form's calleeEntry, after a return at next,
    // nullptr for none (a conditional call leaves the program counter only).
    // One: the form has one value after its key, which its case knows.
    template <bool One>
    bool runCallForm(DecodedExpression& form);
    [[gnu::noinline]] bool runConditionalCallForm(DecodedExpression& form);
    template <bool One>
    bool runReturnForm(const DecodedExpression& form, DecodedExpression*& next);
    // runCallForm and runReturnForm (to the caller's frame) while the form
    // is not ready, made ready when all it found holds while the decoded
    // code does not change (see DecodedExpression::readyChanges).
    [[gnu::noinline]] bool readyCallForm(DecodedExpression& form);
    [[gnu::noinline]] bool readyReturnForm(const DecodedExpression& form, Address frame);
    // A call form made ready when what it found for its call to header holds so.
    void noteCallReady(const DecodedExpression& form, Address header);
    // A branch form of fetch kind Kind run without its handler: its
    // values read, the run on past the form when they hold, else past the
    // skip, when one found before ends it: true, to where it goes on, where
    // the caller moves the program counter, and next the entry there
    // (nullptr for none); false, with nothing changed that the handler does
    // not do again alike, otherwise.
    template<DecodedExpression::Fetch Kind>
    bool runBranchForm(DecodedExpression& form, DecodedExpression*& next, Address& to);
    // A skip form (an SI that only skips) run without its handler, or the
    // skip of a branch form whose values do not hold: true when one found
    // before ends it, at skipTo, where the caller moves the program counter;
    // false, nothing changed, otherwise.
    bool runSkipForm(const DecodedExpression& form);
    // Whether the values of a branch form of letter T to W, of fetch kind Kind, hold; false when one cannot be read.
    template<DecodedExpression::Fetch Kind>
    bool branchHolds(const DecodedExpression& form, bool& holds);
    // A loop form (a count at a loop's end whose one value only reads) run
    // without its handler; false, nothing changed that the handler does not
    // do again alike, when its value cannot be read so.
    // next: the entry where a turn goes on, nullptr for none.
    bool runLoopCountForm(const DecodedExpression& form, DecodedExpression*& next);
    // A loop opened from its form (REPETE I), the program counter where its first turn starts; false when its statement must run.
    bool runLoopStartForm(const DecodedExpression& form);
    // The checks of a call form before its values are read: its header
    // found, its depth allowed, its values ending the statement.
    bool callFormMayRun(const DecodedExpression& form, Address header) const;
    // A call form's call once its values are stored, the form's calleeEntry
    // left on the entry where the fetch loop goes on in the procedure,
    // nullptr for none.
    void enterCallForm(DecodedExpression& form, Address header);
    // enterCallForm once the procedure's code was found for the form, under calleeBodyOf.
    void enterKeptCall(DecodedExpression& form);
    // After either has run: false when the run stops.
    bool callOrReturnLetsRunGoOn();
    // True when a call's or a return's values end its statement.
    bool valuesEndStatement(const DecodedExpression& form) const;
    // True when they were found to while the decoded code does not change.
    bool valuesEndKnown(const DecodedExpression& form) const;
    // The form's values from operand first on (past its key) into the
    // locals at frame, when those lie unwatched, so that a value that cannot
    // be read (a variable that holds no number) leaves them all to be read
    // again. The running frame's locals, the only ones the values read, lie
    // apart from them, where a store changes no value; or they are those at
    // frame (a procedure calling itself, or returning to itself), where all
    // are read before any is stored and no value reads a local that a value
    // before it goes into, which gives what storing each in turn gives. The
    // program counter is left to the caller. known: what a ready form
    // tells of those locals, found unwatched, and for frame.
    // One: the form has one value from operand first on, known to its caller.
    enum class ReadyLocals { Unknown, Unwatched, AtFrame };
    template <ReadyLocals known, bool One = false>
    bool storePlainValues(const DecodedExpression& form, int first, Address frame);
    // Whether the form's values from operand first on may go into the locals at frame so.
    bool valuesMayGoInto(const DecodedExpression& form, int first, Address frame) const;
    // storePlainValues of several values, all read before any is stored into the locals at locals.
    [[gnu::noinline]] bool storeReadValues(const DecodedExpression& form, int first, std::uint8_t* locals);
    // The same values read and dropped, as a call whose comparison does not hold reads them.
    bool dropPlainValues(const DecodedExpression& form, int first);
    // The handler of a statement form that only steps over its payload.
    static void stepOverPayload(Engine& engine);
    // The handler a statement form of opcode calls: the plain function, or
    // one that calls the registered handler of the form's opcode.
    void (*formHandler(int opcode) const)(Engine&) { return m_directHandlers[opcode] ? m_directHandlers[opcode] : runRegisteredHandler; }
    static void runRegisteredHandler(Engine& engine);
    bool decodedOperandValue(const DecodedExpression& list, const DecodedListOperand& operand, double& value);
    bool decodedNumber(const DecodedExpression& list, int next, double& value);
    // The bytes of the count locals at locals when every one lies in
    // unwatched bytes of the code area, where frames lie, found for the list
    // once while nothing is watched anew; nullptr otherwise.
    std::uint8_t* unwatchedLocals(const DecodedExpression& list, Address locals, int count)
    {
        if (list.localsStart == locals && list.localsCount == count && list.localsWatches == m_memory.blocks.codeWatches()) [[likely]]
            return list.localsBytes;
        return findUnwatchedLocals(list, locals, count);
    }
    std::uint8_t* findUnwatchedLocals(const DecodedExpression& list, Address locals, int count);
    // storeDecodedNumbers into locals that need no check, or with each store checked.
    int storeIntoLocals(const DecodedExpression& list, int& next, std::uint8_t* locals);
    int storeCheckedNumbers(const DecodedExpression& list, int& next, Address frame, int n);
    bool readDecodedNumberOf(const DecodedExpression& list, int& next, double& value);
    // A cell of the current memory bank; 0 when it does not lie whole in the bank.
    double memoryCell(std::int64_t offset, int kind) const;

    const EngineHost* m_host;
    EngineMemory m_memory;
    RunningFrame m_frame;
    DecodedCode m_decoded { m_memory.blocks };
    DecodedExpression* m_statement = nullptr; // the statement form that runs
    Address m_statementStart = 0; // the FF of the statement the interpreter runs
    std::array<StatementHandler, 256> m_handlers;
    // The handlers that are plain functions, called without the std::function (nullptr otherwise).
    std::array<void (*)(Engine&), 256> m_directHandlers {};
    std::bitset<256> m_registered;
    std::vector<RunResource> m_runResources;
    struct { int opcode = -1; int letter = -1; } m_loopEnd;
    Address m_numericRecord = 0; // value field of the numeric variable last decoded
    base::Text m_textResult; // reused by the text operations, so that building a result allocates once
    std::string m_keptOperand; // a text operand of a text operation moved out of the accumulator
    base::Text m_boundTarget; // the text of a text operation's target bound to a control
};

} // namespace kiv
