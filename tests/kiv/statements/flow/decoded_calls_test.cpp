// Calls read their values from a list decoded once; these tests hold what
// they bind, return and fail with to what the statements say, in loops that
// run the decoded list again and again, and after the code is written.

#include "base/keyword_table.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/arrays/table.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/shared/operand_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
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
    // The address of the first copy of bytes in the procedure of key.
    Address find(int key, const std::vector<std::uint8_t>& bytes)
    {
        const Address header = engine.procedureAddress(key);
        const int size = engine.blocks().peekInt16(header + header::SizeOffset);
        const std::uint8_t* code = std::as_const(engine.blocks()).data(header, size);
        for (int at = 0; at + static_cast<int>(bytes.size()) <= size; ++at)
            if (std::memcmp(code + at, bytes.data(), bytes.size()) == 0)
                return header + at;
        ADD_FAILURE() << "no such bytes in " << key;
        return 0;
    }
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
        // Turn after turn, so that the calls and returns run from their forms.
        { "recursion binding values that read the locals bound before them",
          { "s=0\r\nREPETE(I,3)\r\n\tGROUPE(A,20,4,1)\r\n\ts=s*10+V0+V1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "TERMINE(D,3,V0,1)\r\nGROUPE(A,20,V0-1,V1+V0)\r\nTERMINE(A,0,V1,V0*2)\r\n" },
          0, { { "s", 6216 } } },
        { "recursion binding values that read only their own locals and those after them",
          { "s=0\r\nREPETE(I,3)\r\n\tGROUPE(A,20,4,1)\r\n\ts=s*100+V0+V1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "TERMINE(D,3,V0,1)\r\nGROUPE(A,20,V0-1,V1*2)\r\nTERMINE(A,0,V0+V1,V1-V0)\r\n" },
          0, { { "s", -181818 } } },
        { "recursion over a tree kept in arrays, its values elements",
          { "TABLE(A,l,6)\r\nTABLE(A,r,6)\r\nTABLE(A,w,6)\r\nl[0]=1\r\nr[0]=2\r\nl[1]=3\r\nr[1]=4\r\nl[2]=5\r\nr[2]=6\r\n"
            "i=0\r\nREPETE(I,7)\r\n\tw[i]=i+1\r\n\tSI(T,i>2)\r\n\t\tl[i]=-1\r\n\t\tr[i]=-1\r\n\tSI(F)\r\n\ti=i+1\r\nREPETE(B)\r\n"
            "p=0\r\nTABLE(A,k,7)\r\ns=0\r\nREPETE(I,3)\r\n\tGROUPE(A,20,0)\r\n\ts=s+V0\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "SI(T,V0<0)\r\n\tTERMINE(A,0,0)\r\nSI(F)\r\nk[p]=V0\r\np=p+1\r\nGROUPE(A,20,l[V0])\r\nk[p+3]=V0\r\n"
            "GROUPE(A,20,r[k[p-1]])\r\np=p-1\r\nTERMINE(A,0,k[p+4]+V0+w[k[p]])\r\n" },
          0, { { "s", 3 * 28 }, { "p", 0 } } },
        // t is 5, 6, 7, 8: values and returned values elements of one index of each kind, negated or not.
        { "values elements of an index of every kind",
          { "TABLE(A,t,3)\r\nt[0]=5\r\nt[1]=6\r\nt[2]=7\r\nt[3]=8\r\ni=1\r\ns=0\r\nREPETE(I,3)\r\n"
            "\tGROUPE(A,20,t[i],t[2],-t[i],t[i+1],2,-1)\r\n\ts=s+(V0*10)+V1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "a=V0\r\nb=V1\r\nc=V2\r\nd=V3\r\nTERMINE(A,0,t[V4],-t[-V5])\r\n" },
          0, { { "s", 3 * (7 * 10 - 6) }, { "a", 6 }, { "b", 7 }, { "c", -6 }, { "d", 7 } } },
        { "values chaining elements, pushed, nested in indices and of two dimensions",
          { "TABLE(A,t,3)\r\nTABLE(A,m,2,3)\r\nt[0]=2\r\nt[1]=3\r\nt[2]=1\r\nm[1,2]=7\r\nm[2,1]=5\r\ni=0\r\nREPETE(I,3)\r\n"
            "\tGROUPE(A,20,t[i]*2+t[t[i]],-m[t[2],t[0]]+i,m[1,t[t[3]+1]-1]-t[i],i+t[t[t[i]]])\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "a=a+V0\r\nb=b+V1\r\nc=c+V2\r\nd=d+V3\r\nTERMINE(B)\r\n" },
          0, { { "a", 16 }, { "b", -18 }, { "c", 15 }, { "d", 8 } } },
        // t is 2, 3, 3, 0; m[1, 2] is 3, its other elements 0.
        { "values comparing with an element on their right",
          { "TABLE(A,t,3)\r\nTABLE(A,m,2,3)\r\nt[0]=2\r\nt[1]=3\r\nt[2]=3\r\nm[1,2]=3\r\ni=0\r\ns=0\r\nREPETE(I,3)\r\n"
            "\tGROUPE(A,20,t[i]=t[i+1],i<t[i],t[1]-1>=m[1,i+1],-t[2]<>-m[1,2])\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "s=s+V0+(10*V1)+(100*V2)+(1000*V3)\r\nTERMINE(B)\r\n" },
          0, { { "s", 110 + 11 + 110 }, { "i", 3 } } },
        // t is 0, 1, 0, 1, 0, 1; j is 1: indices of two and of three steps, compared and not.
        { "values of elements indexed by short chains",
          { "TABLE(A,t,5)\r\nt[1]=1\r\nt[3]=1\r\nt[5]=1\r\nj=1\r\nk=1\r\ni=0\r\ns=0\r\nREPETE(I,3)\r\n"
            "\tGROUPE(A,20,t[i+j]=1,t[i-j+1]=0,t[i+j+1]<>k,t[i+j+1])\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "s=s+V0+(10*V1)+(100*V2)+(1000*V3)\r\nTERMINE(B)\r\n" },
          0, { { "s", 111 + 1000 + 111 }, { "i", 3 } } },
        { "returns with values into the caller and jumps on",
          { "GROUPE(A,20,4,5)\r\nr=V0\r\nq=V1\r\nGROUPE(A,20,3,1)\r\np=V0\r\nTERMINE(B)\r\n", "TERMINE(A,30,V0*V1,V0-V1)\r\n",
            "TERMINE(A,0,V0+V1*100,V1)\r\n" },
          0, { { "r", 1900 }, { "q", -1 }, { "p", 500 } } },
        // Keys below 10, past the procedure table or outside 16 bits name no procedure, whatever the table holds.
        { "returns whose key names no procedure go back to the caller with their values",
          { "s=0\r\nREPETE(I,3)\r\n\tGROUPE(A,20,1)\r\n\ts=s+V0\r\n\tGROUPE(A,30,2)\r\n\ts=s+V0\r\n\tGROUPE(A,40,3)\r\n\ts=s+V0\r\n"
            "\tGROUPE(A,50,4)\r\n\ts=s+V0\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "TERMINE(A,5,V0*10)\r\n", "TERMINE(A,-20,V0*10)\r\n", "TERMINE(A,650,V0*10)\r\n", "TERMINE(A,70000,V0*10)\r\n" },
          0, { { "s", 3 * (10 + 20 + 30 + 40) } } },
        { "conditional calls and returns",
          { "n=0\r\ns=0\r\nREPETE(I,9)\r\n\tn=n+1\r\n\tGROUPE(C,2,MOD(n,3),1,20,n)\r\n\tGROUPE(C,5,n,7,20,n*100)\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "s=s+V0\r\nTERMINE(D,4,V0,50)\r\ns=s+1000\r\nTERMINE(B)\r\n" },
          0, { { "n", 9 }, { "s", 3 + 6 + 9 + 3000 + 700 + 800 + 900 } } },
        // t is 3, 1, 2, 1, each a mode: <=, <>, <, <>; the caller's V0 is 1.
        { "conditional calls comparing elements, functions and locals",
          { "TABLE(A,t,3)\r\nt[0]=3\r\nt[1]=1\r\nt[2]=2\r\nt[3]=1\r\ni=0\r\ns=0\r\nREPETE(I,4)\r\n"
            "\tGROUPE(C,t[i],MOD(i,2),V0,20,t[i]*10,i+1)\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "s=s+V0+V1\r\nTERMINE(B)\r\n" },
          0, { { "i", 4 }, { "s", 31 + 23 } } },
        // t has elements 0 to 3: the third turn compares t[4].
        { "a conditional call whose compared number fails stops before its values",
          { "TABLE(A,t,3)\r\ni=0\r\nREPETE(I,3)\r\n\tGROUPE(C,0,t[i*2],0,20,i)\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n", "c=c+1\r\nTERMINE(B)\r\n" },
          10, { { "i", 2 }, { "c", 2 } } },
        // t has elements 0 to 3: the second turn reads t[4].
        { "a value that fails stops the call after the values before it",
          { "TABLE(A,t,3)\r\ni=0\r\nREPETE(I,3)\r\n\ti=i+1\r\n\tGROUPE(A,20,i,t[i*2],8)\r\n\tn=i\r\nREPETE(B)\r\nTERMINE(B)\r\n", "c=c+1\r\nTERMINE(B)\r\n" },
          10, { { "i", 2 }, { "n", 1 }, { "c", 1 } } },
        // The second turn reads t[4].
        { "a value whose element of a plain index fails stops the call after the values before it",
          { "TABLE(A,t,3)\r\ni=2\r\nREPETE(I,3)\r\n\ti=i+1\r\n\tGROUPE(A,20,i,t[i],8)\r\n\tn=i\r\nREPETE(B)\r\nTERMINE(B)\r\n", "c=c+1\r\nTERMINE(B)\r\n" },
          10, { { "i", 4 }, { "n", 3 }, { "c", 1 } } },
        { "a value whose element on the right of its comparison fails stops the call after the values before it",
          { "TABLE(A,t,3)\r\ni=0\r\nREPETE(I,3)\r\n\ti=i+1\r\n\tGROUPE(A,20,i,1<t[i*2],8)\r\n\tn=i\r\nREPETE(B)\r\nTERMINE(B)\r\n", "c=c+1\r\nTERMINE(B)\r\n" },
          10, { { "i", 2 }, { "n", 1 }, { "c", 1 } } },
        { "a value whose element indexed by a chain fails stops the call after the values before it",
          { "TABLE(A,t,3)\r\ni=0\r\nREPETE(I,3)\r\n\ti=i+1\r\n\tGROUPE(A,20,i,t[i+i]=0,8)\r\n\tn=i\r\nREPETE(B)\r\nTERMINE(B)\r\n", "c=c+1\r\nTERMINE(B)\r\n" },
          10, { { "i", 2 }, { "n", 1 }, { "c", 1 } } },
        { "a value whose element indexed by a chain of three steps fails stops the call after the values before it",
          { "TABLE(A,t,3)\r\ni=0\r\nREPETE(I,3)\r\n\ti=i+1\r\n\tGROUPE(A,20,i,t[i+i+1]=0,8)\r\n\tn=i\r\nREPETE(B)\r\nTERMINE(B)\r\n", "c=c+1\r\nTERMINE(B)\r\n" },
          10, { { "i", 2 }, { "n", 1 }, { "c", 1 } } },
        // The second turn reads t[t[2] + 1], t[4].
        { "a value whose element of an element fails stops the call after the values before it",
          { "TABLE(A,t,3)\r\nt[1]=1\r\nt[2]=3\r\ni=0\r\nREPETE(I,3)\r\n\ti=i+1\r\n\tGROUPE(A,20,i,t[t[i]+1]*2,8)\r\n\tn=i\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "c=c+V1\r\nTERMINE(B)\r\n" },
          10, { { "i", 2 }, { "n", 1 }, { "c", 6 } } },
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

// Each value is read where it comes from on every turn: a literal, a
// variable, a local of the caller's frame, a negated local.
TEST(DecodedCalls, ValuesFromTheCallersFrameAreReadAgainEachTurn)
{
    CallFixture f;
    f.load({ "n=0\r\nREPETE(I,3)\r\n\tn=n+1\r\n\tGROUPE(A,20,n,7)\r\nREPETE(B)\r\nTERMINE(B)\r\n", "GROUPE(A,30,V1,V0,-V0,n)\r\nTERMINE(B)\r\n",
        "a=a+V0\r\nb=b+V1\r\nc=c+V2\r\nd=d+V3\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    const std::map<std::string, double> sums { { "a", 21 }, { "b", 6 }, { "c", -6 }, { "d", 6 } };
    for (const auto& [name, value] : sums)
        EXPECT_EQ(f.number(name), value) << name;
    EXPECT_EQ(f.local(30, 2), -3);
}

// An array named as a value reads as no number, which leaves the values
// bound before it to the statement's own reading. A procedure that calls
// itself, or returns to itself, reads its values from the locals it binds:
// each value is read once, after the ones before it are bound.
TEST(DecodedCalls, AValueThatReadsAsNoNumberAfterBoundValuesLeavesThemBoundOnce)
{
    struct Case {
        const char* name;
        std::vector<std::string> blocks;
        std::map<std::string, double> numbers;
    };
    const std::string caller = "TABLE(A,t,3)\r\nd=0\r\nGROUPE(A,20,1)\r\nTERMINE(B)\r\n";
    const Case cases[] = {
        { "a call into its own frame", { caller, "d=d*10+V0\r\nTERMINE(D,4,V0,5)\r\nGROUPE(A,20,V0+1,t)\r\nTERMINE(B)\r\n" }, { { "d", 123456 } } },
        { "a return into its own frame", { caller, "TERMINE(D,4,V0,5)\r\nGROUPE(A,20,V0+1)\r\nd=d*10+V0\r\nTERMINE(A,0,V0+1,t)\r\n" },
          { { "d", 67900 } } },
        { "calls and returns between two frames",
          { "TABLE(A,t,3)\r\nn=0\r\ns=0\r\nREPETE(I,4)\r\n\tn=n+1\r\n\tGROUPE(A,20,n,t,n*2)\r\n\ts=s*10+V0+V1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "TERMINE(A,0,V2,t)\r\n" },
          { { "n", 4 }, { "s", 2468 } } },
    };
    for (const auto& c : cases) {
        CallFixture f;
        f.load(c.blocks);
        f.run();
        EXPECT_EQ(f.engine.ScriptError, 0) << c.name;
        for (const auto& [name, value] : c.numbers)
            EXPECT_EQ(f.number(name), value) << c.name << ": " << name;
    }
}

TEST(DecodedCalls, FunctionsOfPlainValuesBindWhatTheyCompute)
{
    struct Case {
        double x;
        double y;
        std::vector<double> bound; // MOD(x,y), ENT(x), -ABS(y), MAX(x,V0), MOD(V0,x)
    };
    const Case cases[] {
        { 7, 3, { 1, 7, -3, 7, 1 } },
        { -7, 3, { -1, -7, -3, 1, 1 } },
        // Halves round to even before the division; ENT truncates toward minus infinity.
        { 7.5, 2, { 0, 7, -2, 7.5, 1 } },
        { -6.5, 4, { -2, -7, -4, 1, 1 } },
        { 0.5, 0.4, { 0.4, 0, -0.4, 1, 0.5 } },
        { 5, 0, { 0, 5, 0, 5, 1 } },
        { 1e10, -3, { -3, 1e10, -3, 1e10, 1e10 } },
    };
    for (const auto& c : cases) {
        CallFixture f;
        f.load({ "x=" + std::to_string(c.x) + "\r\ny=" + std::to_string(c.y)
                + "\r\nREPETE(I,3)\r\n\tGROUPE(A,20,MOD(x,y),ENT(x),-ABS(y),MAX(x,V0),MOD(V0,x))\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "TERMINE(B)\r\n" });
        f.run();
        ASSERT_EQ(f.engine.ScriptError, 0) << c.x << " " << c.y;
        for (int n = 0; n < static_cast<int>(c.bound.size()); ++n)
            EXPECT_EQ(f.local(20, n), c.bound[n]) << c.x << " " << c.y << " value " << n;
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

// t ends at index 3: a call or a return that runs from its form reads past
// the bound on the fifth turn and fails there as it fails on its first run,
// from i=4: the same error, where and in which procedure it arose, the
// program counter and the depth it leaves.
TEST(DecodedCalls, AValueOutOfBoundsFailsFromTheFormAsOnTheFirstRun)
{
    struct Case {
        const char* name;
        std::string main;
        std::string callee;
        double n; // what the four turns before the failing one add up
    };
    const std::string opening = "TABLE(A,t,3)\r\nt[3]=5\r\nn=0\r\ni=";
    const Case cases[] = {
        { "a call of one value", "\r\nREPETE(I,6)\r\n\tGROUPE(A,20,t[i])\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n", "n=n+V0+1\r\nTERMINE(B)\r\n", 9 },
        { "a call of two values", "\r\nREPETE(I,6)\r\n\tGROUPE(A,20,t[i],i)\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n", "n=n+V0+V1\r\nTERMINE(B)\r\n", 11 },
        { "a return of one value", "\r\nREPETE(I,6)\r\n\tGROUPE(A,20,i)\r\n\tn=n+V0\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n", "TERMINE(A,0,t[V0])\r\n", 5 },
        { "a return of two values", "\r\nREPETE(I,6)\r\n\tGROUPE(A,20,i)\r\n\tn=n+V0+V1\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n", "TERMINE(A,0,t[V0],2)\r\n", 13 },
        { "a call of three computed values", "\r\nREPETE(I,6)\r\n\tGROUPE(A,20,i*1,t[i]+0,i+1)\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
          "n=n+V1+V2\r\nTERMINE(B)\r\n", 15 },
        { "a return of two computed values", "\r\nREPETE(I,6)\r\n\tGROUPE(A,20,i)\r\n\tn=n+V0+V1\r\n\ti=i+1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
          "TERMINE(A,0,t[V0]+0,V0*2)\r\n", 17 },
    };
    for (const Case& c : cases) {
        const auto failure = [&](int start) {
            CallFixture f;
            f.load({ opening + std::to_string(start) + c.main, c.callee });
            f.run();
            return std::tuple { f.engine.ScriptError, f.engine.ErrorAddress, f.engine.ErrorProcKey, f.engine.ProgramCounter, f.engine.CallDepth,
                f.number("n"), f.number("i") };
        };
        const auto [error, address, key, counter, depth, n, i] = failure(0);
        const auto [firstError, firstAddress, firstKey, firstCounter, firstDepth, firstN, firstI] = failure(4);
        EXPECT_EQ(error, error::BadExpression) << c.name;
        EXPECT_EQ(firstError, error::BadExpression) << c.name;
        EXPECT_EQ(address, firstAddress) << c.name;
        EXPECT_EQ(key, firstKey) << c.name;
        EXPECT_EQ(counter, firstCounter) << c.name;
        EXPECT_EQ(depth, firstDepth) << c.name;
        EXPECT_EQ(n, c.n) << c.name;
        EXPECT_EQ(firstN, 0) << c.name;
        EXPECT_EQ(i, 4) << c.name;
        EXPECT_EQ(firstI, 4) << c.name;
    }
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

// VOCAL(H), which this fixture's engine does not run otherwise, stands for a
// statement that writes into the code or the procedure table while the
// program runs: on its second run, or the one given, it applies the change.
struct ChangingFixture : CallFixture {
    explicit ChangingFixture(std::function<void(ChangingFixture&)> change, int changingRun = 2)
    {
        const int vocal = keywords.numberOf("VOCAL");
        engine.registerStatement(vocal, [this, change, changingRun](Engine& e) {
            e.ReadOptionLetter();
            if (++runs == changingRun)
                change(*this);
        });
    }
    int runs = 0;
};

Address groupeRecord(CallFixture& f, int key) { return f.find(key, { statement::Statement, opcode::GROUPE }); }

// The indent after the GROUPE of procedure 10 rewritten into the procedure's end.
void endOverIndentAfterCall(ChangingFixture& f)
{
    const Address record = groupeRecord(f, 10);
    const Address indent = record + statement::PayloadOffset + f.engine.blocks().peekInt16(record + statement::LengthOffset);
    ASSERT_EQ(f.engine.blocks().peekByte(indent), statement::Indent);
    f.engine.blocks().pokeByte(indent, statement::ProcedureEnd);
    f.engine.blocks().pokeByte(indent + 1, statement::ProcedureEnd);
}

// The address of the double of the first number literal of value in the procedure of key.
Address numberLiteral(CallFixture& f, int key, double value)
{
    std::vector<std::uint8_t> bytes(1 + sizeof value, operand::Number);
    std::memcpy(bytes.data() + 1, &value, sizeof value);
    return f.find(key, bytes) + 1;
}

TEST(DecodedCalls, ChangesToTheCodeOrTheProcedureTableWhileCallsRunAreSeenAtOnce)
{
    // n gains 1 on each call of 20 and 100 on each call of 30; the change comes after the second turn.
    const std::vector<std::string> calls { "n=0\r\nREPETE(I,4)\r\n\tGROUPE(A,20,n)\r\n\tn=V0\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n",
        "TERMINE(A,0,V0+1)\r\n", "TERMINE(A,0,V0+100)\r\n" };
    struct Case {
        const char* name;
        std::vector<std::string> blocks;
        std::function<void(ChangingFixture&)> change;
        std::int16_t error;
        double n;
        int changingRuns; // the runs of VOCAL(H): 2 when the run ends after the change
        int changingRun = 2; // the run of VOCAL(H) that changes
    };
    const Case cases[] = {
        { "the table entry of the called key moved to another procedure", calls,
          [](ChangingFixture& f) { f.engine.blocks().pokeInt32(procedureEntryAddr(1) + ProcedureEntryAddressOffset, f.engine.procedureAddress(30)); },
          0, 202, 4 },
        // 30 called twice before, the change in the fifth turn: nothing more is decoded when the key's calls go there.
        { "the table entry of the called key moved to a procedure called before",
          { "GROUPE(A,30,0)\r\nGROUPE(A,30,0)\r\nn=0\r\nREPETE(I,7)\r\n\tGROUPE(A,20,n)\r\n\tn=V0\r\n\tSI(U,n=2,n=5)\r\n\t\tVOCAL(H)\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            calls[1], calls[2] },
          [](ChangingFixture& f) { f.engine.blocks().pokeInt32(procedureEntryAddr(1) + ProcedureEntryAddressOffset, f.engine.procedureAddress(30)); },
          0, 205, 2 },
        { "the table entry of the called key emptied", calls,
          [](ChangingFixture& f) { f.engine.blocks().pokeInt16(procedureEntryAddr(1), 0); }, error::MissingProcedure, 2, 2 },
        { "the call's key rewritten", calls,
          [](ChangingFixture& f) { f.engine.blocks().pokeDouble(numberLiteral(f, 10, 20), 30); }, 0, 202, 4 },
        // 20 jumps on to 30 with V0 + 1, which returns that + 100.
        { "the return's key rewritten into a jump on", calls,
          [](ChangingFixture& f) { f.engine.blocks().pokeDouble(numberLiteral(f, 20, 0), 30); }, 0, 204, 4 },
        // VOCAL(H) runs from the third turn on; from the fifth call on, the callee adds 5 where it added 2.
        { "the callee's first statement rewritten",
          { "n=0\r\nREPETE(I,6)\r\n\tGROUPE(A,20,1)\r\n\tSI(T,n>5)\r\n\t\tVOCAL(H)\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "n=V0*2+n\r\nTERMINE(B)\r\n" },
          [](ChangingFixture& f) { f.engine.blocks().pokeDouble(numberLiteral(f, 20, 2), 5); }, 0, 18, 4 },
        { "the loop end rewritten into a return",
          calls, [](ChangingFixture& f) { f.engine.blocks().pokeByte(f.find(10, { statement::Statement, opcode::REPETE, 1, 0, 'B' }) + 1, opcode::TERMINE); },
          0, 2, 2 },
        // GROUPE(A,0,...) calls nothing and goes on past the indent after it.
        { "the indent after a call rewritten into the procedure's end",
          { "n=0\r\nREPETE(I,4)\r\n\tGROUPE(A,0,n)\r\n\tn=n+1\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n" },
          endOverIndentAfterCall,
          0, 2, 2 },
        // Turns 3 and 4 skip n=n+1.
        { "an SI without values rewritten into a skip",
          { "n=0\r\nREPETE(I,4)\r\n\tSI(F)\r\n\tn=n+1\r\n\tSI(F)\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n" },
          [](ChangingFixture& f) { f.engine.blocks().pokeByte(f.find(10, { statement::Statement, opcode::SI, 1, 0, 'F' }) + statement::PayloadOffset, 'D'); },
          0, 2, 4 },
        // Turns 3 and 4 add 100 that the SI skipped before.
        { "an SI of all its values rewritten into one of any",
          { "n=0\r\nREPETE(I,4)\r\n\tSI(T,n<0,1)\r\n\t\tn=n+100\r\n\tSI(F)\r\n\tn=n+1\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n" },
          [](ChangingFixture& f) { f.engine.blocks().pokeByte(f.find(10, { statement::Statement, opcode::SI }) + statement::PayloadOffset, 'U'); },
          0, 204, 4 },
        // The third entry of the inner loop turns five times.
        { "a loop's count rewritten",
          { "n=0\r\nREPETE(I,3)\r\n\tREPETE(I,2)\r\n\t\tn=n+1\r\n\tREPETE(B)\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n" },
          [](ChangingFixture& f) { f.engine.blocks().pokeDouble(numberLiteral(f, 10, 2), 5); }, 0, 9, 3 },
    };
    for (const auto& c : cases) {
        ChangingFixture f(c.change, c.changingRun);
        f.load(c.blocks);
        f.run();
        EXPECT_EQ(f.runs, c.changingRuns) << c.name;
        EXPECT_EQ(f.engine.ScriptError, c.error) << c.name;
        EXPECT_EQ(f.number("n"), c.n) << c.name;
    }
}

// A conditional call from its form compares and calls as the statement does,
// leaving its mode, the numbers it compares and its key in ArgValues and its
// last value in the accumulator; a change of its bytes or of the procedure
// table while the calls run is seen at once.
TEST(DecodedCalls, AConditionalCallSeesChangesAndLeavesWhatTheStatementLeaves)
{
    // s gains n on each call of 20 and 100 n on each call of 30; the change comes after the second turn.
    const std::vector<std::string> blocks { "n=0\r\ns=0\r\nREPETE(I,4)\r\n\tn=n+1\r\n\tGROUPE(C,2,n,1000,20,n)\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n",
        "s=s+V0\r\nTERMINE(B)\r\n", "s=V0*100+s\r\nTERMINE(B)\r\n" };
    struct Case {
        const char* name;
        std::function<void(ChangingFixture&)> change;
        std::int16_t error;
        double s;
        std::array<double, 4> numbers; // ArgValues 0 to 3 after the last turn
    };
    const Case cases[] = {
        { "the table entry of the called key moved to another procedure",
          [](ChangingFixture& f) { f.engine.blocks().pokeInt32(procedureEntryAddr(1) + ProcedureEntryAddressOffset, f.engine.procedureAddress(30)); },
          0, 1 + 2 + 300 + 400, { 2, 4, 1000, 20 } },
        // Found before the comparison: a missing procedure fails whether it holds or not.
        { "the table entry of the called key emptied", [](ChangingFixture& f) { f.engine.blocks().pokeInt16(procedureEntryAddr(1), 0); },
          error::MissingProcedure, 3, { 2, 3, 1000, 20 } },
        { "the mode rewritten into one that does not hold", [](ChangingFixture& f) { f.engine.blocks().pokeDouble(numberLiteral(f, 10, 2), 4); },
          0, 3, { 4, 4, 1000, 20 } },
        { "the key rewritten into none", [](ChangingFixture& f) { f.engine.blocks().pokeDouble(numberLiteral(f, 10, 20), 0); },
          0, 3, { 2, 4, 1000, 0 } },
    };
    for (const auto& c : cases) {
        ChangingFixture f(c.change);
        f.load(blocks);
        f.run();
        EXPECT_EQ(f.engine.ScriptError, c.error) << c.name;
        EXPECT_EQ(f.number("s"), c.s) << c.name;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.engine.ArgValues[i], c.numbers[i]) << c.name << ": number " << i;
    }

    // A comparison that does not hold reads the values all the same, the last one left in the accumulator.
    CallFixture f;
    f.load({ "n=0\r\nREPETE(I,3)\r\n\tn=n+1\r\n\tGROUPE(C,4,n,5,20,n*10,n+7)\r\nREPETE(B)\r\nTERMINE(B)\r\n", "TERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.engine.NumAccumulator, 10);
}

// A return that ends its procedure, its procedure's end watched with it: that
// byte rewritten into a number's mark after the second turn, the returns read
// the next eight bytes, the start of the next procedure's header, as a second value.
TEST(DecodedCalls, TheProcedureEndAfterAReturnRewrittenIsReadAtOnce)
{
    Address end = 0;
    ChangingFixture f([&end](ChangingFixture& f) {
        const Address record = f.find(20, { statement::Statement, opcode::TERMINE });
        end = record + statement::PayloadOffset + f.engine.blocks().peekInt16(record + statement::LengthOffset);
        ASSERT_EQ(f.engine.blocks().peekByte(end), statement::ProcedureEnd);
        f.engine.blocks().pokeByte(end, operand::Number);
    });
    f.load({ "n=0\r\nm=0\r\nREPETE(I,4)\r\n\tGROUPE(A,20,n)\r\n\tn=V0\r\n\tm=V1\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n",
        "TERMINE(A,0,V0+1)\r\n", "TERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("n"), 4);
    ASSERT_NE(end, 0);
    EXPECT_EQ(f.number("m"), f.engine.blocks().peekDouble(end + 1));
}

// A call followed at once by a decoded assignment, whose first byte that
// entry watches: that byte rewritten into a number's mark after the third
// turn, once the call has run from its form, the calls read the assignment's
// other bytes as a second value, up to the record after it, and the
// assignment no longer runs.
TEST(DecodedCalls, TheRecordAfterACallRewrittenIsReadAtOnce)
{
    Address assignment = 0;
    ChangingFixture f([&assignment](ChangingFixture& f) {
        assignment = f.find(20, { statement::Assignment });
        ASSERT_EQ(f.engine.blocks().peekInt16(assignment + 1), 8 - 2) << "n=V0 fills a number's eight bytes";
        f.engine.blocks().pokeByte(assignment, operand::Number);
    }, 3);
    f.load({ "n=0\r\nm=0\r\nREPETE(I,5)\r\n\tGROUPE(A,20,n)\r\nREPETE(B)\r\nTERMINE(B)\r\n", "GROUPE(A,30,V0)\r\nn=V0\r\nm=V1\r\nVOCAL(H)\r\nTERMINE(B)\r\n",
        "TERMINE(A,0,V0+1,V1)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("n"), 3);
    ASSERT_NE(assignment, 0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(f.number("m")), std::bit_cast<std::uint64_t>(f.engine.blocks().peekDouble(assignment + 1)));
}

// A call or return from its form runs a handler chosen by the form's letter
// and key, and finds its procedure again only after a write into the
// procedure table: a change of either while the calls run is seen at once.
TEST(DecodedCalls, ALetterOrTableEntryChangedUnderARunningCallIsSeenAtOnce)
{
    const std::string caller = "n=0\r\nREPETE(I,4)\r\n\tGROUPE(A,20,n)\r\n\tn=V0\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n";
    const auto letterOf = [](ChangingFixture& f, int key, std::uint8_t op) { return f.find(key, { statement::Statement, op }) + statement::PayloadOffset; };
    struct Case {
        const char* name;
        std::vector<std::string> blocks;
        std::function<void(ChangingFixture&)> change;
        double n;
    };
    const Case cases[] = {
        // TERMINE(C,0,...) returns without a value: n keeps what V0 kept.
        { "a return's letter rewritten into a condition", { caller, "TERMINE(A,0,V0+1)\r\n" },
          [&](ChangingFixture& f) { f.engine.blocks().pokeByte(letterOf(f, 20, opcode::TERMINE), 'C'); }, 2 },
        { "a return's letter rewritten into a plain return", { caller, "TERMINE(A,0,V0+1)\r\n" },
          [&](ChangingFixture& f) { f.engine.blocks().pokeByte(letterOf(f, 20, opcode::TERMINE), 'B'); }, 2 },
        // 20 jumps on to 30, which adds 100, until 30 leaves the table; then 20 returns.
        { "the table entry of a jump on's key emptied", { caller, "TERMINE(A,30,V0+1)\r\n", "TERMINE(A,0,V0+100)\r\n" },
          [](ChangingFixture& f) { f.engine.blocks().pokeInt16(procedureEntryAddr(2), 0); }, 204 },
        // 20 returns while no procedure has key 40, then jumps on to the one the entry names.
        { "the table entry of a return's key filled", { caller, "TERMINE(A,40,V0+1)\r\n", "TERMINE(A,0,V0+100)\r\n" },
          [](ChangingFixture& f) {
              f.engine.blocks().pokeInt32(procedureEntryAddr(3) + ProcedureEntryAddressOffset, f.engine.procedureAddress(30));
              f.engine.blocks().pokeInt16(procedureEntryAddr(3), 40);
          },
          204 },
        // GROUPE(A,0,n) calls nothing: V0 keeps the second turn's value.
        { "a call's key rewritten into none", { caller, "TERMINE(A,0,V0+1)\r\n" },
          [](ChangingFixture& f) { f.engine.blocks().pokeDouble(numberLiteral(f, 10, 20), 0); }, 2 },
    };
    for (const auto& c : cases) {
        ChangingFixture f(c.change);
        f.load(c.blocks);
        f.run();
        EXPECT_EQ(f.runs, 4) << c.name;
        EXPECT_EQ(f.engine.ScriptError, 0) << c.name;
        EXPECT_EQ(f.number("n"), c.n) << c.name;
    }
}

// A call enters past the comments its procedure opens with and returns past
// the indents after it; a write into those bytes, or a move of the table
// entry, while the calls run is seen by the next call or return.
TEST(DecodedCalls, CallsStepOverTheCommentsAndIndentsAroundThemWhileTheyStay)
{
    // n gains 1 on each call of 20 and 100 on each call of 30; the change comes on the second run of VOCAL(H).
    const std::vector<std::string> calls { "n=0\r\nREPETE(I,4)\r\n\tGROUPE(A,20,n)\r\n\tn=V0\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n",
        "!\tone\r\n!\ttwo\r\nTERMINE(A,0,V0+1)\r\n", "!\tthree\r\nTERMINE(A,0,V0+100)\r\n" };
    // The procedure's end written over the comment the procedure of key opens with, or over the one after it.
    const auto endOverComment = [](ChangingFixture& f, int key, int skipped) {
        Address comment = f.engine.procedureAddress(key) + header::Size;
        for (int i = 0; i < skipped; ++i)
            comment += 3 + f.engine.blocks().peekInt16(comment + 1);
        ASSERT_EQ(f.engine.blocks().peekByte(comment), statement::Comment);
        f.engine.blocks().pokeByte(comment, statement::ProcedureEnd);
        f.engine.blocks().pokeByte(comment + 1, statement::ProcedureEnd);
    };
    struct Case {
        const char* name;
        std::vector<std::string> blocks;
        std::function<void(ChangingFixture&)> change;
        double n;
        int changingRuns; // the runs of VOCAL(H): 2 when the run ends after the change
    };
    const Case cases[] = {
        // The run ends where the third call enters.
        { "the callee's first comment rewritten into the procedure's end", calls, [&](ChangingFixture& f) { endOverComment(f, 20, 0); }, 2, 2 },
        { "the callee's second comment rewritten into the procedure's end", calls, [&](ChangingFixture& f) { endOverComment(f, 20, 1); }, 2, 2 },
        { "the table entry of the called key moved to a procedure with other comments", calls,
          [](ChangingFixture& f) { f.engine.blocks().pokeInt32(procedureEntryAddr(1) + ProcedureEntryAddressOffset, f.engine.procedureAddress(30)); },
          202, 4 },
        // The second call returns onto the procedure's end: n keeps what the first turn gave it.
        { "the indent after the call rewritten into the procedure's end while the call runs",
          { "n=0\r\nREPETE(I,4)\r\n\tGROUPE(A,20,n)\r\n\tn=V0\r\nREPETE(B)\r\nTERMINE(B)\r\n", "!\tone\r\nVOCAL(H)\r\nTERMINE(A,0,V0+1)\r\n" },
          endOverIndentAfterCall,
          1, 2 },
        // VOCAL(H) runs from the third call on; from the fourth return on, n takes three times V0.
        { "the statement after the call rewritten while the call runs",
          { "n=0\r\nREPETE(I,5)\r\n\tGROUPE(A,20,n)\r\n\tn=V0*1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "SI(T,V0>1)\r\n\tVOCAL(H)\r\nSI(F)\r\nTERMINE(A,0,V0+1)\r\n" },
          [](ChangingFixture& f) { f.engine.blocks().pokeDouble(numberLiteral(f, 10, 1), 3); },
          39, 3 },
    };
    for (const auto& c : cases) {
        ChangingFixture f(c.change);
        f.load(c.blocks);
        f.run();
        EXPECT_EQ(f.runs, c.changingRuns) << c.name;
        EXPECT_EQ(f.engine.ScriptError, 0) << c.name;
        EXPECT_EQ(f.number("n"), c.n) << c.name;
    }
}

// A call finds where its procedure's code begins once, and again after the
// decoded code dropped an entry; where no entry keeps the comments the
// procedure opens with, it looks every time. The callee's comment is written
// into the procedure's end after the calls have run from their forms.
TEST(DecodedCalls, ACallEntersWhereItsProcedureBeginsAfterItsCommentIsWritten)
{
    struct Case {
        const char* name;
        bool entryOverComment; // an entry decoded inside the comment keeps the procedure from keeping it
    };
    const Case cases[] = { { "a comment kept with the procedure", false }, { "a comment the procedure cannot keep", true } };
    for (const auto& c : cases) {
        ChangingFixture f([](ChangingFixture& f) {
            const Address comment = f.engine.procedureAddress(20) + header::Size;
            f.engine.blocks().pokeByte(comment, statement::ProcedureEnd);
            f.engine.blocks().pokeByte(comment + 1, statement::ProcedureEnd);
        });
        // VOCAL(H) runs from the third turn on: its second run comes after the fourth call.
        f.load({ "n=0\r\nREPETE(I,6)\r\n\tGROUPE(A,20,n)\r\n\tn=V0\r\n\tSI(T,n>2)\r\n\t\tVOCAL(H)\r\n\tSI(F)\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "!\tone\r\nTERMINE(A,0,V0+1)\r\n" });
        const Address comment = f.engine.procedureAddress(20) + header::Size;
        ASSERT_EQ(f.engine.blocks().peekByte(comment), statement::Comment) << c.name;
        if (c.entryOverComment) {
            ASSERT_NE(f.engine.decodedCode().add(comment + 3, comment + 4), nullptr) << c.name;
        }
        f.run();
        EXPECT_EQ(f.runs, 2) << c.name;
        EXPECT_EQ(f.engine.ScriptError, 0) << c.name;
        EXPECT_EQ(f.number("n"), 4) << c.name << ": the fifth call enters on the procedure's end";
    }
}

// A call's values go into locals found unwatched without a check while
// nothing is watched anew: an entry decoded over them since is dropped by the
// next store there.
TEST(DecodedCalls, AStoreIntoLocalsWatchedSinceTheLastCallDropsWhatWasDecodedThere)
{
    struct Case {
        const char* name;
        int key; // the procedure whose locals are watched
    };
    const Case cases[] = { { "the callee's, where the call stores", 20 }, { "the caller's, where the return stores", 10 } };
    for (const auto& c : cases) {
        CallFixture f;
        f.load({ "n=0\r\nREPETE(I,3)\r\n\tGROUPE(A,20,n,5)\r\n\tn=V0\r\nREPETE(B)\r\nTERMINE(B)\r\n", "TERMINE(A,0,V0+1)\r\n" });
        f.run();
        ASSERT_EQ(f.number("n"), 3) << c.name;
        const Address locals = f.engine.procedureAddress(c.key) + header::LocalsOffset;
        ASSERT_NE(f.engine.decodedCode().add(locals, locals + 16), nullptr) << c.name;
        f.run();
        EXPECT_EQ(f.number("n"), 3) << c.name;
        EXPECT_EQ(f.engine.decodedCode().find(locals), nullptr) << c.name;
    }
}

// Locals watched while the calls run, after the call and the return ran
// from their forms: the next store there drops what was decoded there.
TEST(DecodedCalls, LocalsWatchedWhileCallsRunDropWhatWasDecodedThereAtTheNextStore)
{
    for (const int key : { 20, 10 }) {
        Address locals = 0;
        ChangingFixture f([&locals](ChangingFixture& g) { EXPECT_NE(g.engine.decodedCode().add(locals, locals + 16), nullptr); }, 3);
        f.load({ "n=0\r\nREPETE(I,4)\r\n\tGROUPE(A,20,n,5)\r\n\tn=V0\r\n\tVOCAL(H)\r\nREPETE(B)\r\nTERMINE(B)\r\n", "TERMINE(A,0,V0+1)\r\n" });
        locals = f.engine.procedureAddress(key) + header::LocalsOffset;
        f.run();
        EXPECT_EQ(f.engine.ScriptError, 0) << key;
        EXPECT_EQ(f.number("n"), 4) << key;
        EXPECT_EQ(f.engine.decodedCode().find(locals), nullptr) << key;
    }
}

// A statement run from its decoded form that writes into the indent after it
// goes on where the written bytes lead.
TEST(DecodedCalls, AStatementWritingTheBytesAfterItGoesOnWhereTheyLead)
{
    CallFixture f;
    // A plain function, as the statements that run from a decoded form are.
    static int runs;
    runs = 0;
    f.engine.registerStatement(f.keywords.numberOf("VOCAL"), +[](Engine& e) {
        e.ReadOptionLetter();
        StatementOperands in(e);
        in.decodeNumbers();
        const auto value = in.number();
        if (value && ++runs == 3) {
            const Address indent = e.ProgramCounter;
            ASSERT_EQ(e.blocks().peekByte(indent), statement::Indent);
            e.blocks().pokeByte(indent, statement::ProcedureEnd);
            e.blocks().pokeByte(indent + 1, statement::ProcedureEnd);
        }
    });
    f.load({ "n=0\r\nREPETE(I,5)\r\n\tVOCAL(B,7)\r\n\tn=n+1\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
    f.run();
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(f.number("n"), 2);
}

TEST(DecodedCalls, AStatementRegisteredAgainRunsItsNewHandler)
{
    CallFixture f;
    f.load({ "n=0\r\nREPETE(I,3)\r\n\tGROUPE(A,20,n)\r\n\tn=V0\r\nREPETE(B)\r\nTERMINE(B)\r\n", "TERMINE(A,0,V0+1)\r\n" });
    f.run();
    f.run();
    ASSERT_EQ(f.number("n"), 3);
    static int calls;
    calls = 0;
    f.engine.registerStatement(opcode::GROUPE, +[](Engine& e) {
        ++calls;
        // On to the payload's end, whose length lies before the letter.
        e.ProgramCounter += e.blocks().peekInt16(e.ProgramCounter - 2);
    });
    f.run();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(f.number("n"), 1) << "V0 keeps the run's argument";
}

// Each local is read from the frame that runs: the callee's after a call,
// the caller's after a return, a new run's after an error; each case runs
// twice, the second run from the forms the first one left.
TEST(DecodedCalls, EachReadOfALocalReadsTheFrameThatRuns)
{
    struct Case {
        const char* name;
        std::vector<std::string> blocks;
        std::int16_t firstError;
        std::map<std::string, double> numbers;
    };
    // The recursion's levels share procedure 20's one frame: the deepest
    // binds V1 4 and returns 4 into V0, each level above returns V0 * 10 + 4;
    // the last return goes into procedure 10's V0.
    const Case cases[] = {
        { "after each return of a recursion, by chain, on the stack, compared and as a value",
          { "s=0\r\nc=0\r\nd=0\r\nREPETE(I,3)\r\n\tGROUPE(A,20,3,1)\r\n\ts=s+V0\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "SI(T,V0<1)\r\n\tTERMINE(A,0,V1)\r\nSI(F)\r\nGROUPE(A,20,V0-1,V1+1)\r\nSI(T,V0>V1)\r\n\tc=c+1\r\nSI(F)\r\n"
            "d=d+(V1*2)+(V0*0)\r\nTERMINE(A,0,V0*10+V1)\r\n" },
          0, { { "s", 3 * 4444 }, { "c", 3 * 2 }, { "d", 3 * 3 * 8 } } },
        { "after calls into two procedures in turn, each of its own frame",
          { "s=0\r\nREPETE(I,4)\r\n\tGROUPE(A,20,s,2)\r\n\tGROUPE(A,30,V0,V1)\r\n\ts=V0-V1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "TERMINE(A,0,V0+V1,V1*3)\r\n", "TERMINE(A,0,V0*V1,V0)\r\n" },
          0, { { "s", 1560 } } },
        // The first run fails in the callee, its frame running; the next one starts in its own.
        { "in a new run after an error in a callee",
          { "e=e+1\r\nq=0\r\nREPETE(I,3)\r\n\tGROUPE(A,20,q,2)\r\n\tq=V0+V1\r\nREPETE(B)\r\nTERMINE(B)\r\n",
            "SI(T,e=1)\r\n\tGROUPE(A,70,1)\r\nSI(F)\r\nTERMINE(A,0,V0*V1,1)\r\n" },
          5, { { "q", 7 }, { "e", 2 } } },
    };
    for (const auto& c : cases) {
        CallFixture f;
        f.load(c.blocks);
        f.run();
        EXPECT_EQ(f.engine.ScriptError, c.firstError) << c.name;
        f.engine.ScriptError = 0;
        f.run();
        EXPECT_EQ(f.engine.ScriptError, 0) << c.name;
        for (const auto& [name, value] : c.numbers)
            EXPECT_EQ(f.number(name), value) << c.name << ": " << name;
    }
}

// A TERMINE(B) goes back to its caller, from its form from its second run
// on, past the call where the caller goes on; at depth 0 it ends the run,
// the second run's from its form too.
TEST(DecodedCalls, AReturnWithoutValuesGoesBackToItsCallerOrEndsTheRun)
{
    CallFixture f;
    f.load({ "s=0\r\ni=0\r\nREPETE(I,5)\r\n\ti=i+1\r\n\tGROUPE(A,20,i)\r\n\ts=s*10\r\nREPETE(B)\r\nTERMINE(B)\r\ns=-1\r\n",
        "SI(T,V0>3)\r\n\tTERMINE(B)\r\nSI(F)\r\ns=s+V0\r\nTERMINE(B)\r\n" });
    for (int run = 1; run <= 2; ++run) {
        f.run();
        EXPECT_EQ(f.engine.ScriptError, 0) << "run " << run;
        EXPECT_EQ(f.engine.CallDepth, 0) << "run " << run;
        EXPECT_EQ(f.number("s"), 123000) << "run " << run;
        EXPECT_EQ(f.number("i"), 5) << "run " << run;
    }
}

TEST(DecodedCalls, ChangesBetweenRunsAreSeenByTheNextRun)
{
    CallFixture f;
    f.load({ "n=0\r\nREPETE(I,3)\r\n\tGROUPE(A,20,n)\r\n\tn=V0\r\nREPETE(B)\r\nTERMINE(B)\r\n", "TERMINE(A,0,V0+1)\r\n", "TERMINE(A,0,V0+100)\r\n" });
    f.run();
    f.run();
    ASSERT_EQ(f.number("n"), 3);
    const Address own = f.engine.procedureAddress(20);
    // The table entry of key 20 now names procedure 30: every call goes there.
    f.engine.blocks().pokeInt32(procedureEntryAddr(1) + ProcedureEntryAddressOffset, f.engine.procedureAddress(30));
    f.run();
    EXPECT_EQ(f.number("n"), 300);
    f.engine.blocks().pokeInt32(procedureEntryAddr(1) + ProcedureEntryAddressOffset, own);
    f.run();
    EXPECT_EQ(f.number("n"), 3);
}

} // namespace
