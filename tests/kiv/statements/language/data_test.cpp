/*
 * Places numbered cursors on the RESSOURCE items of another procedure with TAMPON, reads them with
 * COLLECTER, and checks the errors and the values read.
 */
#include "language_fixture.h"

namespace kiv::test {
namespace {

const std::string data = "RESSOURCE(1,2)\nRESSOURCE(3,4)\nTERMINE(B)\n";

TEST(DataCursors, RefusedPlacesAndReads)
{
    // B counts items from 0 across statements: 1, 2, 3, 4 are items 0 to 3, so item 3 lies in the
    // second RESSOURCE and item 4 is refused.
    expectErrors({
        { "a key below 10", { "TAMPON(A,0,5,0)\n", data }, 1 },
        { "a key that is no number", { "TAMPON(A,0,0/0,0)\n", data }, 1 },
        { "a procedure not installed", { "TAMPON(A,0,30,0)\n", data }, 5 },
        { "a statement past the data", { "TAMPON(A,0,20,2)\n", data }, 6 },
        { "an item past the data", { "TAMPON(B,0,20,0,4)\n", data }, 6 },
        { "the last item", { "TAMPON(B,0,20,0,3)\nCOLLECTER(A,0,x)\n", data }, 0 },
        { "a cursor never placed", { "COLLECTER(A,5,x)\n" }, 5 },
        { "a target that is no variable", { "TAMPON(A,0,20,0)\nCOLLECTER(A,0,3)\n", data }, 6 },
        { "a text item into a number", { "TAMPON(A,0,20,0)\nCOLLECTER(A,0,x)\n", "RESSOURCE(\"a\")\n" }, 6 },
    });
}

TEST(DataCursors, CursorNumbersAreClamped)
{
    LanguageFixture f;
    // Cursor 70 becomes 64, the highest, and -2 becomes 0.
    ASSERT_EQ(f.run({ "TAMPON(A,70,20,1)\nCOLLECTER(A,64,x)\nTAMPON(A,-2,20,0)\nCOLLECTER(A,0,y)\n", data }), 0);
    EXPECT_EQ(f.number("x"), 3);
    EXPECT_EQ(f.number("y"), 1);
}

}
}
