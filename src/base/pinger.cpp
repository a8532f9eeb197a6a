#include "base/pinger.h"

#include "base/leading_number.h"
#include "base/process.h"
#include "base/text.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace base {

namespace {

// A part of a dotted text read as a number from its start.
double partValue(std::string_view part)
{
    return std::nearbyint(leadingNumber(part));
}

std::vector<std::string_view> splitAtDots(std::string_view text, std::size_t maxParts)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < maxParts) {
        const auto dot = text.find('.');
        if (dot == std::string_view::npos)
            break;
        parts.push_back(text.substr(0, dot));
        text.remove_prefix(dot + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string hexOf(std::string_view data)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : data.substr(0, 16)) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// The dotted address after "From " in ping's output, 0 when none.
Ipv4 routerOf(std::string_view output)
{
    const auto from = output.find("From ");
    if (from == std::string_view::npos)
        return 0;
    auto rest = output.substr(from + 5);
    rest = rest.substr(0, rest.find_first_of(" :\n"));
    return ParseDottedAddress(rest);
}

std::int32_t runPing(Ipv4 address, std::int32_t timeoutMs, std::int16_t timeToLive, std::string_view data, Ipv4& replyAddress)
{
    const auto program = findProgram("ping");
    if (!program)
        return -2;
    std::array<char, 32> seconds {};
    std::snprintf(seconds.data(), seconds.size(), "%d.%03d", timeoutMs / 1000, timeoutMs % 1000);
    std::vector<std::string> arguments { pathUtf8(*program).bytes(), "-n", "-c", "1", "-W", seconds.data(), "-t", std::to_string(std::max<int>(1, timeToLive)) };
    if (!data.empty()) {
        arguments.insert(arguments.end(), { "-s", std::to_string(data.size()), "-p", hexOf(data) });
    }
    arguments.push_back(FormatDottedAddress(address));
    const auto started = std::chrono::steady_clock::now();
    const auto run = runProgram(arguments, { {}, timeoutMs + 2000, false });
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    if (!run.finished || run.exitCode > 1)
        return -2;
    if (const auto time = run.output.find("time="); time != std::string::npos && run.exitCode == 0) {
        replyAddress = 0;
        return static_cast<std::int32_t>(std::nearbyint(leadingNumber(std::string_view(run.output).substr(time + 5))));
    }
    if (run.output.find("Time to live exceeded") != std::string::npos) {
        replyAddress = routerOf(run.output);
        return static_cast<std::int32_t>(elapsed);
    }
    if (run.output.find("From ") != std::string::npos)
        return 0;
    replyAddress = 0;
    return -1;
}

EchoRunner& echoRunner()
{
    static EchoRunner runner = runPing;
    return runner;
}

// Appends text to line, with spaces after it up to width.
void appendPadded(std::string& line, std::string_view text, std::size_t width)
{
    line += text;
    if (text.size() < width)
        line.append(width - text.size(), ' ');
}

}

void setEchoRunner(EchoRunner runner)
{
    echoRunner() = runner ? std::move(runner) : EchoRunner(runPing);
}

Ipv4 ResolveHostAddress(std::string_view hostName)
{
    const std::string name(hostName);
    if (name.empty() || name.find('\0') != std::string::npos)
        return 0;
    addrinfo hints {};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found)
        return 0;
    Ipv4 address = 0;
    const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    std::memcpy(&address, &in->sin_addr, 4);
    freeaddrinfo(found);
    return address;
}

std::string LookupHostName(Ipv4 address)
{
    sockaddr_in in {};
    in.sin_family = AF_INET;
    std::memcpy(&in.sin_addr, &address, 4);
    std::array<char, 256> name {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&in), sizeof in, name.data(), name.size(), nullptr, 0, NI_NAMEREQD) != 0)
        return {};
    return trimBlanks(name.data()).bytes();
}

Ipv4 ParseDottedAddress(std::string_view text)
{
    const auto parts = splitAtDots(text, std::string_view::npos);
    if (parts.size() != 4)
        return 0;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        const double part = partValue(parts[i]);
        value = value * 256 + (part < 0 || part > 255 ? 0u : static_cast<std::uint32_t>(part));
    }
    return static_cast<Ipv4>(value);
}

std::string FormatDottedAddress(Ipv4 address)
{
    const auto value = static_cast<std::uint32_t>(address);
    return std::to_string(value & 255) + "." + std::to_string((value >> 8) & 255) + "." + std::to_string((value >> 16) & 255) + "."
        + std::to_string(value >> 24);
}

Ipv4 TextToAddress(std::string_view text)
{
    if (text.size() > 15 || std::count(text.begin(), text.end(), '.') < 3)
        return ResolveHostAddress(text);
    double sum = 0;
    for (const auto part : splitAtDots(text, 4))
        sum += partValue(part);
    if (sum == 0)
        return ResolveHostAddress(text);
    return ParseDottedAddress(text);
}

std::int32_t SendIcmpEcho(Ipv4 address, std::int32_t& timeoutMs, std::int16_t timeToLive, std::string_view data, Ipv4& replyAddress)
{
    timeoutMs = std::min<std::int64_t>(std::llabs(timeoutMs), 32767);
    return echoRunner()(address, timeoutMs, timeToLive, data, replyAddress);
}

std::int32_t PingHost(std::string_view text)
{
    std::int32_t timeout = 2000;
    Ipv4 reply = 0;
    return SendIcmpEcho(TextToAddress(text), timeout, 128, EchoData, reply);
}

std::string TraceHop(std::string_view text, std::int16_t timeToLive, std::int32_t& roundTrip)
{
    std::int32_t timeout = 2500;
    Ipv4 reply = 0;
    roundTrip = SendIcmpEcho(TextToAddress(text), timeout, timeToLive, EchoData, reply);
    return reply != 0 ? FormatDottedAddress(reply) : AddressTextOf(text);
}

std::string ReverseLookup(std::string_view text)
{
    return LookupHostName(TextToAddress(text));
}

std::string AddressTextOf(std::string_view text)
{
    return FormatDottedAddress(TextToAddress(text));
}

void TraceRouteToList(std::string_view text, std::int32_t hops, const RouteList& list)
{
    if (list.clear)
        list.clear();
    for (std::int32_t hop = 1; hop <= hops; ++hop) {
        std::int32_t roundTrip = 0;
        const auto hopText = TraceHop(text, static_cast<std::int16_t>(std::min(hop, 255)), roundTrip);
        const std::string time = roundTrip == -2 ? list.errorText : roundTrip == -1 ? list.timeoutText : std::to_string(roundTrip) + " ms";
        std::string line;
        appendPadded(line, std::to_string(hop), 4);
        appendPadded(line, time, 8);
        appendPadded(line, hopText, 16);
        line += ReverseLookup(hopText);
        if (list.addAndSelect)
            list.addAndSelect(line);
        if (ParseDottedAddress(hopText) == TextToAddress(text))
            return;
    }
}

}
