#pragma once

// The computers of the local network: this machine, then every neighbour
// that the kernel has reached (its neighbour table, "/proc/net/arp"), each
// by its host name, or by its dotted address when it has none. At most 51.

#include "base/pinger.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace base {

inline constexpr int MaxNetworkServers = 51;
using NetworkServerNames = std::array<std::string, MaxNetworkServers>;

// Empties names, then fills them in the order found; the number stored, 0
// when nothing was found.
std::int16_t ListNetworkServers(NetworkServerNames& names);

// The same from a neighbour table in the kernel's text form, with the
// machine's own name (empty: none) and a name look-up of an address.
std::int16_t ListNetworkServers(NetworkServerNames& names, std::string_view ownName, std::string_view neighbourTable,
    const std::function<std::string(Ipv4)>& nameOf);

}
