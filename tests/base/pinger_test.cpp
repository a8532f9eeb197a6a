#include "base/pinger.h"
#include "base/process.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace base;

TEST(Pinger, DottedAddressesAndTheirValues)
{
    struct Case {
        const char* text;
        Ipv4 value;
    } cases[] = {
        { "10.0.0.1", 16777226 },
        { "10.0.0", 0 },
        { "1.2.3.4.5", 0 },
        { "300.1.1.1", 256 + 65536 + 16777216 },
        { " 127.0.0.1", 16777343 },
        { "255.255.255.255", -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDottedAddress(c.text), c.value) << c.text;
    EXPECT_EQ(FormatDottedAddress(16777226), "10.0.0.1");
    EXPECT_EQ(FormatDottedAddress(-1), "255.255.255.255");
    EXPECT_EQ(TextToAddress("10.0.0.1"), 16777226);
    EXPECT_EQ(TextToAddress("localhost"), 16777343);
    EXPECT_EQ(AddressTextOf("localhost"), "127.0.0.1");
    EXPECT_EQ(TextToAddress("nom.inexistant.invalid"), 0);
}

struct Echo {
    Ipv4 address;
    std::int32_t timeout;
    std::int16_t ttl;
};

// Puts the ping program back in place of a test's echo.
struct EchoRestorer {
    ~EchoRestorer() { setEchoRunner({}); }
};

TEST(Pinger, EchoTimeOutsAreClampedAndTheRouteStopsAtTheTarget)
{
    EchoRestorer restorer;
    std::vector<Echo> echoes;
    int failingHop = 2;
    const Ipv4 router = ParseDottedAddress("127.0.0.2");
    setEchoRunner([&](Ipv4 address, std::int32_t timeout, std::int16_t ttl, std::string_view data, Ipv4& reply) {
        EXPECT_EQ(data, EchoData);
        echoes.push_back({ address, timeout, ttl });
        if (ttl == 1) {
            reply = router;
            return 3;
        }
        if (ttl == failingHop)
            return -2;
        reply = 0;
        return -1;
    });
    std::int32_t timeout = -5000;
    Ipv4 reply = 0;
    SendIcmpEcho(1, timeout, 64, EchoData, reply);
    EXPECT_EQ(timeout, 5000);
    timeout = 100000;
    SendIcmpEcho(1, timeout, 64, EchoData, reply);
    EXPECT_EQ(timeout, 32767);

    // A hop that fails or times out shows the target's address and ends the trace.
    std::vector<std::string> lines;
    int cleared = 0;
    const RouteList list { [&] { ++cleared; }, [&](const std::string& line) { lines.push_back(line); }, "Erreur", "D\xE9passement de d\xE9lais" };
    echoes.clear();
    TraceRouteToList("127.0.0.9", 50, list);
    EXPECT_EQ(cleared, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 28), "1   3 ms    127.0.0.2       ");
    EXPECT_EQ(lines[1].substr(0, 28), "2   Erreur  127.0.0.9       ");
    ASSERT_EQ(echoes.size(), 2u);
    EXPECT_EQ(echoes[0].timeout, 2500);
    EXPECT_EQ(echoes[1].ttl, 2);

    failingHop = 0;
    lines.clear();
    TraceRouteToList("127.0.0.9", 50, list);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 41), "2   D\xE9passement de d\xE9lais127.0.0.9       ");
    lines.clear();
    TraceRouteToList("127.0.0.9", 1, list);
    EXPECT_EQ(lines.size(), 1u);
}

TEST(Pinger, PingsTheLoopbackThroughThePingProgram)
{
    if (!findProgram("ping"))
        GTEST_SKIP() << "no ping program";
    const auto rtt = PingHost("127.0.0.1");
    if (rtt == -2)
        GTEST_SKIP() << "ping may not send here";
    EXPECT_GE(rtt, 0);
    std::int32_t roundTrip = -9;
    EXPECT_EQ(TraceHop("127.0.0.1", 1, roundTrip), "127.0.0.1");
    EXPECT_GE(roundTrip, 0);
}

}
