// The computers of the local network from the kernel's neighbour table.

#include "base/network_servers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The heading has the form of the kernel's table, and it must not be taken for a neighbour.
const std::string Heading = "IP address       HW type     Flags       HW address            Mask     Device\n";

std::string entry(const std::string& address, const char* flags, const char* device = "eth0")
{
    return address + "     0x1         " + flags + "         02:00:00:00:00:01     *        " + device + "\n";
}

TEST(NetworkServers, ThisMachineThenTheNeighboursThatAnsweredByNameOrAddress)
{
    // Bit 0x2 marks a neighbour whose hardware address is known, so 0x2 and 0x6 count and 0x0 does
    // not. The first address comes back on a second device and must be listed once.
    const std::string table = Heading + entry("192.168.1.1", "0x2") + entry("192.168.1.7", "0x0")
        + entry("192.168.1.20", "0x6") + entry("192.168.1.1", "0x2", "wlan0") + "garbage line\n"
        + entry("300.1.1.1", "0x2") + entry("192.168.1.30", "0xzz");
    base::NetworkServerNames names;
    // A leftover far beyond the results shows whether the whole array is cleared.
    names[40] = "old";
    // An empty string means that no name was found.
    const auto nameOf = [](base::Ipv4 address) {
        return base::FormatDottedAddress(address) == "192.168.1.1" ? std::string("routeur") : std::string();
    };
    ASSERT_EQ(base::ListNetworkServers(names, "poste", table, nameOf), 3);
    EXPECT_EQ(names[0], "poste");
    EXPECT_EQ(names[1], "routeur");
    EXPECT_EQ(names[2], "192.168.1.20") << "a neighbour without a name goes by its address";
    EXPECT_EQ(names[3], "") << "no answer, a second device, bad lines and bad addresses give nothing more";
    EXPECT_EQ(names[40], "") << "every entry is emptied first";
}

TEST(NetworkServers, ALargeNetworkGivesFiftyOneNamesAndNothingGivesNone)
{
    std::string table = Heading;
    for (int i = 1; i <= 70; ++i)
        table += entry("10.0.0." + std::to_string(i), "0x2");
    base::NetworkServerNames names;
    // This machine takes entry 0 and the first 50 of the 70 neighbours follow, so entry i holds
    // 10.0.0.i. No name lookup is given, so addresses are used.
    EXPECT_EQ(base::ListNetworkServers(names, "poste", table, {}), 51);
    EXPECT_EQ(names[50], "10.0.0.50");

    // The same array is passed again, so its 51 old names must be gone.
    EXPECT_EQ(base::ListNetworkServers(names, "", "", {}), 0);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[50], "");
}

}
