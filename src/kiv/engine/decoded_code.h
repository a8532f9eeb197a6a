#pragma once
// Numeric and text assignments, the expression operands of statements, the
// lists of numeric operands of calls and statement forms decoded from the code
// area, kept by the address of their first byte (the assignment's F3, the
// operand's F8, F7 or AE, the list's option letter, the statement's FF, the
// comment a procedure opens with, kept for where its code begins). The
// bytecode stays the master copy: a decoded form lives only while none of
// the bytes it was read from is written, which the memory blocks report to
// this cache whoever writes.
//
// A statement, an operand, a list or a statement form is decoded the first
// time it runs.

#include "kiv/engine/force_inline.h"
#include "kiv/engine/memory_blocks.h"
#include "kiv/engine/register_program.h"
#include "kiv/engine/running_frame.h"

#include <array>
#include <cstdlib>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kiv {

class Engine;

inline constexpr int MaxDecodedLength = 512; // longest statement the cache keeps
inline constexpr int MaxIndentsAfterAssignment = 4; // indents a decoded assignment steps over
inline constexpr int MaxListOperands = 16;
inline constexpr int MaxRecordsAfterStatement = 4; // indents and comments a statement form steps over
inline constexpr int MaxJumpsPassed = 4; // statements that only jump, run past in a row (see DecodedCode::following)
inline constexpr std::int32_t NoCallee = -(1 << 20); // no procedure key
// No frame: an address apart from every range of the code area.
inline constexpr Address NoFrame = std::numeric_limits<Address>::min();
inline constexpr int MaxTextOperands = 8;
// A conditional call opens with its mode, the two numbers it compares and its key.
inline constexpr int ConditionalCallOpening = 4;

// A register an operand's last reads leave, worked out once: an address
// known when it is compiled, a local of the frame, or the last element read.
struct OperandRegister {
    enum class From : std::uint8_t { Unchanged, Fixed, Local, Element };
    From from = From::Fixed;
    std::uint8_t local = 0;
    Address fixed = 0;
};

// The registers an operand's last reads leave: StoreTargetAddr, OperandAddr,
// the numeric record and ExprArrayAddr (the array's descriptor).
struct LastReads {
    OperandRegister storeTarget;
    OperandRegister operandAddress;
    Address numericRecord = 0;
    Address arrayRecord = 0;
};

// One operand of a decoded text assignment: a literal, or a variable or local
// whose kind is looked at when it is read, or an element of a text array or
// a numeric expression run from its instructions in the assignment's
// program, from code on, whose last reads leave lastReads.
struct DecodedTextOperand {
    enum class Kind : std::uint8_t { Number, Text, Global, Local, Element, Expression };
    Kind kind = Kind::Number;
    std::uint8_t number = 0;        // a global's variable number, a local's (AF n)
    std::uint32_t length = 0;       // a text literal's
    Address start = 0;              // its first byte
    Address end = 0;                // the first byte after it
    double literal = 0;
    const char* text = nullptr;     // a text literal's characters, in the code area
    std::uint8_t* record = nullptr; // a global's variable record
    std::uint8_t code = 0;
    LastReads lastReads;
};

// One numeric operand of a decoded list, run from its instructions in the
// list's program.
struct DecodedListOperand {
    Address start = 0; // its first byte
    Address end = 0;   // the first byte after it
    std::uint8_t code = 0;       // its first instruction
    std::uint8_t comparison = 0; // its comparison byte, 0 for none
    bool literal = false;        // one number literal, value
    bool alone = false;          // one instruction that reads no register, then the return
    std::uint16_t localsRead = 0; // bit n: it reads local n
    double value = 0;
    // One variable alone, not negated: its record, which a statement may store into.
    std::uint8_t* record = nullptr;
};

struct DecodedExpression {
    enum class State : std::uint8_t { Seen, Decoded, Interpreted };
    State state = State::Seen;
    Address start = 0;      // the F3, or the operand's first byte
    Address end = 0;        // where the run goes on: past the statement or operand, and the indents after an assignment
    Address decodedEnd = 0; // the first byte after the statement or operand
    // The first byte past those watched: end, or past the procedure's end
    // when a statement form's payload ends the procedure.
    Address watchedEnd = 0;
    bool localTarget = false;
    std::uint8_t targetLocal = 0;
    std::uint8_t* targetRecord = nullptr; // a text assignment's variable
    // A numeric assignment or an expression operand compiled: its value,
    // then the store into its target, or its return.
    regs::Program program;
    // The comparison byte between an operand's two sides (0 for none).
    std::uint8_t comparison = 0;
    // The registers an operand's last reads leave, worked out once.
    LastReads lastReads;
    // A list of numeric operands, kept by its statement's option letter: the
    // first operandCount operands after it, each on instructions of its own
    // in program.
    std::uint8_t operandCount = 0;
    std::uint16_t loopedOperands = 0; // bit n: operand n runs the register loop
    // Where the operands' instructions begin once more, each return but the
    // last a Value, so that one entry runs them all; 0 for none.
    std::uint8_t valuesCode = 0;
    std::array<DecodedListOperand, MaxListOperands> operands {};
    // A statement form, kept by its FF: a statement whose numbers, the list
    // above, fill its payload. The fetch loop calls handler with the program
    // counter on the option letter; decodedEnd is the payload's end and end
    // lies past the indents and comments after it.
    void (*handler)(Engine&) = nullptr;
    std::uint8_t letter = 0; // the first byte of the payload, its option letter (0 for none)
    // How the fetch loop runs the entry that starts at the program counter,
    // without reading its bytes: an assignment (once decoded, a numeric one
    // run from its compiled program, or a text one), a statement form run
    // by its handler, a loop end, a statement that only steps over its payload, or
    // a call (made when a comparison holds for a conditional one) or return to
    // the caller whose key is a literal, run without its handler while its
    // values can be read (see Engine::storePlainValues), from a case of its
    // own when it has one value, a return without
    // values (TERMINE(B)), run without its handler from a procedure called,
    // or a branch: an SI whose values only read, run without its handler
    // while its skip is known (see Engine::runBranchForm), of one value, or
    // of several that hold when all do (T, V) or when one does (U, W), or the
    // one value counting a loop's turns (see Engine::runLoopCountForm),
    // or a skip: an SI that only skips, run so while its landing is known.
    // A case that goes on at the entry found next leaves the program counter
    // to that entry's case, which sets it from its start: all but the first
    // six, whose cases read it first (see readsProgramCounterFirst).
    enum class Fetch : std::uint8_t {
        None, Call, ConditionalCall, Return, OneValueCall, OneValueReturn, Assignment, NumberAssignment, TextAssignment, Statement, LoopEnd, StepOver, PlainReturn, Branch, BranchOnAll, BranchOnAny, LoopCount, Skip, LoopStart
    };
    Fetch fetch = Fetch::None;
    // True when the case of fetch reads the program counter before it sets it:
    // an entry run from its bytes, a call, a conditional call or a return
    // with values, whose values' reads note it with an error.
    static constexpr bool readsProgramCounterFirst(Fetch fetch) { return fetch <= Fetch::OneValueReturn; }
    // A call's or a return's operands before its values: its key, or
    // ConditionalCallOpening for a conditional call.
    std::uint8_t callOpening = 1;
    // The procedure a call of the form found last under calleeKey, valid
    // while the procedure table has taken calleeTableWrites writes.
    std::int32_t calleeKey = NoCallee;
    Address callee = 0;
    std::uint32_t calleeTableWrites = 0;
    // Where the code of the procedure whose header is at calleeBodyOf
    // begins, and the entry there where the fetch loop goes on (see
    // DecodedCode::entryPast), found when the decoded code had changed
    // calleeBodyChanges times and held an entry at the procedure's first
    // record: they hold while the count stays, and so does following, found
    // with them. calleeKeyBytes: that header's key, in the code area;
    // calleeFrame: its frame, its locals found (see RunningFrame). A call that
    // keeps none leaves calleeBodyOf 0 and calleeEntry nullptr.
    Address calleeBodyOf = 0;
    Address calleeBody = 0;
    DecodedExpression* calleeEntry = nullptr;
    const std::uint8_t* calleeKeyBytes = nullptr;
    RunningFrame calleeFrame;
    std::uint32_t calleeBodyChanges = 0;
    // The localsCount locals at localsStart the list's values went into
    // last, found in unwatched bytes of the code area (counted as written,
    // localsBytes) when the memory blocks had watched localsWatches ranges:
    // while the count stays, the list stores there again without a check.
    mutable Address localsStart = 0;
    mutable int localsCount = 0;
    mutable std::uint8_t* localsBytes = nullptr;
    mutable std::uint32_t localsWatches = 0;
    // The running frame for which those locals were found, for a call or a
    // return that the fetch loop runs (NoFrame for none): localsApartFrom
    // while each value is stored as it is read, localsHeldIn while they are
    // that frame's own and more than one, or take the register loop twice,
    // read before any is stored.
    mutable Address localsApartFrom = NoFrame;
    mutable Address localsHeldIn = NoFrame;
    // A call's or a return's values found to end at the record that starts
    // at decodedEnd, its first byte watched by another entry or a skip, when
    // the decoded code had changed recordAfterChanges times: a write there
    // changes the count.
    mutable std::uint32_t recordAfterChanges = std::numeric_limits<std::uint32_t>::max();
    // A call or return form found ready when the decoded code had changed
    // readyChanges times: its values end the statement, their locals found
    // unwatched (a call's at its callee's frame) and a call's callee, body
    // and entry found. All hold while the count stays: code is watched only
    // as the decoded code changes, and the procedure table is written so.
    mutable std::uint32_t readyChanges = std::numeric_limits<std::uint32_t>::max();
    // A text assignment: its letter (0 for a numeric assignment), its target
    // (the variable targetNumber at targetRecord, the text local
    // targetLocal, or the text element elementTarget, of kind Element), where
    // its operands start, and the plain operands its list opens with.
    DecodedTextOperand elementTarget;
    Address textOperandsStart = 0;
    std::uint8_t textLetter = 0;
    std::uint8_t targetNumber = 0;
    std::uint8_t textOperandCount = 0;
    std::array<DecodedTextOperand, MaxTextOperands> textOperands {};
    // The entry at end, or past the statements there that only jump, where
    // the run goes on when the entry went straight through; nullptr while
    // none is known, and noFollowing when none was found: every change of
    // the decoded code sets both back (see DecodedCode::following).
    DecodedExpression* following = nullptr;
    bool noFollowing = false;
    // A branch or skip form's skip without values: where it lands, and the
    // entry where the run goes on there (see DecodedCode::entryPast), found
    // when the decoded code had changed skipToChanges times.
    mutable Address skipTo = 0;
    mutable DecodedExpression* skipEntry = nullptr;
    mutable std::uint32_t skipToChanges = std::numeric_limits<std::uint32_t>::max();
};

class DecodedCode {
public:
    explicit DecodedCode(MemoryBlocks& blocks);
    DecodedCode(const DecodedCode&) = delete;
    DecodedCode& operator=(const DecodedCode&) = delete;

    DecodedExpression* find(Address start) { return entryAt(start); }
    // find for a loop that keeps the index where it looks, which stays put
    // as long as the decoded code lives.
    class Finder {
    public:
        explicit Finder(const DecodedCode& code)
            : m_index(code.m_index.get())
        {
        }
        DecodedExpression* operator()(Address start) const
        {
            const auto offset = static_cast<std::uint32_t>(start - CodeAreaBase);
            return offset < CodeBlockSize ? m_index[offset] : nullptr;
        }

    private:
        DecodedExpression* const* m_index;
    };
    // The statement form whose FF is at start, nullptr for none.
    DecodedExpression* statementForm(Address start)
    {
        DecodedExpression* entry = find(start);
        return entry && entry->handler ? entry : nullptr;
    }
    // The entry at the end of entry, nullptr for none; while jumps are
    // passed, past the statements there that only move the program counter
    // (a statement form that steps over its payload, a skip without values
    // whose landing is known), which a run that counts its steps runs. Found
    // once while the decoded code does not change, and looked for again
    // while none is there.
    KIV_FORCE_INLINE DecodedExpression* following(DecodedExpression& entry) const
    {
        if (!entry.following) [[unlikely]]
            return findFollowing(entry);
        return entry.following;
    }
    // The entry at start, or while jumps are passed, past the statements
    // there that only move the program counter, as following finds it; the
    // fetch loop goes on there with the program counter on start.
    DecodedExpression* entryPast(Address start) const;
    bool passesJumps() const { return m_passesJumps; }
    void setPassesJumps(bool passes)
    {
        if (passes != m_passesJumps)
            noteChange();
        m_passesJumps = passes;
    }
    // How many times the decoded code changed: what was found from it holds while the count stays.
    std::uint32_t changes() const { return m_changes; }
    // Counts a change of how an entry runs: what was found past it is looked for again.
    void noteFetchChanged() { noteChange(); }
    // Drops every statement form, whose handler may have changed.
    void dropStatementForms();
    // Counts the entries dropped so far: an entry is alive past a write when the count did not move.
    std::uint32_t drops() const { return m_drops; }
    // True when the statement at start runs from its decoded form.
    bool isDecoded(Address start) const
    {
        const DecodedExpression* entry = entryAt(start);
        return entry && entry->state == DecodedExpression::State::Decoded;
    }

    // Keeps an entry for [start, end) and watches those bytes up to
    // watchedEnd (end when 0); nullptr when the range is too long, leaves
    // the code area or overlaps another entry.
    DecodedExpression* add(Address start, Address end, Address watchedEnd = 0);

    // SI skipping: where a skip of one kind that starts at from goes without
    // evaluating anything, found once by its statement family.
    struct SkipJump {
        Address to = 0;          // where the run goes on, or the values of an SI to evaluate
        Address next = 0;        // with letter: the first byte after that SI
        std::uint8_t letter = 0; // that SI's letter; 0 when the skip ends at to
    };
    const SkipJump* skipJump(Address from, std::uint8_t kind) const
    {
        const Skip& recent = m_recentSkips[recentSlot(from, kind)];
        if (recent.from == from && recent.kind == kind)
            return &recent.jump;
        return rememberedSkipJump(from, kind);
    }
    // Remembers a skip's jump while none of the bytes [from, watchedEnd) is written.
    void rememberSkipJump(Address from, std::uint8_t kind, const SkipJump& jump, Address watchedEnd);

private:
    static constexpr std::uint32_t CodeBlockSize = layoutOf(Block::CodeArea).size;
    struct FreeIndex {
        void operator()(DecodedExpression** p) const { std::free(p); }
    };

    // The entry of the statement at start, nullptr for none.
    DecodedExpression* entryAt(Address start) const { return Finder(*this)(start); }
    DecodedExpression* findFollowing(DecodedExpression& entry) const;
    // findFollowing once it looks: out of line, so that an entry known to
    // have none takes no saved registers.
    [[gnu::noinline]] DecodedExpression* keepFollowing(DecodedExpression& entry) const;
    // Counts a change and forgets every entry's following found before it.
    void noteChange();
    // skipJump past the recent skips: the remembered ones, out of line.
    const SkipJump* rememberedSkipJump(Address from, std::uint8_t kind) const;
    void dropOverlapping(Address address, std::int32_t length);
    void drop(std::uint32_t offset);
    void dropAll();
    void dropSkips();

    MemoryBlocks& m_blocks;
    // The entry by code offset, nullptr for none: one zeroed allocation whose
    // pages the system provides as they are touched. The entries stay where
    // they are while others are added.
    std::unique_ptr<DecodedExpression*[], FreeIndex> m_index;
    std::deque<DecodedExpression> m_entries;
    std::vector<DecodedExpression*> m_freeEntries;
    std::int32_t m_liveEntries = 0;
    std::uint32_t m_drops = 0;
    // Counts the changes of the decoded code: entries added or dropped,
    // skips remembered or dropped, fetch kinds changed, jumps passed or not,
    // writes into the procedure table.
    std::uint32_t m_changes = 0;
    // The entries whose following was found since the last change.
    mutable std::vector<DecodedExpression*> m_followingFound;
    bool m_passesJumps = false;
    static std::uint64_t skipKey(Address from, std::uint8_t kind) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 8 | kind; }
    static std::uint32_t recentSlot(Address from, std::uint8_t kind) { return (static_cast<std::uint32_t>(from) + kind) % RecentSkipCount; }
    struct WatchedJump {
        SkipJump jump;
        Address from = 0;
        Address watchedEnd = 0;
    };
    std::unordered_map<std::uint64_t, WatchedJump> m_skips;
    // The skips found last, so that a loop's skips take no hashing.
    struct Skip {
        Address from = 0;
        std::uint8_t kind = 0;
        SkipJump jump;
    };
    static constexpr std::uint32_t RecentSkipCount = 64;
    mutable std::array<Skip, RecentSkipCount> m_recentSkips {};
};

} // namespace kiv
