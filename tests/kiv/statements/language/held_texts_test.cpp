#include "language_fixture.h"

#include "support/memory_budget_limit.h"
#include "support/expansion_bomb.h"

#include <fstream>

namespace kiv::test {
namespace {

// s$ of 1 MiB; the filling steps then hold copies of it.
const std::string megabyte = "!\tKIV\ns$(X,a)\nREPETE(I,20)\ns$(J,s$)\nREPETE(B)\nk=0\n";

struct Filling {
    const char* family;
    const char* setup; // run once before the loop
    const char* step;  // run 8 times, k counting from 0
};

const Filling fillings[] = {
    { "PILE H", "PILE(S,20)\n", "PILE(H,0,s$)\n" },
    { "PILE L", "PILE(S,20)\nREPETE(I,20)\nPILE(H,0,a)\nREPETE(B)\n", "PILE(L,k+1,s$)\n" },
    { "PILE Q", "PILE(S,20)\n", "PILE(H,0,s$)\nPILE(Q,0)\n" },
    { "VARTABLE K", "VARTABLE(C,0,0,20)\n", "VARTABLE(K,0,k,s$)\n" },
    { "VARTABLE L", "VARTABLE(C,0,0,20)\n", "VARTABLE(L,0,0,s$)\n" },
    { "VARTABLE X", "VARTABLE(R,20)\n", "VARTABLE(X,k,s$)\n" },
    { "text Y", "", "s$(Y,k,1,u)\n" },
    { "text Z", "VARTABLE(C,0,0,20)\n", "s$(Z,0,k,1)\n" },
    { "MICROBASE I", "MICROBASE(C,1)\nMICROBASE(G,1,0,20)\n", "MICROBASE(I,1,0,k+1,s$)\n" },
    { "MEMOIRE B", "", "MEMOIRE(B,k,1048576,b)\n" },
};

// Texts kept in the tables and the memory banks count in the texts' budget with the text
// variables: the statement that would pass it ends the run with a capacity error.
TEST(HeldTexts, TablesAndBanksStopAtTheTextsBudget)
{
    const qaros::test::MemoryBudgetLimit limit(base::MemoryFamily::Texts, 4 << 20);
    for (const Filling& filling : fillings) {
        LanguageFixture f;
        const int error = f.run({ megabyte + filling.setup + "REPETE(I,8)\n" + filling.step
            + "k=k+1\nREPETE(B)\napres=1\nTERMINE(B)\n" });
        EXPECT_EQ(error, error::Capacity) << filling.family;
        EXPECT_EQ(f.number("apres"), 0) << filling.family;
        EXPECT_GT(f.number("k"), 0) << filling.family << ": some copies fit";
        EXPECT_LT(f.number("k"), 4) << filling.family;
    }
}

// The resident memory of this process now, in bytes.
std::size_t residentBytes()
{
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * 4096;
}

// The texts' budget bounds the memory the texts really take, not only their characters: the
// arrays of micro databases and the strings of many short texts count with their bytes. The
// statement that would pass it ends the run with a capacity error at once, and the memory the
// run holds stays near the budget.
TEST(HeldTexts, TheBudgetBoundsTheMemoryTextsTake)
{
    constexpr std::size_t budget = 64 << 20;
    const qaros::test::MemoryBudgetLimit limit(base::MemoryFamily::Texts, budget);
    std::string doubling = "!\tKIV\nMICROBASE(C,255)\n";
    for (int b = 1; b <= 8; ++b)
        for (int a = 0; a <= 5; ++a)
            doubling += "MICROBASE(G," + std::to_string(b) + "," + std::to_string(a) + ",1000000)\nk=k+1\n";
    const struct {
        const char* family;
        std::string program;
    } programs[] = {
        { "MICROBASE arrays", doubling },
        // Four million texts of one character, from an 8 MiB text.
        { "short texts", "!\tKIV\ns$(X,a|)\nREPETE(I,22)\ns$(J,s$)\nk=k+1\nREPETE(B)\ns$(Y,0,1,u)\n" },
    };
    for (const auto& program : programs) {
        LanguageFixture f;
        const std::size_t before = residentBytes();
        const auto started = qaros::test::processorTime();
        const int error = f.run({ program.program + "apres=1\nTERMINE(B)\n" });
        EXPECT_EQ(error, error::Capacity) << program.family;
        EXPECT_EQ(f.number("apres"), 0) << program.family;
        EXPECT_GT(f.number("k"), 0) << program.family;
        EXPECT_LT(qaros::test::processorTime() - started, std::chrono::seconds(5)) << program.family;
        const std::size_t after = residentBytes();
        EXPECT_LT(after - std::min(after, before), budget * 3 / 2) << program.family;
    }
}

// Texts taken out or dropped give their room back, and a new run has the whole budget.
TEST(HeldTexts, DroppedTextsGiveTheirRoomBack)
{
    const qaros::test::MemoryBudgetLimit limit(base::MemoryFamily::Texts, 4 << 20);
    const char* const cycles[] = {
        "PILE(S,5)\nREPETE(I,20)\nPILE(H,0,s$)\nPILE(I,0,t$)\nPILE(H,1,s$)\nPILE(K,1,1,t$)\nREPETE(B)\n",
        "PILE(S,5)\nREPETE(I,20)\nPILE(H,0,s$)\nPILE(H,0,s$)\nPILE(A,2)\nREPETE(B)\n",
        "VARTABLE(C,0,0,5)\nREPETE(I,20)\nVARTABLE(K,0,1,s$)\nVARTABLE(O,0,1,o)\nVARTABLE(L,0,2,s$)\nVARTABLE(A,0)\n"
        "VARTABLE(C,0,0,5)\nREPETE(B)\n",
        "VARTABLE(R,5)\nREPETE(I,20)\nVARTABLE(X,1,s$)\nVARTABLE(X,1,a)\nREPETE(B)\n",
        "MICROBASE(C,1)\nREPETE(I,20)\nMICROBASE(G,1,0,3)\nMICROBASE(I,1,0,1,s$)\nMICROBASE(T,1,0,1)\n"
        "MICROBASE(H,1,0)\nMICROBASE(I,1,0,2,s$)\nREPETE(B)\n",
        "REPETE(I,20)\nMEMOIRE(B,1,2097152,b)\nREPETE(B)\n",
    };
    for (const char* cycle : cycles) {
        LanguageFixture f;
        EXPECT_EQ(f.run({ megabyte + cycle + "apres=1\n" }), 0) << cycle;
        EXPECT_EQ(f.number("apres"), 1) << cycle;
        EXPECT_EQ(f.run({ megabyte + cycle }), 0) << cycle;
    }
}

}
}
