/*
 * Tests the statements that choose or compute values: CHOIX, CONDITION, MATH and the number texts.
 * The short tests pin down limits, refusals and settings with fixed results. The loop tests run a
 * statement many times with changing operands and compare each turn with the same rule worked out
 * in C++, so a result kept from an earlier turn would show. Scripts evaluate from left to right
 * without operator precedence, which the C++ side has to copy with parentheses.
 */
#include "kiv/statements/maths/math.h"
#include "language_fixture.h"

#include <cmath>

namespace kiv::test {
namespace {

std::string values(int count)
{
    // Starts with a comma so that it can follow the last argument directly: values(3) is ",0,1,2".
    std::string list;
    for (int i = 0; i < count; ++i)
        list += "," + std::to_string(i);
    return list;
}

TEST(Values, RefusedChoicesSettingsAndConditions)
{
    expectErrors({
        { "32 values", { "CHOIX(B,0,x" + values(32) + ")\n" }, 0 },
        { "33 values", { "CHOIX(B,0,x" + values(33) + ")\n" }, 1 },
        { "a text literal as the chosen text's target", { "CHOIX(A,0,\"t\",a,b)\n" }, 1 },
        { "a text literal for the words of MATH G", { "MATH(G,1,0,\"t\",u$)\n" }, 1 },
        { "a text literal for the hexadecimal text", { "MATH(M,1,\"t\")\n" }, 1 },
        { "a text literal for a condition set", { "CONDITION(I,0,\"t\")\n" }, 1 },
        { "a text literal for an inline choice", { "CONDITION(L,1,2,1,a,b,\"t\")\n" }, 1 },
    });
}

TEST(Values, NothingIsStoredWhenTheListIsTooLong)
{
    LanguageFixture f;
    // Position 0 exists and would give 0, so x still being 5 shows that the length is checked
    // before anything is stored.
    EXPECT_EQ(f.run({ "x=5\nCHOIX(B,0,x" + values(33) + ")\n" }), 1);
    EXPECT_EQ(f.number("x"), 5);
}

// Each turn chooses position k of three texts, the target among them; past the last, the empty text.
TEST(Values, TextChoiceGivesTheTextAtItsPosition)
{
    LanguageFixture f;
    // k runs 1, 2, 3, 0, 1. The turns give t$ itself, "deux mots", the empty text, "un", and then
    // t$ again, which by now holds "un".
    const std::string program = "k=1\nr$(X,)\nt$(X,Été)\nREPETE(I,5)\n\tCHOIX(A,k,t$,un,t$,deux mots)\n"
        "\tr$(J,t$,/)\n\tk=MOD(k+1,4)\nREPETE(B)\n";
    ASSERT_EQ(f.run({ program }), 0);
    EXPECT_EQ(f.text("r$"), "Été/deux mots//un/un/");
    EXPECT_EQ(f.text("t$"), "un");
}

// Every text is read, those after the chosen one too: one that cannot be read stops the run, nothing stored.
TEST(Values, TextChoiceReadsEveryText)
{
    LanguageFixture f;
    // Position 0 picks "un", which is readable; the run stops on t$[5], beyond the end of the
    // table.
    EXPECT_EQ(f.run({ "TABLE(A,t$,1)\nz$(X,avant)\nCHOIX(A,0,z$,un,t$[5],trois)\n" }), error::BadExpression);
    EXPECT_EQ(f.text("z$"), "avant");
}

TEST(Values, RandomChoiceReachesEveryPosition)
{
    LanguageFixture f;
    // About 67 of the 200 draws should fall on each position. The bound of 20 lies far below that,
    // so an even choice practically never fails the test.
    std::string loop = "TABLE(A,t,2)\nREPETE(I,200)\nCHOIX(G,g,0,1,2)\nt[g]=t[g]+1\nREPETE(B)\n";
    ASSERT_EQ(f.run({ loop }), 0);
    const int t = f.variable("t");
    const Address elements = f.engine.blocks().peekInt32(variableRecordAddr(t) + 20);
    // Element i lies 6 + 8 * i bytes into the table's block, as a double; t has the indexes 0 to
    // 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(f.engine.blocks().peekDouble(elements + 6 + 8 * i), 20) << i;
}

TEST(Values, NumberTextOfTheRunsDecimals)
{
    LanguageFixture f;
    // Two decimals round 2/3 to 0.67, but with none the fraction is cut off: -7.9 gives -7, not
    // -8.
    ASSERT_EQ(f.run({ "MATH(A,2)\ns$(T,2/3)\nMATH(A,0)\nw$(T,-7.9)\n" }), 0);
    EXPECT_EQ(f.text("s$"), "0.67");
    EXPECT_EQ(f.text("w$"), "-7");
}

TEST(Values, NumberTexts)
{
    struct Case { const char* text; bool number; };
    // A comma serves as decimal sign too. An exponent mark or the &H prefix needs digits after it,
    // so "1E" and "&H" are no numbers.
    for (const auto& c : { Case { "12", true }, Case { "-1.5", true }, Case { "1,5", true }, Case { "1E3", true }, Case { "&HFF", true },
             Case { "", false }, Case { "abc", false }, Case { "1E", false }, Case { "1.2.3", false }, Case { "&H", false }, Case { "+", false } })
        EXPECT_EQ(readsAsNumber(c.text), c.number) << c.text;
}

TEST(Values, SettingsOfTheFamiliesGoBackForTheNextRun)
{
    LanguageFixture f;
    Engine& e = f.engine;
    // Each setting gets a value other than its default, so the checks below can only pass if
    // InitRuntime restores it.
    e.NumberTextDecimals = 2;
    e.AngleToRadians = 1;
    e.FormulaControl.ClampMode = 1;
    e.FormulaControl.FixResult = 1;
    e.FormulaTable[5] = { "1+1", "3" };
    e.BindingsOn = 1;
    e.StrVarBindings[2] = { 4, 1 };
    e.InitRuntime();
    EXPECT_EQ(e.NumberTextDecimals, 9);
    // Compared exactly: the engine's value must be the same double as this expression gives, not
    // merely close.
    EXPECT_EQ(e.AngleToRadians, 4 * std::atan(1.0) / 180);
    EXPECT_EQ(e.FormulaControl.ClampMode, 0);
    EXPECT_EQ(e.FormulaControl.FixResult, 0);
    EXPECT_EQ(e.FormulaTable[5].formula, "");
    EXPECT_EQ(e.FormulaTable[5].second, "0");
    EXPECT_EQ(e.BindingsOn, 0);
    EXPECT_EQ(e.StrVarBindings[2][0], 0);
}

}
}

namespace kiv::test {
namespace {

// Position -1 means that no value met the rule; the F and D forms store that -1, while C and E
// store 0.
struct Chosen {
    double value = 0;
    int position = -1;
};

// The rules of CHOIX C (by k against x) and E (k between a and b), as the language gives them.
Chosen choose(char letter, int k, double x, double b, const std::vector<double>& v)
{
    Chosen c;
    // Comparisons below are strict, so among equal values the first one keeps the place.
    const auto take = [&](int i) { c = { v[i], i }; };
    const int n = static_cast<int>(v.size());
    // For E, x and b are the two ends, and an empty or reversed range chooses nothing.
    if (letter == 'E' && !(x < b))
        return c;
    double best = letter == 'C' ? x : k == 0 ? b : x;
    // Rule 0 takes the smallest value of the list if it is below x, rule 5 the largest if it is
    // above x.
    if (letter == 'C' && (k == 0 || k == 5)) {
        for (int i = 0; i < n; ++i)
            if (k == 0 ? v[i] < best : v[i] > best)
                take(i), best = v[i];
    } else if (letter == 'C' && (k == 1 || k == 4)) {
        // Rule 1 wants the largest value below x, rule 4 the smallest above it. The first pass
        // finds the far extreme, the second moves back toward x. For rule 1 with x = 5 and 2, 4,
        // 9, 3, the first pass stops at 2 and the second at 4.
        for (int i = 0; i < n; ++i)
            if (k == 1 ? v[i] < best : v[i] > best)
                take(i), best = v[i];
        for (int i = 0; c.position >= 0 && i < n; ++i)
            if (k == 1 ? v[i] < x && v[i] > best : v[i] > x && v[i] < best)
                take(i), best = v[i];
    } else if (k == 2) {
        for (int i = 0; i < n && c.position < 0; ++i)
            if (v[i] == x || (letter == 'E' && v[i] == b))
                take(i);
    } else if (k == 3) {
        const double m = letter == 'C' ? x : (b - x) / 2 + x;
        // The distance is taken to the absolute value and must be less than m itself. With m = 4,
        // -3 is at distance 1 and is taken with its sign, while 0 is at distance 4 and is not.
        // With m zero or negative nothing is chosen.
        double closest = m;
        for (int i = 0; i < n; ++i)
            if (const double d = std::fabs(m - std::fabs(v[i])); d < closest)
                take(i), closest = d;
    } else {
        // Only E with rule 0 or 1 comes here: the smallest or the largest value strictly between x
        // and b.
        for (int i = 0; i < n; ++i)
            if (k == 0 ? v[i] < best && v[i] > x : v[i] < b && v[i] > best)
                take(i), best = v[i];
    }
    return c;
}

// Each turn the 20 values, the rule and the references change; each CHOIX stores what its turn gives.
TEST(Values, ChoicesInALoopGiveWhatEachTurnsValuesGive)
{
    constexpr int turns = 24;
    std::string list;
    for (int i = 0; i < 20; ++i)
        list += ",MOD(n*" + std::to_string(i + 3) + ",17)-5";
    // C and D get the same operands, as do E and F: the first of each pair stores the value, the
    // second its position. The tables have 30 places, enough for n up to 24.
    const std::string program = "TABLE(A,rb,30)\nTABLE(A,rc,30)\nTABLE(A,rd,30)\nTABLE(A,re,30)\nTABLE(A,rf,30)\nn=0\nREPETE(I,"
        + std::to_string(turns) + ")\n\tn=n+1\n"
        "\tCHOIX(B,MOD(n,23),b" + list + ")\n\trb[n]=b\n"
        "\tCHOIX(C,MOD(n,6),n-12,c" + list + ")\n\trc[n]=c\n"
        "\tCHOIX(D,MOD(n,6),n-12,d" + list + ")\n\trd[n]=d\n"
        "\tCHOIX(E,MOD(n,4),n-14,n-6-MOD(n,3)*4,e" + list + ")\n\tre[n]=e\n"
        "\tCHOIX(F,MOD(n,4),n-14,n-6-MOD(n,3)*4,f" + list + ")\n\trf[n]=f\nREPETE(B)\n";
    LanguageFixture f;
    ASSERT_EQ(f.run({ program }), 0);
    const auto element = [&](const char* array, int i) {
        const Address elements = f.engine.blocks().peekInt32(variableRecordAddr(f.variable(array)) + 20);
        return f.engine.blocks().peekDouble(elements + 6 + 8 * i);
    };
    for (int n = 1; n <= turns; ++n) {
        std::vector<double> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(std::fmod(n * (i + 3), 17) - 5);
        // Positions 20 to 22 lie past the 20 values, and there B gives 0.
        const int position = n % 23;
        EXPECT_EQ(element("rb", n), position < 20 ? v[position] : 0) << n;
        const Chosen c = choose('C', n % 6, n - 12, 0, v);
        EXPECT_EQ(element("rc", n), c.position < 0 ? 0 : c.value) << n;
        EXPECT_EQ(element("rd", n), c.position) << n;
        // For n = 10 the script's n-6-MOD(n,3)*4 gives (10 - 6 - 1) * 4 = 12, where usual
        // precedence would give 0. For n = 1 the ends are -13 and -24, which covers the reversed
        // range.
        const Chosen e = choose('E', n % 4, n - 14, (n - 6 - n % 3) * 4, v); // from left to right
        EXPECT_EQ(element("re", n), e.position < 0 ? 0 : e.value) << n;
        EXPECT_EQ(element("rf", n), e.position) << n;
    }
}

}
}

namespace kiv::test {
namespace {

// The results go to a variable not assigned before, an assigned one, a local
// and an array element; each turn stores its own.
TEST(Values, InlineConditionsStoreEachTurnsResultIntoTheirTargets)
{
    LanguageFixture f;
    // Multiplying by 3 before each addition gives every turn its own weight, so a wrong result in
    // one turn changes the total: s goes 10, 40, 140, 440, 1340, 4040. The 7 first put in w is a
    // result no turn gives.
    ASSERT_EQ(f.run({ "TABLE(A,t,3)\nn=0\ns=0\na=0\nb=0\nw=7\nREPETE(I,6)\n\tn=n+1\n\tCONDITION(K,n,0,3,10,20,u)\n"
                      "\tCONDITION(O,n,4,5,1,MOD(n,2),2,0,1,2,w)\n\tCONDITION(K,n,2,4,n,-n,V3)\n\tCONDITION(K,n,5,2,V3,0,t[2])\n"
                      "\ts=s*3+u\n\ta=a*3+w\n\tb=b*3+V3\nREPETE(B)\nr=V3\ne=t[2]\n" }),
        0);
    double s = 0, a = 0, b = 0;
    for (int n = 1; n <= 6; ++n) {
        s = s * 3 + (n < 3 ? 10 : 20);
        a = a * 3 + (n >= 5 || n % 2 == 0 ? 1 : 2);
        b = b * 3 + (n == 4 ? n : -n);
    }
    EXPECT_EQ(f.number("s"), s);
    EXPECT_EQ(f.number("a"), a);
    EXPECT_EQ(f.number("b"), b);
    EXPECT_EQ(f.number("u"), 20);
    EXPECT_EQ(f.number("r"), -6);
    EXPECT_EQ(f.number("e"), -6);
}

}
}
