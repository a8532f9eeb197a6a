/*
 * Reads and writes the locals of other procedures through LOCAL, checking which keys and targets
 * are refused and that the highest key, 640, works.
 */
#include "language_fixture.h"

namespace kiv::test {
namespace {

TEST(Locals, RefusedProceduresAndTargets)
{
    const std::string twenty = "TERMINE(B)\n";
    expectErrors({
        { "a key of 650", { "LOCAL(A,650,0,x)\n" }, 5 },
        { "a procedure not installed", { "LOCAL(C,30,0,1)\n", twenty }, 5 },
        { "saving a missing procedure", { "LOCAL(E,30,2)\n", twenty }, 5 },
        { "a text literal as target", { "LOCAL(B,20,0,\"x\")\n", twenty }, 1 },
        { "a copy from a missing procedure does nothing", { "LOCAL(I,1,0,30,0,9)\n", twenty }, 0 },
        { "procedure 640 not installed", { "LOCAL(C,640,0,1)\n" }, 5 },
    });
}

TEST(Locals, ProcedureSixHundredForty)
{
    // The 64th block gets key 640. Writing through 640 and reading through 649 must reach the same
    // local 9, since the units digit is ignored.
    std::vector<std::string> blocks(64, "TERMINE(B)\n");
    blocks[0] = "LOCAL(C,640,9,5)\nLOCAL(A,649,9,x)\n";
    LanguageFixture f;
    ASSERT_EQ(f.run(blocks), 0);
    EXPECT_EQ(f.number("x"), 5);
}

}
}
