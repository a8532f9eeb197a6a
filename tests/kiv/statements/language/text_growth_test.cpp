#include "language_fixture.h"

#include "support/memory_budget_limit.h"

namespace kiv::test {
namespace {

// A text that keeps growing stops the run with a capacity error once it would pass the longest
// text a variable holds; the variable keeps its last text, which may be exactly that long.
TEST(TextGrowth, AGrowingTextStopsAtTheLongestText)
{
    struct Growth {
        const char* step; // run on s$, a text of one "a" at first, until the run stops
        std::size_t kept; // the length s$ is left with
    };
    const std::size_t longest = string_slots::MaxTextLength;
    const Growth growths[] = {
        { "s$(J,s$)\n", longest },              // joined to itself
        { "t$(X,s$,s$)\ns$(X,t$)\n", longest }, // built from a list, then copied
        { "s$(I,s$,1,99999999)\n", longest },   // a piece of itself appended
        { "s$(H,a,aa)\n", longest },            // every character replaced by two
        { "s$(B,0,65535)\n", 1 + 65535 * 2 * 128 }, // line breaks added, 128 times before the limit
    };
    for (const Growth& growth : growths) {
        LanguageFixture f;
        const int error = f.run({ std::string("!\tKIV\ns$(X,a)\nt$(X,)\napres=0\nREPETE(I,200)\n") + growth.step
            + "REPETE(B)\napres=1\nTERMINE(B)\n" });
        EXPECT_EQ(error, error::Capacity) << growth.step;
        EXPECT_EQ(f.text("s$").size(), growth.kept) << growth.step;
        EXPECT_EQ(f.number("apres"), 0) << growth.step << "the run stops at the statement";
    }
}

TEST(TextGrowth, AHostsShorterLimitHolds)
{
    LanguageFixture f;
    f.engine.TextLimit = 1000;
    EXPECT_EQ(f.run({ "!\tKIV\ns$(X,a)\nREPETE(I,40)\ns$(J,s$)\nREPETE(B)\nTERMINE(B)\n" }), error::Capacity);
    EXPECT_EQ(f.text("s$").size(), 512u);
}

// Texts together stop at the texts' budget, each text below the longest: the text that would pass
// it is refused with a capacity error, the others keep theirs.
TEST(TextGrowth, TheTextsTogetherStopAtTheirBudget)
{
    // Texts count at what they take: s$, grown by doubling, holds nearly 2 MiB of room for its
    // 1 MiB, so s$ and three copies of it fill 5 MiB.
    const qaros::test::MemoryBudgetLimit limit(base::MemoryFamily::Texts, 5 << 20);
    for (const char* copy : { "$(X,s$)", "$(J,s$)" }) {
        LanguageFixture f;
        // s$ of 1 MiB, then copies of it until the budget is spent.
        const std::string copies = std::string("a") + copy + "\nb" + copy + "\nc" + copy + "\nd" + copy + "\n";
        const int error = f.run({ "!\tKIV\ns$(X,a)\nREPETE(I,20)\ns$(J,s$)\nREPETE(B)\n" + copies + "apres=1\nTERMINE(B)\n" });
        EXPECT_EQ(error, error::Capacity) << copy;
        EXPECT_EQ(f.text("c$").size(), 1u << 20) << copy;
        EXPECT_TRUE(f.text("d$").empty()) << copy;
        EXPECT_EQ(f.number("apres"), 0) << copy;
        // A new run has the whole budget again.
        EXPECT_EQ(f.run({ "!\tKIV\ns$(X,a)\nREPETE(I,20)\ns$(J,s$)\nREPETE(B)\na$(X,s$)\nTERMINE(B)\n" }), 0) << copy;
    }
    // A text local's saved copy counts too: s$, a$, the local and its copy fill the budget.
    LanguageFixture f;
    const int error = f.run({ "!\tKIV\ns$(X,a)\nREPETE(I,20)\ns$(J,s$)\nREPETE(B)\na$(X,s$)\nLOCAL(D,10,1,s$)\n"
                              "LOCAL(H,10,1,1)\nb$(X,s$)\napres=1\nTERMINE(B)\n" });
    EXPECT_EQ(error, error::Capacity);
    EXPECT_TRUE(f.text("b$").empty());
    EXPECT_EQ(f.number("apres"), 0);
}

}
}
