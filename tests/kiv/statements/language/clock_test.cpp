/*
 * Checks the minutes-and-seconds text directly, then runs HORLOGE statements in a script, testing
 * results that depend on the current time by shape or range and the others by exact value.
 */
#include "kiv/statements/clock/horloge.h"
#include "language_fixture.h"

#include <chrono>
#include <regex>

namespace kiv::test {
namespace {

TEST(Clock, MinutesAndSeconds)
{
    // Minutes do not roll over into hours: 6000 gives 100:00. Division truncates toward zero, so
    // -65 splits into -1 and -5, each with its own sign.
    struct Case { long long seconds; const char* text; };
    for (const auto& c : { Case { 59, "00:59" }, Case { 60, "01:00" }, Case { 0, "00:00" }, Case { 125, "02:05" },
             Case { 6000, "100:00" }, Case { -5, "00:-5" }, Case { -65, "-1:-5" } })
        EXPECT_EQ(minutesAndSeconds(c.seconds), c.text) << c.seconds;
}

TEST(Clock, TimeDateAndWaits)
{
    LanguageFixture f;
    // Taken before compilation, so only a lower bound can be checked, and steady, so a change of
    // the system time cannot disturb it.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(f.run({ "HORLOGE(A,0)\nHORLOGE(A,-5)\nHORLOGE(A,30)\nHORLOGE(B,t$)\nHORLOGE(C,d$)\nHORLOGE(L,125.9,l$)\nHORLOGE(M,m)\n"
                      "HORLOGE(H,3,h)\nHORLOGE(J,0,k,a)\nHORLOGE(K,0)\n" }),
        0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_TRUE(std::regex_match(f.text("t$"), std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))) << f.text("t$");
    EXPECT_TRUE(std::regex_match(f.text("d$"), std::regex("[0-3][0-9]/[01][0-9]/[0-9]{4}"))) << f.text("d$");
    EXPECT_EQ(f.text("l$"), "02:05");
    EXPECT_GE(f.number("m"), 0);
    EXPECT_LT(f.number("m"), 86401);
    EXPECT_EQ(f.number("h"), 0) << "no run window, no timers";
    expectErrors({ { "the time into a text literal", { "HORLOGE(B,\"x\")\n" }, 1 }, { "minutes into a literal", { "HORLOGE(L,5,\"x\")\n" }, 1 } });
}

}
}
