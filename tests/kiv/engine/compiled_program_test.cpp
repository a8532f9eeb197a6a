// Programs written as source, compiled by the compiler and run by the engine.

#include "assembler.h"

#include "base/keyword_table.h"
#include "kiv/compiler/compiler.h"
#include "kiv/engine/system_host.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

struct CompiledMachine {
    CompiledMachine()
    {
        engine.ResetScriptMemory();
        engine.InitRuntime();
    }
    void compile(std::string source, int block)
    {
        const auto result = compiler.compileProcedure(base::TextView(source), 0, block);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(result.ok()) << "error " << result.error << " at line " << result.errorLine;
        ASSERT_TRUE(result.installed);
    }
    int variable(const std::string& name)
    {
        const auto& names = engine.memory().VariableNames;
        for (int n = 1; n < 256; ++n)
            if (names[n] == name)
                return n;
        ADD_FAILURE() << "no variable " << name;
        // The failure is already noted; 1 keeps the caller's read on a valid record address.
        return 1;
    }
    double number(const std::string& name)
    {
        return engine.blocks().peekDouble(variableRecordAddr(variable(name)) + variable::ValueOffset);
    }
    const std::string& text(const std::string& name)
    {
        // A text variable's record holds not the text but the number of its string slot.
        return engine.StringSlots[engine.blocks().peekByte(variableRecordAddr(variable(name)) + variable::SlotOffset)].bytes();
    }

    // Declaration order is construction order, and it matters here: the host refers to the two
    // members above it, the engine points to the host, and the compiler works on the engine's
    // memory.
    base::LanguageTable texts;
    base::SystemSettings settings;
    SystemHost host { texts, settings };
    Engine engine { &host };
    base::KeywordTable keywords;
    Compiler compiler { engine.memory(), keywords };
};

TEST(CompiledProgram, AssignmentsAndTextOperationsRun)
{
    CompiledMachine m;
    // s$ gets "bonjour " and "monde" joined, 13 characters with the blank, so n is 13. V0 is the
    // argument of the run, 21, which makes y 42.
    m.compile("!Essai\r\n"
              "x=2+3*4\r\n"
              "y=V0*2\r\n"
              "s$(X,bonjour ,monde)\r\n"
              "s$(L,n)\r\n"
              "t$(T,x)\r\n"
              "u$(J,a,b,c)\r\n"
              "z=(x=20)+1\r\n"
              "s$(M)\r\n",
        0);
    m.compile("w=x+100\r\n", 1);
    m.engine.RunProcedure(10, 21);
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.number("x"), 20);
    EXPECT_EQ(m.number("y"), 42);
    EXPECT_EQ(m.text("s$"), "BONJOUR MONDE");
    EXPECT_EQ(m.number("n"), 13);
    EXPECT_EQ(m.text("t$"), "20");
    EXPECT_EQ(m.text("u$"), "abc");
    EXPECT_EQ(m.number("z"), 0) << "a comparison divides the whole expression: x = 21";
    EXPECT_EQ(m.number("w"), 120) << "the run goes on into the next block";
}

TEST(CompiledProgram, ArraysFunctionsAndTheCipher)
{
    CompiledMachine m;
    // a = 3 + 5 = 8, then b = -(8 + 1) * 2 = -18, and 6 is the greatest common divisor of 12 and
    // 18. The first cipher step trims " secret ", so the second gives it back without its blanks.
    m.compile("a=ABS(-3)+MAX(2,5)\r\n"
              "b=-(a+1)*2\r\n"
              "c=PGDC(12,18)\r\n"
              "k$(X, secret )\r\n"
              "k$(A,3)\r\n"
              "k$(A,3)\r\n",
        0);
    m.engine.RunProcedure(10, 0);
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.number("a"), 8);
    EXPECT_EQ(m.number("b"), -18);
    EXPECT_EQ(m.number("c"), 6);
    EXPECT_EQ(m.text("k$"), "secret") << "the cipher undoes itself";
}

} // namespace
