#include "base/keyword_table.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/arrays/table.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/flow/records.h"
#include "kiv/statements/shared/operand_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace {

using namespace kiv;

struct FlowFixture {
    base::KeywordTable keywords;
    Engine engine;
    Compiler compiler { engine.memory(), keywords };

    FlowFixture() { registerFlowStatements(engine); }

    void load(const std::vector<std::string>& blocks)
    {
        engine.InitRuntime();
        engine.ResetScriptMemory();
        const ProgramCompileResult result = compileProgram(compiler, engine.memory(), keywords, blocks);
        ASSERT_TRUE(result.ok()) << "block " << result.failedBlock << " error " << result.compile.error;
    }

    void run(int key = 10, int argument = 1)
    {
        engine.StopFlag = 0;
        engine.RunProcedure(key, argument);
    }

    double number(const std::string& name)
    {
        for (int n = 1; n <= 254; ++n) {
            if (engine.memory().VariableNames[n] == name)
                return engine.blocks().peekDouble(variableRecordAddr(n) + variable::ValueOffset);
        }
        ADD_FAILURE() << "no variable " << name;
        return 0;
    }

    // The payload of each SI of procedure 10, in order.
    std::vector<Address> siPayloads()
    {
        std::vector<Address> sis;
        for (Record record = recordAt(engine, engine.procedureAddress(10) + header::Size); !record.end; record = recordAt(engine, record.next))
            if (record.opcode == opcode::SI)
                sis.push_back(record.payload);
        return sis;
    }

    // The statement beginning at start made statement 200: it reads its
    // letter and, while writes is on, runs write on its pass-th run since
    // passes was last 0.
    bool writes = false;
    int passes = 0;
    void writeOnPass(Address start, int pass, std::function<void(Engine&)> write)
    {
        engine.registerStatement(200, [this, pass, write = std::move(write)](Engine& e) {
            e.ReadOptionLetter();
            if (writes && ++passes == pass)
                write(e);
        });
        engine.blocks().pokeByte(start + statement::OpcodeOffset, 200);
    }
};

struct PanelWindow : ScriptWindow {
    std::map<std::string, std::string> texts;
    std::optional<std::string> controlText(std::string_view, int, std::string_view) override { return std::nullopt; }
    bool setControlText(std::string_view array, int, std::string_view, std::string_view text) override
    {
        texts[std::string(array)] = text;
        return true;
    }
    void showMessagePanel(std::string_view text) override { panel = text; }
    std::string panel;
};

TEST(FlowStatements, AHandlerMakesAProcedureRunLikeAnEvent)
{
    FlowFixture f;
    // Opcode 200 stands for any statement that calls a procedure as its last step.
    f.engine.registerStatement(200, [](Engine& engine) {
        engine.ReadOptionLetter();
        engine.EvalOperand(2);
        callProcedure(engine, 40, 3);
    });
    f.load({ "a=0\r\nFRACTALE(D,0)\r\nb=a\r\nTERMINE(B)\r\n", "x=1\r\n", "x=2\r\n", "a=V0*2\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("a"), 6);
    EXPECT_EQ(f.number("b"), 6);
    EXPECT_EQ(f.number("x"), 0);
}

TEST(FlowStatements, DirectEntryChecksItsProcedure)
{
    FlowFixture f;
    f.load({ "x=1\r\n" });
    callProcedure(f.engine, 0, 1);
    EXPECT_EQ(f.engine.ScriptError, 0);
    callProcedure(f.engine, 7, 1);
    EXPECT_EQ(f.engine.ScriptError, 5);
    f.engine.ScriptError = 0;
    callProcedure(f.engine, 50, 1);
    EXPECT_EQ(f.engine.ScriptError, 5);
    f.engine.ScriptError = 0;
    f.engine.CallDepth = 30;
    callProcedure(f.engine, 10, 1);
    EXPECT_EQ(f.engine.ScriptError, 6);
}

TEST(FlowStatements, RunProcedureStartsAnySectionByItsArgument)
{
    FlowFixture f;
    f.load({ "BLOC(1)\r\n\tr=1\r\n\tTERMINE(B)\r\nBLOC(2,3)\r\n\tr=23\r\n\tTERMINE(B)\r\n" });
    f.run(10, 3);
    EXPECT_EQ(f.number("r"), 23);
    f.run(15, 1);
    EXPECT_EQ(f.number("r"), 1);
    f.run(10, 9);
    EXPECT_EQ(f.engine.ExitFlag, 1);
    EXPECT_EQ(f.engine.ScriptError, 0);
}

TEST(FlowStatements, TermineMessagesGoToThePanel)
{
    FlowFixture f;
    PanelWindow window;
    f.engine.RunWindow = &window;
    f.load({ "GROUPE(A,20)\r\nGROUPE(A,30)\r\nTERMINE(B)\r\n", "TERMINE(E,0.6,non)\r\nTERMINE(E,0.4,Fini)\r\n", "TERMINE(F,2,1,3,Encore)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(window.panel, "Encore");

    // Without a run window nothing is shown and the return still happens.
    FlowFixture g;
    g.load({ "GROUPE(A,20)\r\nr=1\r\nTERMINE(B)\r\n", "TERMINE(E,0,Fini)\r\n" });
    g.run();
    EXPECT_EQ(g.engine.ScriptError, 0);
    EXPECT_EQ(g.number("r"), 1);
}

TEST(FlowStatements, FinNamesTheCloseProcedure)
{
    struct Case {
        const char* line;
        int key;
        int argument;
    };
    const Case cases[] = {
        { "FIN(B,255,7)", 250, 7 },
        { "FIN(B,900,7)", 640, 7 },
        { "FIN(B,-5,-3)", 0, 0 },
        { "FIN(B,20,70000)", 20, 32767 },
    };
    for (const Case& c : cases) {
        FlowFixture f;
        f.load({ std::string(c.line) + "\r\n" });
        f.run();
        EXPECT_EQ(f.engine.CloseHandler.key, c.key) << c.line;
        EXPECT_EQ(f.engine.CloseHandler.argument, c.argument) << c.line;
    }
}

TEST(FlowStatements, LoopsNestThirtyDeep)
{
    FlowFixture f;
    std::string source = "n=0\r\n";
    for (int i = 0; i < 30; ++i)
        source += "REPETE(I,1)\r\n";
    source += "n=1\r\n";
    f.load({ source });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("n"), 1);

    FlowFixture g;
    g.load({ source + "REPETE(I,1)\r\nn=2\r\n" });
    g.run();
    EXPECT_EQ(g.engine.ScriptError, 6);
    EXPECT_EQ(g.number("n"), 1);
}

TEST(FlowStatements, LoopEndsCountAgainstTheStepBudget)
{
    // REPETE(I) is the first step, each REPETE(B) one more: the one past the budget stops the run.
    FlowFixture f;
    f.load({ "n=0\r\nREPETE(I,1000)\r\n\tREPETE(I,2)\r\n\t\tn=n+1\r\n\tREPETE(B)\r\nREPETE(B)\r\nn=-1\r\n" });
    f.engine.StepBudget = 50;
    f.run();
    EXPECT_EQ(f.engine.StopFlag, 1);
    EXPECT_EQ(f.engine.ScriptError, 0);
    // 1 + 12 turns of 4 steps (the inner REPETE(I), two inner ends, the outer end)
    // = 49; the 50th opens turn 13, whose first inner end is past the budget.
    EXPECT_EQ(f.number("n"), 25);

    f.engine.StepBudget = -1;
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("n"), -1);
}

TEST(FlowStatements, ALoopOpenedFromItsFormPastThirtyDeepFailsAsItsStatementDoes)
{
    // Each call leaves two loops open: the sixteenth call's first, read from its form, is the thirty-first.
    FlowFixture f;
    f.load({ "n=0\r\nGROUPE(A,20)\r\nTERMINE(B)\r\n", "REPETE(I,1)\r\nREPETE(I,1)\r\nn=n+1\r\nGROUPE(A,20)\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 6);
    EXPECT_EQ(f.number("n"), 15);
    EXPECT_EQ(f.engine.LoopDepth, 30);
}

TEST(FlowStatements, ALoopLeftOpenByACalleeIsNotTheCallersToClose)
{
    FlowFixture f;
    f.load({ "n=0\r\nREPETE(I,3)\r\n\tn=n+1\r\n\tGROUPE(A,20)\r\nREPETE(B)\r\nTERMINE(B)\r\n", "REPETE(I,5)\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("n"), 1);
}

TEST(FlowStatements, ALoopEndInACalleeThatOpenedNoLoopLeavesTheCallersLoopOpen)
{
    // Each call's loop end goes on past itself, read as it is written, then from its form.
    FlowFixture f;
    f.load({ "n=0\r\nm=0\r\nREPETE(I,3)\r\n\tn=n+1\r\n\tGROUPE(A,20)\r\nREPETE(B)\r\nTERMINE(B)\r\n", "m=m+1\r\nREPETE(B)\r\nm=m+10\r\nTERMINE(B)\r\n" });
    for (int run = 0; run < 2; ++run) {
        f.run();
        EXPECT_EQ(f.engine.ScriptError, 0);
        EXPECT_EQ(f.number("n"), 3) << "run " << run;
        EXPECT_EQ(f.number("m"), 33) << "run " << run;
        EXPECT_EQ(f.engine.LoopDepth, 0) << "run " << run;
    }
}

TEST(FlowStatements, AProcedureEndClosesItsOwnOpenLoop)
{
    // The last statement ends on a zero byte, so the procedure's end is its header-side end.
    FlowFixture f;
    f.load({ "n=0\r\nGROUPE(A,20)\r\nTERMINE(B)\r\n", "REPETE(I,3)\r\n\tn=n+1\r\n\tSAUT(B,x)\r\n", "TERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("n"), 3);
}

}

namespace {

// A loop whose SI skips over statements and over SIs that do not stop it;
// line selects the statement the SI(V) stands at.
std::string skippingLoop(const std::string& line)
{
    return "n=0\r\na=0\r\nREPETE(I,4)\r\n\tSI(T,n>1)\r\n\t\ta=a+1\r\n\t\t" + line
        + "\r\n\t\ta=a+10\r\n\tSI(F)\r\n\ta=a+100\r\n\tn=n+1\r\nREPETE(B)\r\nTERMINE(B)\r\n";
}

}

TEST(FlowStatements, SkippingStopsAtTheSameSiEachTimeUntilTheCodeChanges)
{
    FlowFixture f;
    f.load({ skippingLoop("SI(V,n<3)") });
    for (int run = 0; run < 3; ++run) {
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0);
        // n = 0, 1 skip both additions; n = 2 runs them, n = 3 the first.
        EXPECT_EQ(f.number("a"), 412) << "run " << run;
    }
    // The same places, now with an SI(F) that ends the skip before a=a+10.
    f.load({ skippingLoop("SI(F)") });
    f.run();
    ASSERT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("a"), 442);
}

TEST(FlowStatements, ASkipFollowsAnSiLetterWrittenAfterItWasRemembered)
{
    // Skips of kind T end at the first SI(F); an SI(S) does not stop them.
    FlowFixture f;
    f.load({ "n=0\r\na=0\r\nREPETE(I,4)\r\n\tSI(T,n>1)\r\n\t\ta=a+1\r\n\tSI(F)\r\n\ta=a+10\r\n\tSI(F)\r\n"
             "\ta=a+100\r\n\tn=n+1\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
    for (int run = 0; run < 2; ++run) {
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0);
        EXPECT_EQ(f.number("a"), 442) << "run " << run;
    }
    // The first SI(F) becomes an SI(S): the skips of n = 0 and 1 now pass it.
    Address at = f.engine.procedureAddress(10) + header::Size;
    for (Record record = recordAt(f.engine, at);; record = recordAt(f.engine, record.next)) {
        ASSERT_FALSE(record.end);
        if (record.opcode == opcode::SI && f.engine.blocks().peekByte(record.payload) == 'F') {
            f.engine.blocks().pokeByte(record.payload, 'S');
            break;
        }
    }
    f.run();
    ASSERT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("a"), 422);
}

TEST(FlowStatements, AnSiThatOnlyJumpsWrittenWhileTheRunGoesPastItRunsAsWritten)
{
    // Even turns add to a, odd ones to b; the last SI becomes statement 200,
    // which writes a letter of the SI a case names on its pass given, in a
    // run after one that decoded every statement. The assignments before
    // the SI(D) and the SI(F) go on where those lead while they stay.
    const std::string program = "n=0\r\na=0\r\nb=0\r\nREPETE(I,6)\r\n\tSI(V,PAIR(n))\r\n\t\ta=a+1\r\n\tSI(D)\r\n\tSI(S)\r\n"
                                "\t\tb=b+ABS(-1)\r\n\tSI(F)\r\n\tn=n+1\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n";
    struct Case {
        const char* name;
        int si; // which SI, counted from 0
        std::uint8_t letter;
        int pass;
        double a, b, n;
    };
    const Case cases[] = {
        // Neither SI(F) nor SI(S) does anything when it runs: each turn from then on adds to b.
        { "the skip after a=a+1 made an SI(F)", 1, 'F', 2, 3, 5, 6 },
        // A skip of D ends at an SI(F) alone: with none left it goes to the procedure's end.
        { "the SI(F) after b=b+1 made a skip", 3, 'D', 3, 2, 2, 3 },
        { "the SI(F) after b=b+1 made an SI(S)", 3, 'S', 3, 3, 2, 4 },
    };
    for (const Case& c : cases) {
        FlowFixture f;
        f.load({ program });
        const std::vector<Address> sis = f.siPayloads();
        ASSERT_EQ(sis.size(), 5u) << c.name;
        f.writeOnPass(sis.back() - statement::PayloadOffset, c.pass, [&](Engine& e) { e.blocks().pokeByte(sis[c.si], c.letter); });
        for (int run = 0; run < 2; ++run) {
            f.run();
            ASSERT_EQ(f.engine.ScriptError, 0) << c.name;
            ASSERT_EQ(f.number("a"), 3) << c.name;
            ASSERT_EQ(f.number("b"), 3) << c.name;
        }
        f.writes = true;
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0) << c.name;
        EXPECT_EQ(f.number("a"), c.a) << c.name;
        EXPECT_EQ(f.number("b"), c.b) << c.name;
        EXPECT_EQ(f.number("n"), c.n) << c.name;
    }
}

TEST(FlowStatements, AnSiThatHoldsGoesOnPastTheJumpsAfterItAsTheyAreWritten)
{
    // Even turns hold, skip from the SI(D) past the SI(F) and add to a; odd
    // ones add to b. Statement 200 writes the SI(D) into the letter named
    // once the turns have run from the decoded code.
    const std::string program = "n=0\r\na=0\r\nb=0\r\nREPETE(I,8)\r\n\tSI(V,PAIR(n))\r\n\tSI(D)\r\n\tSI(S)\r\n\t\tb=b+1\r\n"
                                "\tSI(F)\r\n\ta=a+1\r\n\tn=n+1\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n";
    struct Case {
        std::uint8_t letter;
        double a, b;
    };
    // From the fourth turn: an SI(E) skips onto b=b+1, an SI(F) goes on to it.
    const Case cases[] = { { 'D', 8, 4 }, { 'E', 8, 6 }, { 'F', 8, 6 } };
    for (const Case& c : cases) {
        FlowFixture f;
        f.load({ program });
        const std::vector<Address> sis = f.siPayloads();
        ASSERT_EQ(sis.size(), 5u);
        f.writeOnPass(sis.back() - statement::PayloadOffset, 3, [&](Engine& e) { e.blocks().pokeByte(sis[1], c.letter); });
        for (int run = 0; run < 2; ++run) {
            f.run();
            ASSERT_EQ(f.engine.ScriptError, 0);
            ASSERT_EQ(f.number("a"), 8);
            ASSERT_EQ(f.number("b"), 4);
        }
        f.writes = true;
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0) << c.letter;
        EXPECT_EQ(f.number("a"), c.a) << c.letter;
        EXPECT_EQ(f.number("b"), c.b) << c.letter;
    }
}

TEST(FlowStatements, JumpsLandingWhereNoDecodedEntryBeginsGoOnThere)
{
    // Even turns add to a and skip from the SI(D), odd ones fail the SI(V)
    // and add to b: both land on a comment, where no entry of the decoded
    // code begins, before n=n+1. A step budget ends a run that goes astray.
    const std::string program = "n=0\r\na=0\r\nb=0\r\nREPETE(I,6)\r\n\tSI(V,PAIR(n))\r\n\t\ta=a+1\r\n\tSI(D)\r\n\tSI(S)\r\n"
                                "\t\tb=b+1\r\n\tSI(F)\r\n\t!a comment\r\n\tn=n+1\r\nREPETE(B)\r\nTERMINE(B)\r\n";
    FlowFixture f;
    f.load({ program });
    for (int run = 0; run < 3; ++run) {
        f.engine.StepBudget = 1000;
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0) << "run " << run;
        EXPECT_EQ(f.engine.StopFlag, 0) << "run " << run;
        EXPECT_EQ(f.number("a"), 3) << "run " << run;
        EXPECT_EQ(f.number("b"), 3) << "run " << run;
        EXPECT_EQ(f.number("n"), 6) << "run " << run;
    }
}

TEST(FlowStatements, ASkipGoesOnWhereItLandsAsTheCodeThereIsWritten)
{
    // Odd turns fail the SI(V) and land on the SI(F) after the SI(S); even
    // ones add to a and skip from the SI(D) past it. Either way b=b+3 runs
    // next. Statement 200 writes a byte there once the turns have run from
    // the decoded code; with a step budget no jump is run past, and each
    // skip goes on from its own form.
    const std::string program = "n=0\r\na=0\r\nb=0\r\nREPETE(I,8)\r\n\tSI(V,PAIR(n))\r\n\t\ta=a+1\r\n\tSI(D)\r\n\tSI(S)\r\n"
                                "\tSI(F)\r\n\tb=b+3\r\n\tn=n+1\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n";
    struct Case {
        const char* name;
        bool literal; // the 3 of b=b+3 made a 5, else the landing's SI(F) an SI(D)
        double a, b, n;
    };
    const Case cases[] = {
        { "the assignment landed on rewritten", true, 4, 3 * 3 + 5 * 5, 8 },
        // A skip of D ends at an SI(F) alone: with none left it goes to the procedure's end.
        { "the landing's SI(F) made a skip", false, 2, 3 * 3, 3 },
    };
    for (const bool bounded : { false, true }) {
        for (const Case& c : cases) {
            FlowFixture f;
            f.load({ program });
            const std::vector<Address> sis = f.siPayloads();
            ASSERT_EQ(sis.size(), 5u);
            const std::uint8_t* code = std::as_const(f.engine.blocks()).data(CodeAreaBase, CodeAreaSize);
            const double three = 3;
            const auto* found = std::search(code, code + CodeAreaSize, reinterpret_cast<const std::uint8_t*>(&three),
                reinterpret_cast<const std::uint8_t*>(&three) + sizeof three);
            ASSERT_NE(found, code + CodeAreaSize);
            const Address literal = CodeAreaBase + static_cast<Address>(found - code);
            f.writeOnPass(sis.back() - statement::PayloadOffset, 3, [&](Engine& e) {
                if (c.literal)
                    e.blocks().pokeDouble(literal, 5);
                else
                    e.blocks().pokeByte(sis[3], 'D');
            });
            const auto run = [&] {
                f.engine.StepBudget = bounded ? 1000 : -1;
                f.run();
            };
            for (int round = 0; round < 2; ++round) {
                run();
                ASSERT_EQ(f.engine.ScriptError, 0);
                ASSERT_EQ(f.number("a"), 4);
                ASSERT_EQ(f.number("b"), 24);
            }
            f.writes = true;
            run();
            ASSERT_EQ(f.engine.ScriptError, 0) << c.name;
            EXPECT_EQ(f.number("a"), c.a) << c.name << " bounded " << bounded;
            EXPECT_EQ(f.number("b"), c.b) << c.name << " bounded " << bounded;
            EXPECT_EQ(f.number("n"), c.n) << c.name << " bounded " << bounded;
        }
    }
}

namespace {

// Whether SI letter holds for the values, as the interpreter truncates them.
bool siHolds(char letter, const std::vector<double>& values)
{
    const bool all = letter == 'T' || letter == 'V';
    bool holds = all;
    for (const double v : values) {
        const bool nonZero = !(std::fabs(v) < 1);
        holds = all ? holds && nonZero : holds || nonZero;
    }
    return holds;
}

}

TEST(FlowStatements, SiValuesGiveTheSameOutcomeEveryTurn)
{
    struct Case {
        const char* values;
        std::function<std::vector<double>(double, double)> expected;
    };
    const std::vector<Case> cases {
        { "x>y", [](double x, double y) { return std::vector<double> { x > y ? 1.0 : 0.0 }; } },
        { "x<y", [](double x, double y) { return std::vector<double> { x < y ? 1.0 : 0.0 }; } },
        { "x=y", [](double x, double y) { return std::vector<double> { x == y ? 1.0 : 0.0 }; } },
        { "x<>y", [](double x, double y) { return std::vector<double> { x != y ? 1.0 : 0.0 }; } },
        { "x<=2", [](double x, double) { return std::vector<double> { x <= 2 ? 1.0 : 0.0 }; } },
        { "y>=x", [](double x, double y) { return std::vector<double> { y >= x ? 1.0 : 0.0 }; } },
        { "x", [](double x, double) { return std::vector<double> { x }; } },
        { "-y", [](double, double y) { return std::vector<double> { -y }; } },
        { "x+y*2", [](double x, double y) { return std::vector<double> { x + y * 2 }; } },
        { "(x+1)*2>y", [](double x, double y) { return std::vector<double> { (x + 1) * 2 > y ? 1.0 : 0.0 }; } },
        // A chain compared with a single operand.
        { "x*2<>y", [](double x, double y) { return std::vector<double> { x * 2 != y ? 1.0 : 0.0 }; } },
        { "-x-y<V0", [](double x, double y) { return std::vector<double> { -x - y < 1 ? 1.0 : 0.0 }; } },
        // Steps run on the stack compared with a single operand.
        { "(x*x)+(y*y)>4", [](double x, double y) { return std::vector<double> { x * x + y * y > 4 ? 1.0 : 0.0 }; } },
        { "(x*2)-(y*y)<=V0", [](double x, double y) { return std::vector<double> { x * 2 - y * y <= 1 ? 1.0 : 0.0 }; } },
        { "ABS(x)+(y*2)=y", [](double x, double y) { return std::vector<double> { std::fabs(x) + y * 2 == y ? 1.0 : 0.0 }; } },
        { "(x+y)*(x-y)<>-y", [](double x, double y) { return std::vector<double> { (x + y) * (x - y) != -y ? 1.0 : 0.0 }; } },
        { "x+V0=y,y/2>=-x", [](double x, double y) { return std::vector<double> { x + 1 == y ? 1.0 : 0.0, y / 2 >= -x ? 1.0 : 0.0 }; } },
        // A chain compared with a literal, by each comparison: a variable with a literal applied, read in
        // place; a chain of two operands, of a group, of a negated or a local first, by its shape's runner.
        { "x+2>1", [](double x, double) { return std::vector<double> { x + 2 > 1 ? 1.0 : 0.0 }; } },
        { "y/2<=-1", [](double, double y) { return std::vector<double> { y / 2 <= -1 ? 1.0 : 0.0 }; } },
        { "x-0.5=-3.5", [](double x, double) { return std::vector<double> { x - 0.5 == -3.5 ? 1.0 : 0.0 }; } },
        { "y*3<>0", [](double, double y) { return std::vector<double> { y * 3 != 0 ? 1.0 : 0.0 }; } },
        { "x+y<1.5", [](double x, double y) { return std::vector<double> { x + y < 1.5 ? 1.0 : 0.0 }; } },
        { "x*y>=0", [](double x, double y) { return std::vector<double> { x * y >= 0 ? 1.0 : 0.0 }; } },
        { "(x*x)-(y*2)>-1", [](double x, double y) { return std::vector<double> { x * x - y * 2 > -1 ? 1.0 : 0.0 }; } },
        { "-x+y=1.5", [](double x, double y) { return std::vector<double> { -x + y == 1.5 ? 1.0 : 0.0 }; } },
        { "V0*x<>2,x-V0<=-0.5", [](double x, double) { return std::vector<double> { x != 2 ? 1.0 : 0.0, x - 1 <= -0.5 ? 1.0 : 0.0 }; } },
        { "y,x*2>=1,y-x-x<2", [](double x, double y) { return std::vector<double> { y, x * 2 >= 1 ? 1.0 : 0.0, y - x - x < 2 ? 1.0 : 0.0 }; } },
        // A chain opening with a variable before an odd count of operands applied, by each comparison
        // and form of the right operand; one opening with a literal added or multiplied opens so too.
        { "x*x+y-x<y", [](double x, double y) { return std::vector<double> { x * x + y - x < y ? 1.0 : 0.0 }; } },
        { "x*y-x*2>=V0", [](double x, double y) { return std::vector<double> { (x * y - x) * 2 >= 1 ? 1.0 : 0.0 }; } },
        { "(y*y)+(x*x)+x<>-y", [](double x, double y) { return std::vector<double> { y * y + x * x + x != -y ? 1.0 : 0.0 }; } },
        { "2*x*y+y=2", [](double x, double y) { return std::vector<double> { 2 * x * y + y == 2 ? 1.0 : 0.0 }; } },
        { "0.5+x-y*y>-V0", [](double x, double y) { return std::vector<double> { (0.5 + x - y) * y > -1 ? 1.0 : 0.0 }; } },
        { "y,x*x+y-x<=-x", [](double x, double y) { return std::vector<double> { y, x * x + y - x <= -x ? 1.0 : 0.0 }; } },
        // A chain compared with a variable or a local, negated or not: by the form of the right operand.
        { "x*y>-V0,x+y<=-y", [](double x, double y) { return std::vector<double> { x * y > -1 ? 1.0 : 0.0, x + y <= -y ? 1.0 : 0.0 }; } },
        { "x-2<V0,y*2>=x", [](double x, double y) { return std::vector<double> { x - 2 < 1 ? 1.0 : 0.0, y * 2 >= x ? 1.0 : 0.0 }; } },
        { "x,y", [](double x, double y) { return std::vector<double> { x, y }; } },
        // Functions of one variable, or of a negated one.
        { "PAIR(x)", [](double x, double) { return std::vector<double> { std::fmod(x, 2) == 0 ? 1.0 : 0.0 }; } },
        { "-ABS(y)", [](double, double y) { return std::vector<double> { -std::fabs(y) }; } },
        { "IMPAIR(y),SGN(x)", [](double x, double y) { return std::vector<double> { std::fmod(y, 2) == 0 ? 0.0 : 1.0, x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0 }; } },
        { "ABS(-x)", [](double x, double) { return std::vector<double> { std::fabs(x) }; } },
        { "ABS(x)>y", [](double x, double y) { return std::vector<double> { std::fabs(x) > y ? 1.0 : 0.0 }; } },
        { "-ABS(y)<=x", [](double x, double y) { return std::vector<double> { -std::fabs(y) <= x ? 1.0 : 0.0 }; } },
        { "MAX(x,y)<1,ENT(y)=y", [](double x, double y) { return std::vector<double> { std::max(x, y) < 1 ? 1.0 : 0.0, std::floor(y) == y ? 1.0 : 0.0 }; } },
        // Functions and comparisons of every form of operand: a literal, a local, negated ones.
        { "PAIR(V0)", [](double, double) { return std::vector<double> { 0 }; } },
        { "-IMPAIR(-x)", [](double x, double) { return std::vector<double> { std::fmod(x, 2) == 0 ? -0.0 : -1.0 }; } },
        { "MIN(V0,-y)", [](double, double y) { return std::vector<double> { std::min(1.0, -y) }; } },
        { "FIX(-y)", [](double, double y) { return std::vector<double> { std::trunc(-y) }; } },
        { "CMP(x,y)", [](double x, double y) { return std::vector<double> { x == y ? 1.0 : 0.0 }; } },
        // Functions that plainFunction leaves to the engine.
        { "EXP(-x)", [](double x, double) { return std::vector<double> { std::exp(-x) }; } },
        { "LOGN(V0,x)", [](double x, double) { return std::vector<double> { std::log(1.0) / std::log(x) }; } },
        { "SGN(y)<>x", [](double x, double y) { return std::vector<double> { (y > 0 ? 1.0 : y < 0 ? -1.0 : 0.0) != x ? 1.0 : 0.0 }; } },
        { "MAX(x,y)>V0", [](double x, double y) { return std::vector<double> { std::max(x, y) > 1 ? 1.0 : 0.0 }; } },
        { "EXP(x)<y", [](double x, double y) { return std::vector<double> { std::exp(x) < y ? 1.0 : 0.0 }; } },
        { "x+y>=V0", [](double x, double y) { return std::vector<double> { x + y >= 1 ? 1.0 : 0.0 }; } },
        { "y-1<=x", [](double x, double y) { return std::vector<double> { y - 1 <= x ? 1.0 : 0.0 }; } },
        { "x*y=0", [](double x, double y) { return std::vector<double> { x * y == 0 ? 1.0 : 0.0 }; } },
        { "-x<-V0", [](double x, double) { return std::vector<double> { -x < -1 ? 1.0 : 0.0 }; } },
        { "1<=-y", [](double, double y) { return std::vector<double> { 1 <= -y ? 1.0 : 0.0 }; } },
        { "V0=V0", [](double, double) { return std::vector<double> { 1 }; } },
        // V0 is the procedure's argument, 1.
        { "V0<x", [](double x, double) { return std::vector<double> { 1 < x ? 1.0 : 0.0 }; } },
        { "y>=V0,V0", [](double, double y) { return std::vector<double> { y >= 1 ? 1.0 : 0.0, 1 }; } },
        { "x>0,y<1,x", [](double x, double y) { return std::vector<double> { x > 0 ? 1.0 : 0.0, y < 1 ? 1.0 : 0.0, x }; } },
        // Each value after the first by its own runner: every source, comparison and form of operand.
        { "y,-x<=V0,V0<>-y", [](double x, double y) { return std::vector<double> { y, -x <= 1 ? 1.0 : 0.0, 1 != -y ? 1.0 : 0.0 }; } },
        { "x,(x*x)+(y*y)<=4,(x*2)-y=V0", [](double x, double y) { return std::vector<double> { x, x * x + y * y <= 4 ? 1.0 : 0.0, x * 2 - y == 1 ? 1.0 : 0.0 }; } },
        { "V0,ABS(x)>=y,PAIR(y),MAX(x,y)", [](double x, double y) { return std::vector<double> { 1, std::fabs(x) >= y ? 1.0 : 0.0, std::fmod(y, 2) == 0 ? 1.0 : 0.0, std::max(x, y) }; } },
        { "y=y,x-y>0,-y,2", [](double x, double y) { return std::vector<double> { 1, x - y > 0 ? 1.0 : 0.0, -y, 2 }; } },
        // A literal, a local and functions of two opening the list, then after the first.
        { "2,MIN(x,-y)>=V0,MAX(y,x)", [](double x, double y) { return std::vector<double> { 2, std::min(x, -y) >= 1 ? 1.0 : 0.0, std::max(y, x) }; } },
        { "MIN(y,x)<=x,V0,IMPAIR(x)", [](double x, double y) { return std::vector<double> { std::min(y, x) <= x ? 1.0 : 0.0, 1, std::fmod(x, 2) == 0 ? 0.0 : 1.0 }; } },
        { "0", [](double, double) { return std::vector<double> { 0 }; } },
    };
    const std::vector<std::pair<double, double>> pairs { { 0, 0 }, { 1, 0 }, { 0.5, 2 }, { -3, -3 }, { 2, 1.5 }, { -0.5, 3 } };
    for (const char letter : { 'T', 'U', 'V', 'W' }) {
        for (const auto& c : cases) {
            // The same SI runs once for each pair, in one loop.
            std::string source = "k=0\r\nr=0\r\nREPETE(I," + std::to_string(pairs.size()) + ")\r\n";
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                source += "\tSI(T,k=" + std::to_string(i) + ")\r\n\t\tx=" + std::to_string(pairs[i].first) + "\r\n\t\ty="
                    + std::to_string(pairs[i].second) + "\r\n\tSI(F)\r\n";
            }
            source += "\ta=0\r\n\tSI(" + std::string(1, letter) + "," + c.values + ")\r\n\t\ta=1\r\n";
            if (letter == 'V' || letter == 'W')
                source += "\tSI(D)\r\n\tSI(S)\r\n\t\ta=2\r\n";
            source += "\tSI(F)\r\n\tr=r*4+a\r\n\tk=k+1\r\nREPETE(B)\r\nTERMINE(B)\r\n";
            FlowFixture f;
            f.load({ source });
            double expected = 0;
            for (const auto& [x, y] : pairs) {
                const bool holds = siHolds(letter, c.expected(x, y));
                expected = expected * 4 + (holds ? 1 : (letter == 'V' || letter == 'W') ? 2 : 0);
            }
            for (int run = 0; run < 2; ++run) {
                f.run();
                ASSERT_EQ(f.engine.ScriptError, 0) << letter << " " << c.values;
                EXPECT_EQ(f.number("r"), expected) << "SI(" << letter << "," << c.values << ") run " << run;
            }
        }
    }
}

TEST(FlowStatements, ComparisonsOfNaNsAndZerosOfEitherSignHoldAsTheirOperatorsHold)
{
    // z/z is a NaN, -z a negative zero: each turn sets x and y, t[0] to x.
    const std::string zeroDivided = "z/z";
    const std::vector<std::pair<std::string, std::string>> turns {
        { "z/z", "1" }, { "1", "z/z" }, { "z/z", "z/z" }, { "-z", "z" }, { "z", "-z" }, { "-z", "-z" }, { "1", "2" }, { "2", "1" }, { "1", "1" },
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto valueOf = [&](const std::string& source) { return source == zeroDivided ? nan : source == "-z" ? -0.0 : source == "z" ? 0.0 : std::stod(source); };
    struct Operator {
        const char* source;
        std::function<bool(double, double)> holds;
    };
    const std::vector<Operator> operators {
        { "=", std::equal_to<double>() }, { "<>", std::not_equal_to<double>() }, { "<", std::less<double>() },
        { ">", std::greater<double>() }, { "<=", std::less_equal<double>() }, { ">=", std::greater_equal<double>() },
    };
    // The left and right side of each form of value.
    struct Form {
        const char* left;
        const char* right;
        std::function<bool(const Operator&, double, double)> holds;
    };
    const std::vector<Form> forms {
        { "x", "y", [](const Operator& o, double x, double y) { return o.holds(x, y); } },
        { "x*1", "y", [](const Operator& o, double x, double y) { return o.holds(x * 1, y); } },
        { "x", "0", [](const Operator& o, double x, double) { return o.holds(x, 0); } },
        { "x+y", "0", [](const Operator& o, double x, double y) { return o.holds(x + y, 0); } },
        { "t[0]", "y", [](const Operator& o, double x, double y) { return o.holds(x, y); } },
        { "t[k-k]", "0", [](const Operator& o, double x, double) { return o.holds(x, 0); } },
        { "t[k-k+0]", "-y", [](const Operator& o, double x, double y) { return o.holds(x, -y); } },
        { "ABS(x)", "y", [](const Operator& o, double x, double y) { return o.holds(std::fabs(x), y); } },
        { "(x*1)+(y*0)", "y", [](const Operator& o, double x, double y) { return o.holds(x * 1 + y * 0, y); } },
        { "y", "t[0]", [](const Operator& o, double x, double y) { return o.holds(y, x); } },
        { "y*1", "t[k-k]", [](const Operator& o, double x, double y) { return o.holds(y, x); } },
    };
    for (const Form& form : forms) {
        for (const Operator& o : operators) {
            const std::string comparison = std::string(form.left) + o.source + form.right;
            // Twice over the turns: a statement's first run is interpreted, the others decoded.
            std::string source = "TABLE(A,t,1)\r\nz=0\r\nk=3\r\nr=0\r\nREPETE(I,2)\r\ni=0\r\nREPETE(I," + std::to_string(turns.size()) + ")\r\n";
            double turnsHeld = 0;
            for (std::size_t i = 0; i < turns.size(); ++i) {
                source += "\tSI(T,i=" + std::to_string(i) + ")\r\n\t\tx=" + turns[i].first + "\r\n\t\ty=" + turns[i].second + "\r\n\tSI(F)\r\n";
                turnsHeld = turnsHeld * 2 + (form.holds(o, valueOf(turns[i].first), valueOf(turns[i].second)) ? 1 : 0);
            }
            source += "\tt[0]=x\r\n\tr=r*2\r\n";
            source += "\tSI(T," + comparison + ")\r\n\t\tr=r+1\r\n\tSI(F)\r\n\ti=i+1\r\nREPETE(B)\r\nREPETE(B)\r\nTERMINE(B)\r\n";
            FlowFixture f;
            registerArrayStatements(f.engine);
            f.load({ source });
            f.run();
            ASSERT_EQ(f.engine.ScriptError, 0) << comparison;
            EXPECT_EQ(f.number("r"), turnsHeld * (1 << turns.size()) + turnsHeld) << comparison;
        }
    }
    // The values are what they stand for.
    FlowFixture f;
    f.load({ "z=0\r\nn=z/z\r\nm=-z\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_TRUE(std::isnan(f.number("n")));
    EXPECT_TRUE(std::signbit(f.number("m")));
}

TEST(FlowStatements, AnSiOfSeveralValuesReadsThemAllAndLeavesTheLastInTheAccumulator)
{
    // Whichever value decides, the ones after it are read all the same, each turn.
    struct Case {
        const char* values;
        double last;
    };
    const std::vector<Case> cases {
        { "x,y,z", 7 }, { "0,y,z", 7 }, { "x,0,z", 7 }, { "x,y,0", 0 }, { "0,0,y", 5 },
        { "x=2,y<>5,-z", -7 }, { "x>y,x,y+z", 12 }, { "0.5,x,ABS(-y)", 5 }, { "y,0.5", 0.5 },
    };
    for (const char letter : { 'T', 'U', 'V', 'W' }) {
        for (const auto& c : cases) {
            const std::string source = "x=2\r\ny=5\r\nz=7\r\nREPETE(I,3)\r\n\tSI(" + std::string(1, letter) + ","
                + c.values + ")\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n";
            FlowFixture f;
            f.load({ source });
            for (int run = 0; run < 2; ++run) {
                f.engine.NumAccumulator = -1;
                f.run();
                ASSERT_EQ(f.engine.ScriptError, 0) << letter << " " << c.values;
                EXPECT_EQ(f.engine.NumAccumulator, c.last) << "SI(" << letter << "," << c.values << ") run " << run;
            }
        }
    }
}

TEST(FlowStatements, AnSiValueOutOfBoundsFailsFromItsFormAsOnItsFirstRun)
{
    // t ends at index 2: the SI runs from its form from the second turn on,
    // and reads past the bound on the fourth; a run from i=3 fails on the first.
    struct Case {
        const char* values;
        double held; // the turns before the fourth whose values hold: t is 0 and i at least 0
    };
    const Case cases[] = { { "t[i]=0", 3 }, { "t[i]", 0 }, { "i>=0,t[i]=0", 3 }, { "t[i],i>=0", 3 }, { "i<0,t[i]", 0 },
        { "i+1<0,t[i]+0=0,i*2<0", 3 } };
    for (const auto& [values, held] : cases) {
        const auto failure = [&](int start) {
            const std::string source = "TABLE(A,t,2)\r\nn=0\r\ni=" + std::to_string(start) + "\r\nREPETE(I,5)\r\n\tSI(U," + values
                + ")\r\n\t\tn=n+1\r\n\tSI(F)\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n";
            FlowFixture f;
            registerArrayStatements(f.engine);
            f.load({ source });
            f.run();
            return std::tuple { f.engine.ScriptError, f.engine.ErrorAddress, f.engine.ErrorProcKey, f.number("n"), f.number("i") };
        };
        const auto [error, address, key, n, i] = failure(0);
        const auto [firstError, firstAddress, firstKey, firstN, firstI] = failure(3);
        EXPECT_EQ(error, error::BadExpression) << values;
        EXPECT_EQ(firstError, error::BadExpression) << values;
        EXPECT_EQ(address, firstAddress) << values;
        EXPECT_EQ(key, firstKey) << values;
        EXPECT_EQ(i, 3) << values;
        EXPECT_EQ(firstI, 3) << values;
        EXPECT_EQ(firstN, 0) << values;
        EXPECT_EQ(n, held) << values;
    }
}

// A value decides as it truncates toward zero, read from an SI's form as by
// its statement: of one value or several, each letter, values near 1,
// zeros of either sign, NaN, infinities and values past every integer. A
// first run on zeros, which never hold, finds where the SI skips to.
TEST(FlowStatements, SiValuesHoldAsTheyTruncateTowardZero)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const double values[] = { 0, -0.0, 0.999, -0.999, 1, -1, 2.5, NaN, Infinity, -Infinity, 1e300, -9.3e18, 4e-320 };
    const char* const lists[] = { "x", "x,y", "y,x", "x,y,x" };
    for (const char letter : { 'T', 'U', 'V', 'W' }) {
        for (const char* list : lists) {
            for (const double x : values) {
                for (const double y : { 0.0, 0.5, 3.0, NaN }) {
                    const std::string label = "SI(" + std::string(1, letter) + "," + list + ") x " + std::to_string(x) + " y " + std::to_string(y);
                    FlowFixture f;
                    f.load({ "x=0\r\ny=0\r\nr=0\r\nTERMINE(B)\r\n",
                        "REPETE(I,3)\r\n\tr=r*2\r\n\tSI(" + std::string(1, letter) + "," + list + ")\r\n\t\tr=r+1\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
                    f.run(10);
                    f.run(20);
                    ASSERT_EQ(f.number("r"), 0) << label;
                    for (const auto& [name, value] : { std::pair { "x", x }, std::pair { "y", y } })
                        for (int n = 1; n <= 254; ++n)
                            if (f.engine.memory().VariableNames[n] == name)
                                f.engine.blocks().pokeDouble(variableRecordAddr(n) + variable::ValueOffset, value);
                    std::vector<double> read;
                    for (const char* at = list; *at; ++at)
                        if (*at != ',')
                            read.push_back(*at == 'x' ? x : y);
                    f.run(20);
                    ASSERT_EQ(f.engine.ScriptError, 0) << label;
                    EXPECT_EQ(f.number("r"), siHolds(letter, read) ? 7 : 0) << label;
                }
            }
        }
    }
}

TEST(FlowStatements, ElseChainsGiveEachTurnsOutcomeAndStepsEveryRun)
{
    // A skip of SI(V) stops at SI(T) to evaluate it; SI(D) skips to the SI(F), SI(E) past the SI(S).
    const std::string source = "r=0\r\nq=0\r\ni=0\r\nREPETE(I,6)\r\n"
                               "\tSI(V,i<2)\r\n\t\ta=1\r\n\tSI(D)\r\n\tSI(T,i=3)\r\n\t\ta=2\r\n\tSI(D)\r\n\tSI(S)\r\n\t\ta=3\r\n\tSI(F)\r\n"
                               "\tb=0\r\n\tSI(W,i>4,i=0)\r\n\t\tb=1\r\n\tSI(E)\r\n\t\tb=b+4\r\n\tSI(S)\r\n\t\tb=b+2\r\n\tSI(F)\r\n"
                               "\tr=r*4+a\r\n\tq=q*4+b\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n";
    // a: 1 1 3 2 3 3; b: 3 2 2 2 2 3, in base 4.
    const double r = ((((1 * 4 + 1) * 4 + 3) * 4 + 2) * 4 + 3) * 4 + 3;
    const double q = ((((3 * 4 + 2) * 4 + 2) * 4 + 2) * 4 + 2) * 4 + 3;
    FlowFixture f;
    f.load({ source });
    for (int run = 0; run < 3; ++run) {
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0);
        EXPECT_EQ(f.number("r"), r) << "run " << run;
        EXPECT_EQ(f.number("q"), q) << "run " << run;
    }
    // Each SI is a step, whether it runs from its form or not: a budget stops
    // a first run and a later one at the same place.
    for (const int budget : { 5, 11, 17, 23 }) {
        FlowFixture first;
        first.load({ source });
        first.engine.StepBudget = budget;
        first.run();
        f.engine.StepBudget = budget;
        f.run();
        EXPECT_EQ(f.engine.StopFlag, 1) << "budget " << budget;
        EXPECT_EQ(f.number("i"), first.number("i")) << "budget " << budget;
        EXPECT_EQ(f.number("r"), first.number("r")) << "budget " << budget;
        EXPECT_EQ(f.number("q"), first.number("q")) << "budget " << budget;
    }
}

TEST(FlowStatements, AnSiWhoseValueIsWrittenEvaluatesTheNewValue)
{
    FlowFixture f;
    f.load({ "a=0\r\nx=3\r\nREPETE(I,2)\r\n\tSI(T,x>5)\r\n\t\ta=a+1\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
    f.run();
    ASSERT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("a"), 0);
    // The literal 5 becomes 2: the SI, decoded from the old bytes, compares with 2.
    const std::uint8_t* code = std::as_const(f.engine.blocks()).data(CodeAreaBase, CodeAreaSize);
    const double five = 5;
    const auto* found = std::search(code, code + CodeAreaSize, reinterpret_cast<const std::uint8_t*>(&five),
        reinterpret_cast<const std::uint8_t*>(&five) + sizeof five);
    ASSERT_NE(found, code + CodeAreaSize);
    f.engine.blocks().pokeDouble(CodeAreaBase + static_cast<Address>(found - code), 2);
    f.run();
    ASSERT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("a"), 2);
}

TEST(FlowStatements, ALoopEndWrittenAfterItRanFromItsFormRunsWhatWasWritten)
{
    // n counts the turns, m the passes after the loop; from the second run on REPETE(B) runs from its form.
    const std::string program = "n=0\r\nm=0\r\nREPETE(I,3)\r\n\tn=n+1\r\nREPETE(B)\r\n\tm=m+1\r\nTERMINE(B)\r\n";
    struct Case {
        const char* name;
        int offset; // from the loop end's first byte: its opcode 1, the indent after it 5, its tab count 6
        std::uint8_t byte;
        double turns;
    };
    const Case cases[] = {
        { "its opcode made an SI's, which does nothing with B", 1, opcode::SI, 1 },
        { "the tab count of the indent after it", 6, 3, 3 },
        { "its own opcode written again", 1, opcode::REPETE, 3 },
    };
    for (const Case& c : cases) {
        FlowFixture f;
        f.load({ program });
        f.run();
        f.run();
        ASSERT_EQ(f.number("n"), 3) << c.name;
        Address loopEnd = 0;
        for (Record record = recordAt(f.engine, f.engine.procedureAddress(10) + header::Size); !record.end; record = recordAt(f.engine, record.next))
            if (record.opcode == opcode::REPETE && f.engine.blocks().peekByte(record.payload) == 'B')
                loopEnd = record.payload - statement::PayloadOffset;
        ASSERT_NE(loopEnd, 0) << c.name;
        ASSERT_NE(f.engine.decodedCode().statementForm(loopEnd), nullptr) << c.name;
        ASSERT_EQ(f.engine.blocks().peekByte(loopEnd + 5), statement::Indent) << c.name;
        f.engine.blocks().pokeByte(loopEnd + c.offset, c.byte);
        EXPECT_EQ(f.engine.decodedCode().statementForm(loopEnd), nullptr) << c.name;
        for (int run = 0; run < 2; ++run) {
            f.run();
            ASSERT_EQ(f.engine.ScriptError, 0) << c.name;
            EXPECT_EQ(f.number("n"), c.turns) << c.name << ", run " << run;
            EXPECT_EQ(f.number("m"), 1) << c.name << ", run " << run;
        }
    }
}

TEST(FlowStatements, ALoopTurnGoesToTheIndentsAtItsStartOnceTheyAreWritten)
{
    // The SI(F) in the loop becomes statement 200, which writes what a case
    // gives on the second turn: a turn starts past the indents at the loop's
    // start only while nothing decoded was dropped, in the run that decodes
    // the loop's start as in those that run from it.
    const std::string program = "n=0\r\nREPETE(I,3)\r\n\tn=n+1\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n";
    struct Case {
        const char* name;
        bool toLoopStart; // else into the literal of n=n+1, as the same value
        double turns;
        bool whileDecoding; // the write comes in the run that decodes the loop's start too
    };
    const Case cases[] = {
        { "the indent at the loop's start made a procedure's end", true, 2, false },
        { "a decoded statement of the turn written with what it held", false, 3, false },
        { "the indent at the loop's start made a procedure's end in every run", true, 2, true },
        { "a decoded statement of the turn written with what it held in every run", false, 3, true },
    };
    for (const Case& c : cases) {
        FlowFixture f;
        f.load({ program });
        Address loopStart = 0;
        Address increment = 0;
        Address writer = 0;
        for (Record record = recordAt(f.engine, f.engine.procedureAddress(10) + header::Size); !record.end; record = recordAt(f.engine, record.next)) {
            if (record.opcode == opcode::REPETE && f.engine.blocks().peekByte(record.payload) == 'I')
                loopStart = record.next;
            if (record.opcode == opcode::SI)
                writer = record.payload - statement::PayloadOffset;
            if (loopStart != 0 && increment == 0 && f.engine.blocks().peekByte(record.next) == statement::Assignment)
                increment = record.next;
        }
        ASSERT_NE(writer, 0) << c.name;
        ASSERT_EQ(f.engine.blocks().peekByte(loopStart), statement::Indent) << c.name;
        f.writeOnPass(writer, 2, [&](Engine& e) {
            if (c.toLoopStart)
                e.blocks().pokeInt16(loopStart, 0);
            else // n = n + 1: F3 len F0 n E7 F0 n E3 F1, then the literal
                e.blocks().pokeDouble(increment + 10, e.blocks().peekDouble(increment + 10));
        });
        const std::vector<std::uint8_t> original = [&] {
            const std::uint8_t* p = f.engine.blocks().data(loopStart, 2);
            return std::vector<std::uint8_t>(p, p + 2);
        }();
        for (int run = 0; run < 3; ++run) {
            // A run that decodes the loop's start again, then one that runs from it.
            f.writes = c.whileDecoding;
            f.passes = 0;
            f.run();
            ASSERT_EQ(f.engine.ScriptError, 0) << c.name;
            ASSERT_EQ(f.number("n"), f.writes ? c.turns : 3) << c.name << ", run " << run;
            if (f.writes) {
                f.engine.blocks().pokeByte(loopStart, original[0]);
                f.engine.blocks().pokeByte(loopStart + 1, original[1]);
            }
            f.writes = true;
            f.passes = 0;
            f.run();
            ASSERT_EQ(f.engine.ScriptError, 0) << c.name;
            EXPECT_EQ(f.number("n"), c.turns) << c.name << ", run " << run;
            f.engine.blocks().pokeByte(loopStart, original[0]);
            f.engine.blocks().pokeByte(loopStart + 1, original[1]);
        }
    }
}

TEST(FlowStatements, ALoopTurnGoesOnAtItsFirstStatementAsItIsWritten)
{
    // The last SI(F) of the turn becomes statement 200, which writes the
    // turn's first assignment n=n+1 on the second turn; the turn starts on
    // it or on an SI(F) before it, which only jumps, and ends at a counted
    // loop's end or at a count read each turn.
    const std::string opening = "n=0\r\nt=0\r\n";
    const std::string turn = "\tn=n+1\r\n\tt=t+1\r\n\tSI(F)\r\n";
    const std::string programs[] = {
        opening + "REPETE(I,4)\r\n" + turn + "REPETE(B)\r\nTERMINE(B)\r\n",
        opening + "REPETE(I,1)\r\n" + turn + "REPETE(M,t<4)\r\nTERMINE(B)\r\n",
        opening + "REPETE(I,4)\r\n\tSI(F)\r\n" + turn + "REPETE(B)\r\nTERMINE(B)\r\n",
        opening + "REPETE(I,1)\r\n\tSI(F)\r\n" + turn + "REPETE(M,t<4)\r\nTERMINE(B)\r\n",
    };
    struct Case {
        const char* name;
        bool toProcedureEnd; // else its literal made 10
        double n;
        double turns;
    };
    const Case cases[] = {
        { "its literal made 10", false, 22, 4 },
        { "it made a procedure's end", true, 2, 2 },
    };
    for (const std::string& program : programs) {
        for (const Case& c : cases) {
            FlowFixture f;
            f.load({ program });
            Address increment = 0;
            Address writer = 0;
            bool inLoop = false;
            for (Record record = recordAt(f.engine, f.engine.procedureAddress(10) + header::Size); !record.end; record = recordAt(f.engine, record.next)) {
                if (record.opcode == opcode::REPETE && f.engine.blocks().peekByte(record.payload) == 'I')
                    inLoop = true;
                if (record.opcode == opcode::SI)
                    writer = record.payload - statement::PayloadOffset;
                if (inLoop && increment == 0 && f.engine.blocks().peekByte(record.next) == statement::Assignment)
                    increment = record.next;
            }
            ASSERT_NE(increment, 0) << program;
            const Address written = c.toProcedureEnd ? increment : increment + 10; // F3 len F0 n E7 F0 n E3 F1, then the literal
            const int length = c.toProcedureEnd ? 2 : 8;
            const std::vector<std::uint8_t> original = [&] {
                const std::uint8_t* p = f.engine.blocks().data(written, length);
                return std::vector<std::uint8_t>(p, p + length);
            }();
            f.writeOnPass(writer, 2, [&](Engine& e) {
                if (c.toProcedureEnd)
                    e.blocks().pokeInt16(written, 0);
                else
                    e.blocks().pokeDouble(written, 10);
            });
            for (int run = 0; run < 2; ++run) {
                // A run as written, which decodes what it runs, then one that writes.
                f.writes = false;
                f.run();
                ASSERT_EQ(f.engine.ScriptError, 0) << program << c.name;
                ASSERT_EQ(f.number("n"), 4) << program << c.name << ", run " << run;
                f.writes = true;
                f.passes = 0;
                f.run();
                ASSERT_EQ(f.engine.ScriptError, 0) << program << c.name;
                EXPECT_EQ(f.number("n"), c.n) << program << c.name << ", run " << run;
                EXPECT_EQ(f.number("t"), c.turns) << program << c.name << ", run " << run;
                for (int i = 0; i < length; ++i)
                    f.engine.blocks().pokeByte(written + i, original[i]);
            }
        }
    }
}

TEST(FlowStatements, LoopCountsThatCompareTwoValuesEndTheLoopWhenTheComparisonFails)
{
    // x counts up from 0 with y = 4 and the local V5 = 3; each loop ends on the turn whose comparison fails.
    struct Case {
        const char* comparison;
        std::function<bool(double)> holds;
    };
    const std::vector<Case> cases {
        { "x<>y", [](double x) { return x != 4; } },
        { "y>x", [](double x) { return 4 > x; } },
        { "x<V5", [](double x) { return x < 3; } },
        { "V5>=x", [](double x) { return 3 >= x; } },
        { "-x>-2", [](double x) { return -x > -2; } },
        { "2>=x", [](double x) { return 2 >= x; } },
        { "x=y", [](double x) { return x == 4; } },
        { "-V5<-x", [](double x) { return -3 < -x; } },
        { "1<>x", [](double x) { return 1 != x; } },
        { "PAIR(x)=0", [](double x) { return std::fmod(x, 2) != 0; } },
        { "MAX(x,V5)<4", [](double x) { return x < 4; } },
        { "x+V5<>7", [](double x) { return x + 3 != 7; } },
        { "x*2<=5", [](double x) { return x * 2 <= 5; } },
        { "V5-x>0", [](double x) { return 3 - x > 0; } },
        { "ABS(V5-x)", [](double x) { return std::fabs(3 - x) >= 1; } },
        { "(x*x)+(x*2)<15", [](double x) { return x * x + x * 2 < 15; } },
        { "(x*2)-(x*x)>=-V5", [](double x) { return x * 2 - x * x >= -3; } },
    };
    for (const auto& c : cases) {
        int turns = 1;
        while (turns < 20 && c.holds(turns))
            ++turns;
        const std::string opening = "x=0\r\ny=4\r\nV5=3\r\nn=0\r\n";
        const std::string bodies[] = {
            opening + "REPETE(I,1)\r\n\tn=n+1\r\n\tx=x+1\r\nREPETE(M," + c.comparison + ")\r\nTERMINE(B)\r\n",
            opening + "REPETE(I,20)\r\n\tn=n+1\r\n\tx=x+1\r\n\tREPETE(C," + c.comparison + ")\r\nREPETE(B)\r\nTERMINE(B)\r\n",
        };
        for (const std::string& body : bodies) {
            FlowFixture f;
            f.load({ body });
            for (int run = 0; run < 2; ++run) {
                f.run();
                ASSERT_EQ(f.engine.ScriptError, 0) << c.comparison;
                EXPECT_EQ(f.number("n"), turns) << body << " run " << run;
            }
        }
    }
}

TEST(FlowStatements, ALoopCountWhoseComparisonIsWrittenComparesAsWritten)
{
    FlowFixture f;
    f.load({ "x=0\r\ny=4\r\nn=0\r\nREPETE(I,1)\r\n\tn=n+1\r\n\tx=x+1\r\nREPETE(M,x<>y)\r\nTERMINE(B)\r\n" });
    f.run();
    f.run();
    ASSERT_EQ(f.engine.ScriptError, 0);
    ASSERT_EQ(f.number("n"), 4);
    // "<>" becomes ">": the count, decoded from the old bytes, is 0 on the first turn.
    const Address header = f.engine.procedureAddress(10);
    const int size = f.engine.blocks().peekInt16(header + header::SizeOffset);
    const std::uint8_t* code = std::as_const(f.engine.blocks()).data(header, size);
    const auto* found = std::find(code, code + size, op::NotEqual);
    ASSERT_NE(found, code + size);
    f.engine.blocks().pokeByte(header + static_cast<Address>(found - code), op::Greater);
    f.run();
    ASSERT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("n"), 1);
}

TEST(FlowStatements, AStatementRegisteredAsAFunctionObjectRunsFromItsFormAndAsRegisteredAgain)
{
    FlowFixture f;
    int calls = 0;
    // Opcode 200 stands for any statement: it stores its number, scaled, into its target.
    const auto scaled = [&calls](double scale) {
        return [&calls, scale](Engine& engine) {
            ++calls;
            StatementOperands in(engine);
            in.option();
            in.decodeNumbers();
            if (const auto value = in.number())
                in.storeNumber(*value * scale);
        };
    };
    f.engine.registerStatement(200, scaled(1));
    f.load({ "s=0\r\nn=0\r\nREPETE(I,4)\r\n\tn=n+1\r\n\tFRACTALE(A,s+n,s)\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
    f.run();
    ASSERT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("s"), 1 + 2 + 3 + 4);
    EXPECT_EQ(calls, 4);
    Address statement = 0;
    for (Record record = recordAt(f.engine, f.engine.procedureAddress(10) + header::Size); !record.end; record = recordAt(f.engine, record.next))
        if (record.opcode == 200)
            statement = record.payload - statement::PayloadOffset;
    ASSERT_NE(statement, 0);
    EXPECT_NE(f.engine.decodedCode().statementForm(statement), nullptr);
    f.engine.registerStatement(200, scaled(10));
    f.run();
    ASSERT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("s"), 10 * (10 * (10 * (10 * 1 + 2) + 3) + 4));
    EXPECT_EQ(calls, 8);
}

TEST(FlowStatements, ElementsComparedInSiAndLoopCountsGiveEachTurnsOutcome)
{
    // t holds 0, 3, 1, 4, 1, 5; u is 2 x 3 of the same; each turn compares the element at i.
    const std::string opening = "TABLE(A,t,5)\r\nTABLE(A,u,1,2)\r\nt[1]=3\r\nt[2]=1\r\nt[3]=4\r\nt[4]=1\r\nt[5]=5\r\n"
                                "u[0,1]=3\r\nu[0,2]=1\r\nu[1,0]=4\r\nu[1,1]=1\r\nu[1,2]=5\r\ni=0\r\nk=2\r\nr=0\r\n";
    const double t[] = { 0, 3, 1, 4, 1, 5 };
    struct Case {
        const char* comparison;
        std::function<bool(int)> holds;
    };
    const std::vector<Case> cases {
        { "t[i]<k", [&](int i) { return t[i] < 2; } },
        { "t[i]>=V0", [&](int i) { return t[i] >= 1; } },
        { "-t[i]<-2", [&](int i) { return -t[i] < -2; } },
        { "u[ENT(i/3),i-(ENT(i/3)*3)]=1", [&](int i) { return t[i] == 1; } },
        { "u[0,i]<>3", [&](int i) { return i > 2 ? true : t[i] != 3; } }, // u[0,3..5] is past the bound: not reached
        // Several values, each read: a variable, a chain and a literal as the index.
        { "t[i]>=V0,t[i+1-1]<4,t[5]=5", [&](int i) { return t[i] >= 1 && t[i] < 4; } },
        { "t[i*1]>-V0,t[0]<>0", [](int) { return false; } },
        // Each comparison, an index of each kind, and each value after the first.
        { "t[i]<>1", [&](int i) { return t[i] != 1; } },
        { "t[i]<=V0", [&](int i) { return t[i] <= 1; } },
        { "-t[i-0]=-1", [&](int i) { return t[i] == 1; } },
        { "i<9,t[V0+i-1]>k", [&](int i) { return t[i] > 2; } },
        { "t[1]>=3,t[i]>=k,t[-i+i+i]<>0", [&](int i) { return t[i] >= 2 && t[i] != 0; } },
        { "t[i]<5,V0,t[i]>0", [&](int i) { return t[i] < 5 && t[i] > 0; } },
        // An index of two variables or locals (V0 is 1), or with a literal applied, by each operator.
        { "t[i/k]<3", [&](int i) { return t[i / 2] < 3; } },
        { "t[i*V0]<>1", [&](int i) { return t[i] != 1; } },
        { "k<9,t[V0*i]>=k", [&](int i) { return t[i] >= 2; } },
        { "t[V0+V0]=1,t[V0+2]>i", [&](int i) { return i < 4; } },
        { "t[i*k/2]>V0", [&](int i) { return t[i] > 1; } },
        { "t[i-k+2]<=V0,t[V0-V0+1]=3", [&](int i) { return t[i] <= 1; } },
        { "t[5-i]<>1,t[1+V0]=1", [&](int i) { return t[5 - i] != 1; } },
        // Compared with a literal, by its own runner: an index of each kind.
        { "t[i-k+k]>=0.5,t[i]<>4.5,t[i/1]<=4,t[V0]>-0", [&](int i) { return t[i] >= 0.5 && t[i] <= 4; } },
    };
    for (const auto& c : cases) {
        const bool bounded = std::string(c.comparison).starts_with("u[0,i]");
        const int turns = bounded ? 3 : 6;
        double expected = 0;
        for (int i = 0; i < turns; ++i)
            expected = expected * 2 + (c.holds(i) ? 1 : 0);
        FlowFixture f;
        registerArrayStatements(f.engine);
        f.load({ opening + "REPETE(I," + std::to_string(turns) + ")\r\n\tr=r*2\r\n\tSI(T," + c.comparison + ")\r\n\t\tr=r+1\r\n\tSI(F)\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0) << c.comparison;
        EXPECT_EQ(f.number("r"), expected) << c.comparison;
    }
    // Past the bound, on the fourth turn, the element fails as the interpreter's read does.
    FlowFixture f;
    registerArrayStatements(f.engine);
    f.load({ opening + "REPETE(I,6)\r\n\tr=r+1\r\n\tREPETE(C,u[0,i]<9)\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 10);
    EXPECT_EQ(f.number("r"), 4);
    EXPECT_EQ(f.number("i"), 3);
    // Every value of an SI is read though the first fails: an element past
    // the bound after it fails as the interpreter's read does.
    FlowFixture g;
    registerArrayStatements(g.engine);
    g.load({ opening + "REPETE(I,6)\r\n\tr=r+1\r\n\tSI(T,t[0]=1,t[i+3]<9)\r\n\t\tr=0\r\n\tSI(F)\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
    g.run();
    EXPECT_EQ(g.engine.ScriptError, 10);
    EXPECT_EQ(g.number("r"), 4);
    EXPECT_EQ(g.number("i"), 3);
}

// A counted loop opened again reads its count each time it opens.
TEST(FlowStatements, LoopOpeningCountsOfEveryKindOfValueGiveTheSameTurnsEachTimeTheLoopOpens)
{
    // Opened four times: the first count is read by the statement, the others from its form.
    const std::string opening = "TABLE(A,t,2)\r\nt[0]=2\r\nt[1]=-3.7\r\nt[2]=0\r\nk=3\r\ns=0\r\n";
    struct Case {
        const char* count;
        double turns;
    };
    const Case cases[] {
        { "4", 4 },
        { "k", 3 },
        { "k-1", 2 },
        { "t[0]", 2 },
        { "t[1]", 3 },
        { "-2.9", 2 },
        { "0", 1 },
        { "t[2]", 1 },
        { "MOD(7,k)", 1 },
        { "k>2", 1 },
        { "k<2", 1 },
        { "(k+1)*2", 8 },
    };
    for (const auto& c : cases) {
        FlowFixture f;
        registerArrayStatements(f.engine);
        f.load({ opening + "REPETE(I,4)\r\n\tREPETE(I," + c.count + ")\r\n\t\ts=s+1\r\n\tREPETE(B)\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0) << c.count;
        EXPECT_EQ(f.number("s"), 4 * c.turns) << c.count;
        EXPECT_EQ(f.engine.LoopDepth, 0) << c.count;
    }
    // Past the bound, on the third opening, the element fails as the statement's read does.
    FlowFixture f;
    registerArrayStatements(f.engine);
    f.load({ opening + "x=0\r\nREPETE(I,4)\r\n\tREPETE(I,t[x])\r\n\t\ts=s+1\r\n\tREPETE(B)\r\n\tx=x+1\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 10);
    EXPECT_EQ(f.number("s"), 6);
    EXPECT_EQ(f.number("x"), 3);
}

// A loop's end whose count is any value: each turn reads it again, and a
// count of 0 (truncated toward zero, its sign dropped) closes the loop.
TEST(FlowStatements, LoopEndCountsOfEveryKindOfValueCloseTheLoopOnTheirFirstZero)
{
    // t holds 5, 4, -3, -0.5, 0.5, 9; x counts the turns from 1.
    const std::string opening = "TABLE(A,t,5)\r\nt[0]=5\r\nt[1]=4\r\nt[2]=-3\r\nt[3]=-0.5\r\nt[4]=0.5\r\nt[5]=9\r\nx=0\r\nk=3\r\nn=0\r\n";
    struct Case {
        const char* count;
        double turns;
    };
    const Case cases[] {
        { "k-x", 3 },
        { "t[x]", 3 },
        { "t[x]+0.5", 3 },
        { "t[x-1]*0.2", 2 },
        { "MOD(7,x+2)", 5 },
        { "IMPAIR(x)", 2 },
        { "-ABS(k-x)", 3 },
        { "(x-2)*(x-5)", 2 },
        { "-t[x]+t[x]", 1 },
        { "V3", 1 },
    };
    for (const auto& c : cases) {
        FlowFixture f;
        registerArrayStatements(f.engine);
        // Three times over, so that a count read once only is read again from its form.
        f.load({ opening + "s=0\r\nREPETE(I,3)\r\n\tx=0\r\n\tn=0\r\n\tREPETE(I,1)\r\n\t\tn=n+1\r\n\t\tx=x+1\r\n\tREPETE(M," + c.count
            + ")\r\n\ts=s+n\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0) << c.count;
        EXPECT_EQ(f.number("n"), c.turns) << c.count;
        EXPECT_EQ(f.number("s"), 3 * c.turns) << c.count;
    }
    // Past the bound, on the sixth turn, the element fails as the interpreter's read does.
    FlowFixture f;
    registerArrayStatements(f.engine);
    f.load({ opening + "t[3]=7\r\nt[4]=2\r\nREPETE(I,1)\r\n\tn=n+1\r\n\tx=x+1\r\nREPETE(M,t[x])\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 10);
    EXPECT_EQ(f.number("n"), 6);
    EXPECT_EQ(f.number("x"), 6);
}
