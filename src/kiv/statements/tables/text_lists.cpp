#include "kiv/statements/tables/text_lists.h"

#include "base/replacing_file.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <tuple>

namespace kiv {

int upperBound(const TextList& list)
{
    return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

namespace {

// The lower-case form of every byte.
const std::array<unsigned char, 256>& lowerCaseBytes()
{
    static const auto table = [] {
        std::array<unsigned char, 256> bytes {};
        for (std::size_t b = 0; b < bytes.size(); ++b)
            bytes[b] = static_cast<unsigned char>(base::lowerCase(static_cast<char>(b)));
        return bytes;
    }();
    return table;
}

// A text's place and the first bytes of its lower-case form, most significant
// first and padded with zeros, so that two heads compare as the forms do unless
// they are equal.
struct SortKey {
    static constexpr std::size_t HeadBytes = 12;

    std::uint64_t high = 0;
    std::uint32_t low = 0;
    std::uint32_t index = 0;
};

SortKey keyOf(std::string_view text, std::uint32_t index)
{
    const auto& lower = lowerCaseBytes();
    std::array<unsigned char, SortKey::HeadBytes> head {};
    std::copy_n(text.begin(), std::min(text.size(), head.size()), head.begin());
    SortKey key;
    key.index = index;
    for (std::size_t k = 0; k < 8; ++k)
        key.high = key.high << 8 | lower[head[k]];
    for (std::size_t k = 8; k < head.size(); ++k)
        key.low = key.low << 8 | lower[head[k]];
    return key;
}

// The lower-case forms of a and b compared from byte `from` on.
std::strong_ordering compareLowerCase(std::string_view a, std::string_view b, std::size_t from)
{
    const auto& lower = lowerCaseBytes();
    for (std::size_t k = from; k < a.size() && k < b.size(); ++k)
        if (const auto order = lower[static_cast<unsigned char>(a[k])] <=> lower[static_cast<unsigned char>(b[k])]; order != 0)
            return order;
    return a.size() <=> b.size();
}

}

void sortByLowerCase(std::span<std::string> texts, bool descending)
{
    std::vector<SortKey> keys;
    keys.reserve(texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k)
        keys.push_back(keyOf(texts[k], static_cast<std::uint32_t>(k)));
    // Equal heads, rare, are told apart by the rest of the texts, then by their places.
    std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        auto order = std::tie(a.high, a.low) <=> std::tie(b.high, b.low);
        if (order == 0)
            order = compareLowerCase(texts[a.index], texts[b.index], SortKey::HeadBytes);
        if (order == 0)
            return a.index < b.index;
        return descending ? order > 0 : order < 0;
    });
    std::vector<std::string> sorted;
    sorted.reserve(texts.size());
    for (const SortKey& key : keys)
        sorted.push_back(std::move(texts[key.index]));
    std::move(sorted.begin(), sorted.end(), texts.begin());
}

void sortEntries(TextList& list, bool descending)
{
    sortByLowerCase(std::span(list.data(), static_cast<std::size_t>(upperBound(list))), descending);
}

std::string joinEntries(const TextList& list)
{
    std::string joined;
    for (int k = 0; k < upperBound(list); ++k) {
        if (k > 0)
            joined += '|';
        joined += list[k];
    }
    return joined;
}

TextList splitFields(std::string_view text)
{
    TextList fields;
    if (text.empty())
        return { std::string(), std::string() }; // read as "|": one empty entry
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos)
            break;
        fields.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    // What follows the last "|" is the end slot; a text without a final "|" gets one.
    if (start < text.size())
        fields.emplace_back(text.substr(start));
    fields.emplace_back();
    return fields;
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file)
{
    std::string bytes;
    if (!base::readWholeFile(file, bytes))
        return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\r', start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines, bool append)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    if (!append)
        return base::writeWholeFile(file, bytes);
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Closer> out(std::fopen(file.c_str(), "ab"));
    return out && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
}

} // namespace kiv
