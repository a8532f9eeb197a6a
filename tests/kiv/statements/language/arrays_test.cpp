#include "language_fixture.h"

namespace kiv::test {
namespace {

TEST(Arrays, RefusedDeclarationsAndBounds)
{
    std::string fifty;
    for (int i = 0; i < 50; ++i)
        fifty += "TABLE(A,a" + std::to_string(i) + ",0)\n";
    expectErrors({
        { "a second TABLE on a numeric array", { "TABLE(A,t,3)\nTABLE(A,t,3)\n" }, 1 },
        { "an index above the bound", { "TABLE(A,t,3)\nx=t[4]\n" }, 10 },
        { "a second index above its bound", { "TABLE(A,m,2,3)\nm[2,4]=1\n" }, 10 },
        { "three bounds do not compile", { "TABLE(A,t,1,2,3)\n" }, -106 },
        { "50 numeric arrays", { fifty }, 0 },
        { "the 51st numeric array", { fifty + "TABLE(A,b,0)\n" }, 2 },
        { "129 text elements", { "TABLE(A,a$,99)\nTABLE(A,b$,28)\n" }, 0 },
        { "130 text elements", { "TABLE(A,a$,99)\nTABLE(A,b$,29)\n" }, 1 },
        { "a second TABLE on a text array takes new slots", { "TABLE(A,a$,63)\nTABLE(A,a$,63)\nTABLE(A,b$,1)\n" }, 1 },
        { "a heap filled exactly", { "TABLE(A,t,8190)\n" }, 0 },
        { "a heap too small", { "TABLE(A,t,8191)\n" }, 1 },
        { "nothing after a full heap", { "TABLE(A,t,8190)\nTABLE(A,u,0)\n" }, 1 },
    });
}

// A declared array's elements lie before the heap's written end, where
// decoded writes store without a note of their own.
TEST(Arrays, DeclaredElementsCountAsWritten)
{
    LanguageFixture f;
    ASSERT_EQ(f.run({ "TABLE(A,a,2)\nTABLE(A,t,300)\n" }), 0);
    const Address block = f.engine.blocks().peekInt32(variableRecordAddr(f.variable("t")) + variable::ValueOffset + 8);
    EXPECT_GE(f.engine.blocks().heapWrittenEnd(), block - TableHeapAddr + 6 + 8 * 301);
}

TEST(Arrays, EveryRunDeclaresAgain)
{
    LanguageFixture f;
    const std::vector<std::string> program { "TABLE(A,t,2)\nt[2]=4\nx=t[2]\n" };
    ASSERT_EQ(f.run(program), 0);
    EXPECT_EQ(f.number("x"), 4);
    f.engine.InitRuntime();
    f.engine.RunProcedure(10, 1);
    EXPECT_EQ(f.engine.ScriptError, 0);
    EXPECT_EQ(f.number("x"), 4);
}

}
}
