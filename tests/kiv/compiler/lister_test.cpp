/*
 * Compiles short sources as procedure 10 and lists the resulting bytecode back to text. The
 * compiler, the lister and the direct byte edits all work on the memory of one CompilerFixture, so
 * a test can damage or rename something between compiling and listing and see what the lister
 * makes of it.
 */
#include "compiler_fixture.h"

#include "kiv/compiler/lister.h"

#include <gtest/gtest.h>

namespace {

using namespace kiv;
using namespace kiv::test;

// The listing is the exact text expected, with the closing line end that the lister writes even
// when the source has none.
struct ListCase {
    const char* source;
    const char* listing;
};

// Compiles, lists, compiles the listing again: the same bytes, and the
// listing in its normalised form.
TEST(Lister, ListingIsTheNormalisedSourceAndCompilesToTheSameBytes)
{
    // Spelling comes from the bytecode, not from the source: variable names turn lower case,
    // keywords and V variables upper case, and numbers take their shortest form, so 2.50 lists as
    // 2.5 and .5 as 0.5. Tabs before a statement survive, a tab before a comment does not.
    const ListCase cases[] = {
        { "!\tKIV\r\n\t\tFERME(A,0.5)", "!\tKIV\r\n\t\tFERME(A,0.5)\r\n" },
        // A missing text argument at the end compiles to an empty text.
        { "ECRIRE(A,5,0.5)", "ECRIRE(A,5,0.5,)\r\n" },
        { "\t!note", "!note\r\n" },
        { "X = COS(X) * 2", "x=COS(x)*2\r\n" },
        { "v3=-V1+2.50", "V3=-V1+2.5\r\n" },
        { "x=.5", "x=0.5\r\n" },
        { "x=(a)-3", "x=(a)-3\r\n" },
        { "x=a*-3", "x=a*-3\r\n" },
        { "x=MAX(a,b)<=MIN(1,2)+a|b<>c", "x=MAX(a,b)<=MIN(1,2)+a|b<>c\r\n" },
        { "page(E)", "PAGE(E)\r\n" },
        { "FERME(A, -V3)", "FERME(A,-V3)\r\n" },
        { "FERME(A,-x)", "FERME(A,-x)\r\n" },
        { "MESSAGE(A,Bonjour toi)", "MESSAGE(A,Bonjour toi)\r\n" },
        { "MESSAGE(A,Nom$)", "MESSAGE(A,nom$)\r\n" },
        { "s$(S,2,abc)", "s$(S,2,abc)\r\n" },
        { "V2$(E)", "V2$(E)\r\n" },
        { "REPETE(I,10)\r\n\tx=x+1\r\nREPETE(B)", "REPETE(I,10)\r\n\tx=x+1\r\nREPETE(B)\r\n" },
        { "GROUPE(A,20,1,2)", "GROUPE(A,20,1,2)\r\n" },
        { "GROUPE(C,2,1,3,20,7)", "GROUPE(C,2,1,3,20,7)\r\n" },
        { "TERMINE(E,0,fini)", "TERMINE(E,0,fini)\r\n" },
        { "SI(T,a,b)\r\nSI(F)", "SI(T,a,b)\r\nSI(F)\r\n" },
        { "BLOC(1,2)", "BLOC(1,2)\r\n" },
        { "SAUT(B,debut)\r\nSAUT(G,0,debut)", "SAUT(B,debut)\r\nSAUT(G,0,debut)\r\n" },
        { "RESSOURCE(5,x$,\"abc\")", "RESSOURCE(5,x$,\"abc\")\r\n" },
        { "TABLE(A,t,10,10)\r\nt[1,2]=3\r\nFERME(A,t[1,2]+1)", "TABLE(A,t,10,10)\r\nt[1,2]=3\r\nFERME(A,t[1,2]+1)\r\n" },
        { "TABLE(A,n$,5)\r\nn$[2](S,1,ab)", "TABLE(A,n$,5)\r\nn$[2](S,1,ab)\r\n" },
        { "DSCRIPT(B,1,x)\r\n#\r\nun\r\ndeux#\r\nPAGE(E)", "DSCRIPT(B,1,x)\r\n#\r\nun\r\ndeux#\r\nPAGE(E)\r\n" },
        { "DSCRIPT(B,1,x)", "DSCRIPT(B,1,x)\r\n" },
        { "x=123456789012.125", "x=123456789012.125\r\n" },
        { "x=0.000000000000000001", "x=0.000000000000000001\r\n" },
    };
    for (const ListCase& c : cases) {
        // A new fixture for each case keeps variables and code of earlier cases out, and puts the
        // procedure at CodeAreaBase, where the bytes are read.
        CompilerFixture f;
        std::string source = c.source;
        const CompileResult first = f.compiler.compileProcedure(base::TextView(source), 10, 0);
        ASSERT_TRUE(first.installed) << c.source << " error " << first.error;
        // Copied out of the engine memory, because the second compile installs procedure 10 again
        // at the same address.
        const Bytes bytes(f.memory.blocks.data(CodeAreaBase, first.size), f.memory.blocks.data(CodeAreaBase, first.size) + first.size);

        const ListResult listing = listProcedure(f.memory, f.keywords, 10);
        EXPECT_EQ(listing.text, c.listing) << c.source;
        EXPECT_TRUE(listing.complete) << c.source;
        // This size counts bytecode, not characters of the listing.
        EXPECT_EQ(listing.size, first.size) << c.source;

        std::string again = listing.text;
        const CompileResult second = f.compiler.compileProcedure(base::TextView(again), 10, 0);
        ASSERT_TRUE(second.installed) << c.listing;
        const Bytes bytesAgain(f.memory.blocks.data(CodeAreaBase, second.size), f.memory.blocks.data(CodeAreaBase, second.size) + second.size);
        EXPECT_EQ(bytesAgain, bytes) << c.source;
    }
}

TEST(Lister, MissingProceduresAndFreeVariables)
{
    CompilerFixture f;
    // Procedure 10 has not been compiled yet, and 0 is asked for as well: both list as empty text.
    EXPECT_TRUE(listProcedure(f.memory, f.keywords, 10).text.empty());
    EXPECT_TRUE(listProcedure(f.memory, f.keywords, 0).text.empty());
    std::string source = "!a\r\nFERME(A,x)\r\n";
    ASSERT_TRUE(f.compiler.compileProcedure(base::TextView(source), 10, 0).installed);
    // Clearing the first byte of the record frees the variable that the FERME line still refers
    // to. The lister stops at that line with error 2 and keeps the lines before it.
    f.memory.blocks.pokeByte(variableRecordAddr(1), 0);
    const ListResult result = listProcedure(f.memory, f.keywords, 10);
    EXPECT_EQ(result.error, 2);
    EXPECT_EQ(result.text, "!a\r\n");
}

TEST(Lister, KeywordsComeOutUnderTheirCurrentNames)
{
    CompilerFixture f;
    std::string source = "PAGE(E)";
    ASSERT_TRUE(f.compiler.compileProcedure(base::TextView(source), 10, 0).installed);
    // Renamed after compiling: the bytecode holds the number 43, and the name is looked up when
    // the procedure is listed.
    f.keywords.setName(43, "SEITE");
    EXPECT_EQ(listProcedure(f.memory, f.keywords, 10).text, "SEITE(E)\r\n");
}

TEST(Lister, ABrokenProcedureIsReportedIncomplete)
{
    CompilerFixture f;
    std::string source = "x=1\r\nx=2\r\n";
    const CompileResult result = f.compiler.compileProcedure(base::TextView(source), 10, 0);
    ASSERT_TRUE(result.installed);
    // The damaged byte lies beyond the first statement, so `x=1` still lists and the text ends
    // before `x=2`. Only the complete flag tells such a partial listing from a whole one.
    f.memory.blocks.pokeByte(CodeAreaBase + 88 + 16, 0x99);
    const ListResult listing = listProcedure(f.memory, f.keywords, 10);
    EXPECT_FALSE(listing.complete);
    EXPECT_EQ(listing.text, "x=1\r\n");
}

}
