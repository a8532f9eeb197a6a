/*
 * Declares classes and members with CLASSE, calls the members with PROCEDURE, and checks the error
 * that ends the run or the numbers left in variables. The first block of a program becomes
 * procedure 10 and the second procedure 20, so the members defined on 20 run the second block. A
 * program given without that block has members that lead to no procedure.
 */
#include "language_fixture.h"

namespace kiv::test {
namespace {

// Members a and b both lead to procedure 20, but only b gets a parameter from the D line:
// PROCEDURE(ball,b,1) is accepted, PROCEDURE(ball,a,1) is not.
const std::string ball = "CLASSE(B,ball,r)\nCLASSE(C,ball,a,20,1,r)\nCLASSE(C,ball,b,20,2,r)\nCLASSE(D,ball,b,0,r)\n";
const std::string member = "TERMINE(B)\n";

TEST(Classes, RefusedMembersAndCalls)
{
    expectErrors({
        { "a member of two letters", { ball + "PROCEDURE(ball,ab)\n", member }, 1 },
        { "a member outside A..Z", { ball + "PROCEDURE(ball,1)\n", member }, 1 },
        { "an unknown class", { ball + "PROCEDURE(balle,a)\n", member }, 1 },
        { "an undefined member", { ball + "PROCEDURE(ball,c)\n", member }, 1 },
        { "an operand the member does not take", { ball + "PROCEDURE(ball,a,1)\n", member }, 1 },
        { "two numbers for one", { ball + "PROCEDURE(ball,b,1,2)\n", member }, 1 },
        { "a text for a number", { ball + "PROCEDURE(ball,b,\"x\")\n", member }, 6 },
        { "a lower-case member", { ball + "PROCEDURE(BALL,b,1)\n", member }, 0 },
        { "a member of a missing procedure with parameters", { ball + "PROCEDURE(ball,b,1)\n" }, 1 },
        { "a member of a missing procedure without parameters", { ball + "PROCEDURE(ball,a)\n" }, 5 },
        { "H with an empty letter", { ball + "CLASSE(H,ball,,t$)\n" }, 1 },
        { "H on an unknown class", { ball + "CLASSE(H,balle,a,t$)\n" }, 1 },
        { "I with an empty value", { ball + "CLASSE(I,ball,a,)\n" }, 1 },
        { "G into a literal", { ball + "CLASSE(G,ball,\"x\")\n" }, 1 },
    });
}

TEST(Classes, NinthParameterEndsTheCall)
{
    LanguageFixture f;
    std::string program = "CLASSE(B,k,r)\nCLASSE(C,k,a,20,1,r)\n";
    for (int i = 0; i < 9; ++i)
        program += "CLASSE(D,k,a,0,r)\n";
    // The ninth value is stored in V9, 72 = 9 * 8 bytes past LocalsOffset, before the call ends
    // with error 1. The member's body never runs, so x stays 0.
    ASSERT_EQ(f.run({ program + "PROCEDURE(k,a,1,2,3,4,5,6,7,8,9)\n", "x=V9\nTERMINE(B)\n" }), 1);
    EXPECT_EQ(f.engine.blocks().peekDouble(f.engine.procedureAddress(20) + header::LocalsOffset + 72), 9);
    EXPECT_EQ(f.number("x"), 0);
}

TEST(Classes, SixtyFiveSlotsAndReuse)
{
    LanguageFixture f;
    std::string program;
    for (int i = 0; i < 65; ++i)
        program += "CLASSE(B,c" + std::to_string(i) + ",r)\n";
    // With 65 classes in place, plus is refused with 0. J finds c7 as C7, and the slot it frees
    // goes to neuf.
    program += "CLASSE(K,k)\nCLASSE(B,plus,b)\nCLASSE(J,C7,j)\nCLASSE(B,neuf,n)\nCLASSE(E,neuf,e)\n";
    ASSERT_EQ(f.run({ program }), 0);
    EXPECT_EQ(f.number("k"), 0);
    EXPECT_EQ(f.number("b"), 0);
    EXPECT_EQ(f.number("j"), 1);
    EXPECT_EQ(f.number("n"), 1);
    EXPECT_EQ(f.number("e"), 1);
    // The compiled program is kept and run again. Here r is the result for c64, the last class
    // created, which a table still full would refuse.
    f.engine.InitRuntime();
    f.engine.RunProcedure(10, 1);
    EXPECT_EQ(f.number("r"), 1) << "classes of a run are gone in the next";
}

}
}
