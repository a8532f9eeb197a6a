#include "window_run.h"

#include "kiv/statements/engine_statements.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;

// Numbers with no index of their own, made by the program itself as a user's program makes them
// (a number written in Kiv has no exponent: the infinities come from EXP).
struct Special {
    const char* name;
    const char* expression;
};
constexpr Special specials[] = {
    { "NaN", "x/x" },
    { "infinity", "EXP(1000)" },
    { "minus infinity", "-EXP(1000)" },
    { "2^31", "2147483648" },
    { "-2^31-1", "-2147483649" },
};

struct SpecialNumbers : ::testing::Test, test::WindowRun {
    SpecialNumbers() { kiv::registerEngineStatements(run.engine); }

    // Runs the lines, each "@" standing for the variable v that holds the special number.
    bool start(const Special& special, const std::vector<std::string>& lines)
    {
        std::string text = "!\tKIV\r\nPAGE(A,400,300)\r\nx=0\r\nv=" + std::string(special.expression) + "\r\n";
        for (std::string line : lines) {
            for (auto at = line.find('@'); at != std::string::npos; at = line.find('@'))
                line.replace(at, 1, "v");
            text += line + "\r\n";
        }
        return WindowRun::start({ text + "ok=1\r\nTERMINE(B)\r\n" }, workInInstallFolder());
    }
};

// Every statement that takes an index, a count or a size runs on with the number held within its
// range: nothing crashes and the procedure reaches its end.
TEST_F(SpecialNumbers, StatementsTakingIndicesCountsAndSizesRunOn)
{
    const std::vector<std::vector<std::string>> statements = {
        { "ALBUM(A,0,0,200,200,0,20,1)", "ALBUM(L,@,l)", "ALBUM(M,@,m$)", "ALBUM(W,@,w,h)", "ALBUM(Z,@,@,z)" },
        { "CARTES(A,3,1,0,1)", "CARTES(C,@,s,r,f)", "CARTES(D,@,d1,d2)", "CARTES(E,3,@,e)", "CARTES(K,0,@,k)" },
        { "LISTE(A,1,10,40,150,90,Arial,9,1,16777215,0,0,0)", "LISTE(B,@,Deux)", "LISTE(A,@,10,40,150,90,Arial,9,1,16777215,0,0,0)" },
        { "GRILLE(A,1,10,300,300,120,Arial,9,1,1,20,8)", "GRILLE(O,1,@,@)", "GRILLE(R,1,@,@)", "GRILLE(S,@,Dedans)" },
        { "FEUILLE(A,0,0,400,300,12632256,@)", "FEUILLE(B,@,Deux,25,2)" },
        { "FILTRE(A,@,7,0,0,0,0)", "FILTRE(A,1,@,0,0,0,0)", "FILTRE(B,5,2,0,0,0,0,@)" },
        { "IMAGEDC(A,@,2)", "IMAGEDC(A,1,@)", "IMAGEDX(A,@,1,r)", "IMAGEDX(A,0,@,r)" },
        { "IMAGEX(A,@,1)", "IMAGEX(B,@,b)" },
        { "OBJETX(A,@,1,0,0,5,5,0)", "OBJETX(A,1,1,0,0,@,@,0)" },
        { "POLYGONE(A,@)", "POLYGONE(B,@)", "POLYGONE(C,c)" },
        { "SPRITE(A,@)", "SPRITE(B,@)", "SPRITE(E,@,@)" },
        { "VIGNETTE(A,@,10,10,40,30,0,0,1)", "VIGNETTE(A,1,10,10,@,@,0,0,1)", "VIGNETTE(C,@,x,y,w,h)" },
        { "WAV(A,@)", "WAV(R,@,1,c)", "WAV(Q,0,@,0,a)" },
        { "HORLOGE(D,@,@,10,0)", "HORLOGE(F,1,@)", "HORLOGE(E,@,1)" },
        { "MEMOIRE(B,@,16,b)", "MEMOIRE(B,0,@,b2)", "MEMOIRE(C,@,c)" },
        { "PILE(S,@)", "PILE(B,0,@)" },
        { "MESSAGE(E,@,@,@,@,@,@)" },
        { "LISTE2(E,1,Un,@,@)" },
        { "FILTRE(E,1,1,0,0,0,0,@)" },
        { "SCENE3R(R,10,10,100,20,0,0,0,@,@)" },
        { "SOURIS(A,@)", "SOURIS(O,@)" },
    };
    for (const Special& special : specials) {
        for (const auto& lines : statements) {
            SCOPED_TRACE(std::string(special.name) + " in " + lines.front());
            EXPECT_TRUE(start(special, lines)) << "the run ended with error " << window->session().endError();
            EXPECT_EQ(run.global("ok"), "1");
            window.reset();
        }
    }
}

// An array bound is held within 0 to 10^9: the low end for NaN and the negative numbers, an
// array the table heap cannot hold, refused as one, for the large ones.
TEST_F(SpecialNumbers, ArrayBoundsAreHeldWithinTheirRange)
{
    const std::pair<Special, bool> cases[] = {
        { specials[0], true }, { specials[1], false }, { specials[2], true }, { specials[3], false }, { specials[4], true },
    };
    for (const auto& [special, fits] : cases) {
        SCOPED_TRACE(special.name);
        EXPECT_EQ(start(special, { "TABLE(A,t,@)", "t[0]=5", "u=t[0]" }), fits);
        EXPECT_EQ(window->session().endError(), fits ? 0 : kiv::error::BadArgument);
        EXPECT_EQ(run.global("u"), fits ? "5" : "0");
        window.reset();
    }
}

// A formula number outside the table answers 0, whatever formula 0 and 128 hold.
TEST_F(SpecialNumbers, FoncOutsideTheFormulaTableAnswersZero)
{
    for (const Special& special : specials) {
        SCOPED_TRACE(special.name);
        ASSERT_TRUE(start(special, { "FONCTION(A,0,0,7)", "FONCTION(A,128,0,8)", "c=FONC(@)", "d=FONC(0)", "e=FONC(128)" }));
        EXPECT_EQ(run.global("c"), "0");
        EXPECT_EQ(run.global("d"), "7");
        EXPECT_EQ(run.global("e"), "8");
        window.reset();
    }
}

}
