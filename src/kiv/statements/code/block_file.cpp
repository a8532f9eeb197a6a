/*
 * Packs one block of numbered source into compressed bytes and unpacks it again, refusing bytes
 * whose length line does not fit the text after it.
 */
#include "kiv/statements/code/code_statement.h"

#include "base/compression.h"

#include <charconv>

namespace kiv {

namespace {
// A block file holds the source of one procedure; more is not a block file.
constexpr std::size_t maxBlockFileText = std::size_t { 1 } << 22;
}

// The length counts the closing CR LF: "abc" is packed as "5", CR LF, "abc", CR LF.
std::string blockFileBytes(const std::string& numberedText)
{
    return base::compressBytes(std::to_string(numberedText.size() + 2) + "\r\n" + numberedText + "\r\n");
}

std::optional<std::string> blockFileText(const std::string& fileBytes)
{
    std::string text;
    if (!base::expandBytes(fileBytes, text, maxBlockFileText))
        return std::nullopt;
    const auto lineEnd = text.find('\n');
    if (lineEnd == std::string::npos)
        return std::nullopt;
    std::string_view line(text.data(), lineEnd);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
        line.remove_suffix(1);
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), length);
    // The whole line must be digits, and length may not pass the bytes that follow it; at least 2
    // keeps length - 2 from wrapping below zero.
    if (error != std::errc() || end != line.data() + line.size() || length < 2 || length > text.size() - lineEnd - 1)
        return std::nullopt;
    return text.substr(lineEnd + 1, length - 2);
}

}
