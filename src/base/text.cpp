#include "base/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace base {

Text trimBlanks(TextView text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return Text(text.substr(first, last - first + 1));
}

char upperCase(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z')
        return static_cast<char>(b - 32);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return static_cast<char>(b - 32);
    switch (b) {
    case 0x9A: return '\x8A';
    case 0x9C: return '\x8C';
    case 0x9E: return '\x8E';
    case 0xFF: return '\x9F';
    default: return c;
    }
}

namespace {

constexpr unsigned char lowerCaseOf(unsigned char b)
{
    if (b >= 'A' && b <= 'Z')
        return static_cast<unsigned char>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return static_cast<unsigned char>(b + 32);
    switch (b) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return b;
    }
}

// The lower case of every byte, looked up in the loops that compare without case.
constexpr std::array<unsigned char, 256> LowerCases = [] {
    std::array<unsigned char, 256> table {};
    for (int b = 0; b < 256; ++b)
        table[static_cast<std::size_t>(b)] = lowerCaseOf(static_cast<unsigned char>(b));
    return table;
}();

unsigned char folded(char c) { return LowerCases[static_cast<unsigned char>(c)]; }

}

char lowerCase(char c)
{
    return static_cast<char>(folded(c));
}

std::string upperCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) { return upperCase(c); });
    return result;
}

std::string lowerCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) { return lowerCase(c); });
    return result;
}

Text upperCase(const Text& text)
{
    return Text(upperCase(text.bytes()));
}

Text lowerCase(const Text& text)
{
    return Text(lowerCase(text.bytes()));
}

bool equalsIgnoringCase(TextView a, TextView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
}

bool containsIgnoringCase(TextView text, TextView part)
{
    if (part.size() > text.size())
        return false;
    const std::size_t lastStart = text.size() - part.size();
    for (std::size_t at = 0; at <= lastStart; ++at)
        if (std::equal(part.begin(), part.end(), text.begin() + static_cast<std::ptrdiff_t>(at), [](char x, char y) { return folded(x) == folded(y); }))
            return true;
    return false;
}

std::int32_t roundToInt32(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (rounded > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < bytes.size()) {
        auto end = bytes.find('\n', from);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string line(bytes.substr(from, end - from));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        from = end + 1;
    }
    return lines;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty() || text.find(from) == std::string::npos)
        return;
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (auto found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

void appendLine(std::string& bytes, std::string_view line)
{
    bytes += line;
    bytes += "\r\n";
}

}
