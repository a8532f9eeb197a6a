#include "assembler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

using namespace kiv;
using namespace kiv::test;

namespace {

constexpr int Trace = 202; // records the key of the running procedure and its L0
constexpr int Fail = 203;  // sets the error given as its operand
constexpr int Stop = 204;  // sets the program counter to 0
constexpr int Exit = 205;  // sets ExitFlag
constexpr int Loop = 206;  // opens a loop of count further passes over the rest of its procedure
constexpr int Greedy = 207; // asks for more memory than there is (A) or a text may hold (B)
constexpr int Thrower = 208; // throws: a file-system error (A), a runtime error (B), something not an exception (C)

struct DispatchMachine : Machine {
    DispatchMachine()
    {
        engine.registerStatement(Trace, [this](Engine& e) {
            e.ReadOptionLetter();
            e.EvalOperand(2);
            trace.push_back(static_cast<int>(e.NumAccumulator));
            l0.push_back(e.blocks().peekDouble(e.frameAddr()));
        });
        engine.registerStatement(Fail, [](Engine& e) {
            e.ReadOptionLetter();
            e.EvalOperand(2);
            e.ScriptError = static_cast<std::int16_t>(e.NumAccumulator);
        });
        engine.registerStatement(Stop, [](Engine& e) { e.ProgramCounter = 0; });
        engine.registerStatement(Exit, [](Engine& e) {
            e.ReadOptionLetter();
            e.ExitFlag = 1;
        });
        engine.registerStatement(Greedy, [](Engine& e) {
            const std::size_t longest = e.StrAccumulator.max_size();
            e.StrAccumulator.reserve(e.ReadOptionLetter() == 'A' ? longest : longest + 1);
        });
        engine.registerStatement(Thrower, [](Engine& e) {
            switch (e.ReadOptionLetter()) {
            case 'A':
                throw std::filesystem::filesystem_error("exists", "secret/b.txt", std::make_error_code(std::errc::permission_denied));
            case 'B':
                throw std::runtime_error("refused");
            default:
                throw 42;
            }
        });
        engine.registerStatement(Loop, [](Engine& e) {
            e.ReadOptionLetter();
            e.EvalOperand(2);
            auto& entry = e.LoopStack[++e.LoopDepth];
            entry.RemainingCount = static_cast<std::int32_t>(e.NumAccumulator) - 1;
            entry.StartPc = e.ProgramCounter;
            entry.TurnPc = entry.StartPc;
            entry.OwnerKey = e.CurrentProcKey;
        });
    }
    std::vector<int> trace;
    std::vector<double> l0;
};

Code trace(int mark) { return Statement(Trace, 'A', N(mark)); }

TEST(Dispatcher, KeysThatNameNoProcedureRunNothing)
{
    for (int key : { 0, 7, 30, 650, -10 }) {
        DispatchMachine m;
        m.install({ { 10, trace(1) }, { 20, trace(2) } });
        m.engine.ScriptError = 3;
        m.run(key, 5);
        EXPECT_TRUE(m.trace.empty()) << key;
        EXPECT_EQ(m.engine.ScriptError, 0) << key;
    }
}

TEST(Dispatcher, TheUnitsDigitOfAKeyIsIgnoredAndTheArgumentGoesToL0)
{
    DispatchMachine m;
    m.install({ { 10, trace(1) } });
    m.run(15, 2);
    EXPECT_EQ(m.trace, (std::vector<int> { 1 }));
    EXPECT_EQ(m.l0, (std::vector<double> { 2 }));
    EXPECT_EQ(m.engine.CurrentProcKey, 10);
}

TEST(Dispatcher, ProceduresRunOnIntoTheNextOne)
{
    DispatchMachine m;
    m.install({ { 10, trace(1) + Indent(2) + Comment("!note") + trace(2) }, { 20, trace(3) }, { 30, trace(4) } });
    m.run(20, 9);
    EXPECT_EQ(m.trace, (std::vector<int> { 3, 4 }));
    EXPECT_EQ(m.engine.CurrentProcKey, 30);
    EXPECT_EQ(m.l0, (std::vector<double> { 9, 0 })) << "the next procedure's L0 is not set";
    m.trace.clear();
    m.run(10, 0);
    EXPECT_EQ(m.trace, (std::vector<int> { 1, 2, 3, 4 }));
}

TEST(Dispatcher, AFailingStatementIsTheLastOneRun)
{
    DispatchMachine m;
    m.install({ { 10, trace(1) + Statement(Fail, 'A', N(6)) + trace(2) } });
    m.run();
    EXPECT_EQ(m.trace, (std::vector<int> { 1 }));
    EXPECT_EQ(m.engine.ScriptError, 6);
}

// Memory a statement cannot have ends the run with its capacity error, whichever way the statement
// is reached (the first run reads it, the next runs its decoded form); the engine runs on after.
TEST(Dispatcher, AnAllocationThatFailsIsTheStatementsCapacityError)
{
    for (const char option : { 'A', 'B' }) {
        DispatchMachine m;
        m.install({ { 10, trace(1) + Statement(Greedy, option, {}) + trace(2) }, { 20, trace(3) } });
        for (int run = 0; run < 2; ++run) {
            m.trace.clear();
            m.run();
            EXPECT_EQ(m.trace, (std::vector<int> { 1 })) << option << run;
            EXPECT_EQ(m.engine.ScriptError, error::Capacity) << option << run;
            EXPECT_EQ(m.engine.runningStatementForm(), nullptr) << option << run;
        }
        m.trace.clear();
        m.run(20);
        EXPECT_EQ(m.trace, (std::vector<int> { 3 })) << option;
        EXPECT_EQ(m.engine.ScriptError, 0) << option;
    }
}

// Any other exception a statement lets out ends the run as the statement's refusal (error 1),
// first run and decoded run alike; the engine runs on after.
TEST(Dispatcher, AnExceptionAStatementLetsOutIsItsRefusal)
{
    for (const char option : { 'A', 'B', 'C' }) {
        DispatchMachine m;
        m.install({ { 10, trace(1) + Statement(Thrower, option, {}) + trace(2) }, { 20, trace(3) } });
        for (int run = 0; run < 2; ++run) {
            m.trace.clear();
            m.run();
            EXPECT_EQ(m.trace, (std::vector<int> { 1 })) << option << run;
            EXPECT_EQ(m.engine.ScriptError, error::BadArgument) << option << run;
            EXPECT_EQ(m.engine.runningStatementForm(), nullptr) << option << run;
        }
        m.trace.clear();
        m.run(20);
        EXPECT_EQ(m.trace, (std::vector<int> { 3 })) << option;
        EXPECT_EQ(m.engine.ScriptError, 0) << option;
    }
}

TEST(Dispatcher, StopsAndExits)
{
    DispatchMachine stop;
    stop.install({ { 10, trace(1) + StatementNoLetter(Stop, {}) + trace(2) } });
    stop.run();
    EXPECT_EQ(stop.trace, (std::vector<int> { 1 }));
    EXPECT_EQ(stop.engine.StopFlag, 1);
    EXPECT_EQ(stop.engine.ProgramCounter, 0);

    DispatchMachine exit;
    exit.install({ { 10, Statement(Exit, 'A', {}) + trace(2) }, { 20, trace(3) } });
    exit.run();
    EXPECT_TRUE(exit.trace.empty());
    EXPECT_EQ(exit.engine.StopFlag, 0);
}

TEST(Dispatcher, AStepBudgetStopsStatementsAndLoopTurns)
{
    // Three statements in a row: a budget of 2 runs two and stops at the third.
    DispatchMachine statements;
    statements.install({ { 10, trace(1) + trace(2) + trace(3) } });
    statements.engine.StepBudget = 2;
    statements.run();
    EXPECT_EQ(statements.trace, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(statements.engine.StopFlag, 1);
    EXPECT_EQ(statements.engine.ScriptError, 0);

    // A loop that is never closed turns no more often than the budget lets it.
    DispatchMachine endless;
    Code last = Statement(Trace, 'A', Code::of({ 0 }));
    last.bytes.pop_back();
    endless.install({ { 20, Statement(Loop, 'A', N(2000000000)) + trace(1) + last }, { 30, trace(9) } });
    endless.engine.StepBudget = 100;
    endless.run(20);
    // Each turn is two statements and the loop end.
    EXPECT_EQ(endless.trace.size(), 66u);
    EXPECT_EQ(endless.engine.StopFlag, 1);

    // A deadline passed stops the run at its next step, however much budget is left.
    DispatchMachine late;
    late.install({ { 20, Statement(Loop, 'A', N(2000000000)) + trace(1) + last }, { 30, trace(9) } });
    late.engine.StepDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    late.run(20);
    EXPECT_FALSE(late.trace.empty());
    EXPECT_EQ(late.engine.StopFlag, 1);
    DispatchMachine overdue;
    overdue.install({ { 10, trace(1) + trace(2) } });
    overdue.engine.StepBudget = 100;
    overdue.engine.StepDeadline = std::chrono::steady_clock::now();
    overdue.run();
    EXPECT_TRUE(overdue.trace.empty());

    // No budget: everything runs.
    DispatchMachine unbounded;
    unbounded.install({ { 10, trace(1) + trace(2) + trace(3) } });
    unbounded.run();
    EXPECT_EQ(unbounded.trace, (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(unbounded.engine.StopFlag, 0);
}

TEST(Dispatcher, UnbuiltStatementsFailAndRessourceIsSkipped)
{
    DispatchMachine m;
    EXPECT_FALSE(m.engine.hasStatement(60));
    EXPECT_TRUE(m.engine.hasStatement(Trace));
    m.install({ { 10, StatementNoLetter(opcode::RESSOURCE, Code::of({ 0xFA, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 })) + trace(1)
                          + Statement(60, 'A', N(1)) + trace(2) } });
    m.run();
    EXPECT_EQ(m.trace, (std::vector<int> { 1 }));
    EXPECT_EQ(m.engine.ScriptError, error::Syntax);
}

TEST(Dispatcher, OpcodesOutsideTheStatementRangeResumeAtTheirPayload)
{
    for (int opcode : { 0, 30, opcode::Last + 1, 255 }) {
        DispatchMachine m;
        // The payload itself is a statement here, so it runs.
        m.install({ { 10, StatementNoLetter(opcode, trace(1)) + trace(2) } });
        m.run();
        EXPECT_EQ(m.trace, (std::vector<int> { 1, 2 })) << opcode;
        EXPECT_EQ(m.engine.ScriptError, 0) << opcode;
    }
}

TEST(Dispatcher, AnOpenLoopIsClosedByTheEndOfItsProcedure)
{
    // The last statement ends with a zero byte: the next header closes the passes.
    // (its absent operand is the procedure's own end byte).
    DispatchMachine zeroEnded;
    Code last = Statement(Trace, 'A', Code::of({ 0 }));
    last.bytes.pop_back();
    zeroEnded.install({ { 20, Statement(Loop, 'A', N(3)) + trace(1) + last }, { 30, trace(9) } });
    zeroEnded.run(20);
    EXPECT_EQ(zeroEnded.trace, (std::vector<int> { 1, 0, 1, 0, 1, 0, 9 }));

    // Otherwise the 00 end byte enters the next procedure with the loop left open.
    DispatchMachine plain;
    plain.install({ { 20, Statement(Loop, 'A', N(3)) + trace(1) }, { 30, trace(9) } });
    plain.run(20);
    EXPECT_EQ(plain.trace, (std::vector<int> { 1, 9 }));
}

TEST(Dispatcher, ALoopCountIsTruncatedTowardZeroMadePositiveAndHeldToTheLargestCount)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, std::int32_t> cases[] = {
        { 0, 0 }, { -0.0, 0 }, { 0.99, 0 }, { -0.99, 0 }, { 3.9, 3 }, { -3.9, 3 },
        { 2147483647.0, 2147483647 }, { 2147483647.9, 2147483647 }, { -2147483647.9, 2147483647 },
        { 2147483648.0, 2147483647 }, { -2147483648.0, 2147483647 }, { 1e300, 2147483647 },
        { infinity, 2147483647 }, { -infinity, 2147483647 }, { nan, 0 }, { -nan, 0 },
    };
    for (const auto& [value, count] : cases)
        EXPECT_EQ(Engine::loopCount(value), count) << value;
}

TEST(Dispatcher, BadHeadersAndMalformedRecords)
{
    struct Case {
        const char* name;
        Code statements;
        int error;
    };
    const Case cases[] = {
        { "negative comment length", Code::of({ statement::Comment, 0xFE, 0xFF }), error::WrongKind },
        { "negative data length", Code::of({ statement::Statement, opcode::RESSOURCE, 0xF0, 0xFF }), error::WrongKind },
    };
    for (const auto& c : cases) {
        DispatchMachine m;
        m.install({ { 10, c.statements + trace(1) } });
        m.run();
        EXPECT_EQ(m.engine.ScriptError, c.error) << c.name;
        EXPECT_TRUE(m.trace.empty()) << c.name;
    }

    DispatchMachine m;
    m.install({ { 10, trace(1) } });
    for (const auto& header : { std::pair { 0xFE, 0x00 }, std::pair { 0x00, 0xF2 } }) {
        m.engine.blocks().pokeByte(CodeAreaBase, header.first);
        m.engine.blocks().pokeByte(CodeAreaBase + 1, header.second);
        m.run();
        EXPECT_EQ(m.engine.ScriptError, error::MissingProcedure);
        EXPECT_TRUE(m.trace.empty());
    }
}

} // namespace

namespace {

// Places a procedure whose statements end exactly at the end of the code area.
void placeAtTheEnd(Machine& m, const Code& statements)
{
    auto& mem = m.engine.blocks();
    const Address end = CodeAreaBase + layoutOf(Block::CodeArea).size;
    const Address header = end - static_cast<Address>(statements.size()) - header::Size;
    mem.pokeByte(header, header::Mark1);
    mem.pokeByte(header + 1, header::Mark2);
    mem.pokeInt16(header + header::KeyOffset, 10);
    for (std::size_t i = 0; i < statements.size(); ++i)
        mem.pokeByte(header + header::Size + static_cast<Address>(i), statements.bytes[i]);
    mem.pokeInt16(procedureEntryAddr(0), 10);
    mem.pokeInt32(procedureEntryAddr(0) + ProcedureEntryAddressOffset, header);
}

TEST(Dispatcher, TruncatedCodeAtTheEndOfTheAreaIsMalformed)
{
    struct Case {
        const char* name;
        Code statements;
    };
    Code halfNumber = NumAssign(L(0), { N(1) });
    halfNumber.bytes.resize(halfNumber.size() - 5);
    const Case cases[] = {
        { "statement byte alone", Code::of({ statement::Statement }) },
        { "statement without its length", Code::of({ statement::Statement, 200 }) },
        { "assignment cut in its number", halfNumber },
        { "indentation without its count", Code::of({ statement::Indent }) },
        { "comment running past the end", Code::of({ statement::Comment, 40, 0, '!' }) },
    };
    for (const auto& c : cases) {
        DispatchMachine m;
        placeAtTheEnd(m, c.statements);
        m.run();
        EXPECT_EQ(m.engine.ScriptError, error::WrongKind) << c.name;
    }
}

} // namespace
