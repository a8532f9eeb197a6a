#include "base/network_servers.h"

#include "base/replacing_file.h"
#include "base/text.h"

#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace base {

namespace {

// Flag of a neighbour entry whose link-level address is known: it answered.
constexpr unsigned long CompleteEntry = 0x2;

std::string ownHostName()
{
    std::array<char, 256> name {};
    if (::gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return trimBlanks(name.data()).bytes();
}

// The addresses of the table's complete entries, once each, in table order.
std::vector<Ipv4> neighbourAddresses(std::string_view table)
{
    std::vector<Ipv4> addresses;
    std::istringstream lines { std::string(table) };
    std::string line;
    std::getline(lines, line); // the heading
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string address, type, flags;
        if (!(fields >> address >> type >> flags))
            continue;
        unsigned long value = 0;
        try {
            value = std::stoul(flags, nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        const Ipv4 ip = ParseDottedAddress(address);
        if ((value & CompleteEntry) == 0 || ip == 0 || FormatDottedAddress(ip) != address)
            continue;
        if (std::find(addresses.begin(), addresses.end(), ip) == addresses.end())
            addresses.push_back(ip);
    }
    return addresses;
}

}

std::int16_t ListNetworkServers(NetworkServerNames& names, std::string_view ownName, std::string_view neighbourTable,
    const std::function<std::string(Ipv4)>& nameOf)
{
    names.fill({});
    int count = 0;
    auto add = [&](const std::string& name) {
        if (count < MaxNetworkServers && !name.empty())
            names[static_cast<std::size_t>(count++)] = name;
    };
    add(std::string(ownName));
    for (const Ipv4 address : neighbourAddresses(neighbourTable)) {
        if (count == MaxNetworkServers)
            break;
        const std::string name = nameOf ? nameOf(address) : std::string();
        add(name.empty() ? FormatDottedAddress(address) : name);
    }
    return static_cast<std::int16_t>(count);
}

std::int16_t ListNetworkServers(NetworkServerNames& names)
{
    std::string table;
    readWholeFile("/proc/net/arp", table);
    return ListNetworkServers(names, ownHostName(), table, LookupHostName);
}

}
