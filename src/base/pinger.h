#pragma once

// Echo requests, a hop-by-hop route trace and the conversions between host
// names, dotted IPv4 texts and IPv4 values. An address value holds the four
// bytes of a.b.c.d with a lowest: a + 256 b + 65536 c + 16777216 d.
// Echoes go through the system's ping program, always given a dotted address
// this module wrote, never a text from outside.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace base {

using Ipv4 = std::int32_t;

// The data of every echo this module sends.
inline constexpr std::string_view EchoData = "PINGECHOICMPTEST";

// 0 when the name has no IPv4 address.
Ipv4 ResolveHostAddress(std::string_view hostName);
// Empty when the address has no name.
std::string LookupHostName(Ipv4 address);
// 0 unless the text has exactly four parts; a part outside 0..255 counts 0.
Ipv4 ParseDottedAddress(std::string_view text);
std::string FormatDottedAddress(Ipv4 address);
// A dotted address, else the address of the host name.
Ipv4 TextToAddress(std::string_view text);

// Round-trip time in ms, -1 timed out, -2 error, 0 any other answer. timeoutMs
// becomes its absolute value capped at 32767. replyAddress is the router's
// address when the time to live ran out on the way, 0 for a reply or a time-out.
std::int32_t SendIcmpEcho(Ipv4 address, std::int32_t& timeoutMs, std::int16_t timeToLive, std::string_view data, Ipv4& replyAddress);

std::int32_t PingHost(std::string_view text);
// The dotted text of the hop at timeToLive: the router that answered, else the target's.
std::string TraceHop(std::string_view text, std::int16_t timeToLive, std::int32_t& roundTrip);
std::string ReverseLookup(std::string_view text);
std::string AddressTextOf(std::string_view text);

// The route list: emptied, then one line a hop, each added and selected.
struct RouteList {
    std::function<void()> clear;
    std::function<void(const std::string& line)> addAndSelect;
    std::string errorText;   // interface text 359
    std::string timeoutText; // interface text 367
};
void TraceRouteToList(std::string_view text, std::int32_t hops, const RouteList& list);

// Runs the echo program; tests put their own in its place.
using EchoRunner = std::function<std::int32_t(Ipv4 address, std::int32_t timeoutMs, std::int16_t timeToLive, std::string_view data, Ipv4& replyAddress)>;
void setEchoRunner(EchoRunner runner);

}
