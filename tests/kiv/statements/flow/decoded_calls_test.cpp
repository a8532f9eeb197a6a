// Calls read their values from a list decoded once; these tests hold what
// they bind, return and fail with to what the statements say, in loops that
// run the decoded list again and again, and after the code is written.

#include "base/keyword_table.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/arrays/table.h"
#include "kiv/statements/flow/flow_statements.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kiv;

struct CallFixture {
    base::KeywordTable keywords;
    Engine engine;
    Compiler compiler { engine.memory(), keywords };

    CallFixture()
    {
        registerFlowStatements(engine);
        registerArrayStatements(engine);
    }

    void load(const std::vector<std::string>& blocks)
    {
        engine.InitRuntime();
        engine.ResetScriptMemory();
        const ProgramCompileResult result = compileProgram(compiler, engine.memory(), keywords, blocks);
        ASSERT_TRUE(result.ok()) << "block " << result.failedBlock << " error " << result.compile.error;
    }
    void run()
    {
        engine.StopFlag = 0;
        engine.RunProcedure(10, 1);
    }
    double number(const std::string& name)
    {
        for (int n = 1; n <= 254; ++n)
            if (engine.memory().VariableNames[n] == name)
                return engine.blocks().peekDouble(variableRecordAddr(n) + variable::ValueOffset);
        ADD_FAILURE() << "no variable " << name;
        return 0;
    }
    double local(int key, int n) { return engine.blocks().peekDouble(engine.procedureAddress(key) + header::LocalsOffset + 8 * n); }
    // The address of the first copy of value's bytes in the procedure of key.
    Address literal(int key, double value)
    {
        const Address header = engine.procedureAddress(key);
        const int size = engine.blocks().peekInt16(header + header::SizeOffset);
        const std::uint8_t* bytes = std::as_const(engine.blocks()).data(header, size);
        for (int at = 0; at + 8 <= size; ++at)
            if (std::memcmp(bytes + at, &value, sizeof value) == 0)
                return header + at;
        ADD_FAILURE() << "no literal " << value;
        return 0;
    }
};

TEST(DecodedCalls, CallsBindAndReturnWhatTheirValuesGive)
{
    struct Case {
        const char* name;
        std::vector<std::string> blocks;
        std::int16_t error;
        std::map<std::string, double> numbers;
    };
    const Case cases[] = {
        { "expressions, elements, comparisons, functions and a computed key",
          { "TABLE(A,t,3)\r\nt[2]=4\r\nx=5\r\ny=-2\r\ni=0\r\nsum=0\r\nk=2\r\nREPETE(I,3)\r\n\ti=i+1\r\n"
            "\tGROUPE(A,k*10,x*2+1,t[2],-x,x>y,i,MOD(x+i,3),t[i-1]+y)\r\n\tsum=sum+a+b+c+d+e+f+g\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "a=V0\r\nb=V1\r\nc=V2\r\nd=V3\r\ne=V4\r\nf=V5\r\ng=V6\r\nTERMINE(B)\r\n" },
          0, { { "sum", 40 }, { "a", 11 }, { "b", 4 }, { "c", -5 }, { "d", 1 }, { "e", 3 }, { "f", 2 }, { "g", 2 } } },
        // A procedure's locals are one set: each value is bound before the next is read.
        { "recursion binds one value after the other",
          { "d=0\r\nGROUPE(A,20,1,2,0)\r\nTERMINE(B)\r\n", "GROUPE(C,2,V2,3,20,V1,V0,V2+1)\r\nd=d*10+V2\r\nTERMINE(B)\r\n" },
          0, { { "d", 3333 } } },
        { "returns with values into the caller and jumps on",
          { "GROUPE(A,20,4,5)\r\nr=V0\r\nq=V1\r\nGROUPE(A,20,3,1)\r\np=V0\r\nTERMINE(B)\r\n", "TERMINE(A,30,V0*V1,V0-V1)\r\n",
            "TERMINE(A,0,V0+V1*100,V1)\r\n" },
          0, { { "r", 1900 }, { "q", -1 }, { "p", 500 } } },
        { "conditional calls and returns",
          { "n=0\r\ns=0\r\nREPETE(I,9)\r\n\tn=n+1\r\n\tGROUPE(C,2,MOD(n,3),1,20,n)\r\n\tGROUPE(C,5,n,7,20,n*100)\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "s=s+V0\r\nTERMINE(D,4,V0,50)\r\ns=s+1000\r\nTERMINE(B)\r\n" },
          0, { { "n", 9 }, { "s", 3 + 6 + 9 + 3000 + 700 + 800 + 900 } } },
        // t has elements 0 to 3: the second turn reads t[4].
        { "a value that fails stops the call after the values before it",
          { "TABLE(A,t,3)\r\ni=0\r\nREPETE(I,3)\r\n\ti=i+1\r\n\tGROUPE(A,20,i,t[i*2],8)\r\n\tn=i\r\nREPETE(B)\r\nTERMINE(B)\r\n", "c=c+1\r\nTERMINE(B)\r\n" },
          10, { { "i", 2 }, { "n", 1 }, { "c", 1 } } },
        { "a missing procedure is found before the values are read",
          { "x=0\r\nGROUPE(A,20,1)\r\nGROUPE(A,70,x/0)\r\nTERMINE(B)\r\n", "x=V0\r\nTERMINE(B)\r\n" }, 5, { { "x", 1 } } },
    };
    for (const auto& c : cases) {
        CallFixture f;
        f.load(c.blocks);
        f.run();
        EXPECT_EQ(f.engine.ScriptError, c.error) << c.name;
        for (const auto& [name, value] : c.numbers)
            EXPECT_EQ(f.number(name), value) << c.name << ": " << name;
    }
}

TEST(DecodedCalls, AFailedValueLeavesTheValuesBoundBeforeIt)
{
    CallFixture f;
    f.load({ "TABLE(A,t,3)\r\ni=0\r\nREPETE(I,3)\r\n\ti=i+1\r\n\tGROUPE(A,20,i,t[i*2],8)\r\nREPETE(B)\r\nTERMINE(B)\r\n", "TERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 10);
    EXPECT_EQ(f.local(20, 0), 2);
    EXPECT_EQ(f.local(20, 1), 0) << "bound on the first turn, from t[2]";
    EXPECT_EQ(f.local(20, 2), 8) << "bound on the first turn";
}

TEST(DecodedCalls, WritingACallsValuesChangesWhatItBinds)
{
    CallFixture f;
    f.load({ "n=0\r\nREPETE(I,2)\r\n\tGROUPE(A,20,1234.5,n)\r\nREPETE(B)\r\nTERMINE(B)\r\n", "n=n+V0\r\nTERMINE(B)\r\n" });
    f.run();
    ASSERT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("n"), 2469);
    f.engine.blocks().pokeDouble(f.literal(10, 1234.5), 1);
    f.run();
    EXPECT_EQ(f.number("n"), 2);

    // The same program compiled again with another value binds the new one.
    f.load({ "n=0\r\nREPETE(I,2)\r\n\tGROUPE(A,20,4321.5,n)\r\nREPETE(B)\r\nTERMINE(B)\r\n", "n=n+V0\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.number("n"), 8643);
}

} // namespace
