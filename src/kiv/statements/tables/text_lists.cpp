#include "kiv/statements/tables/text_lists.h"

#include "kiv/engine/script_path.h"

#include "base/text.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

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

SortKey keyOf(std::string_view text, std::uint32_t index, const std::array<unsigned char, 256>& lower)
{
    std::array<unsigned char, SortKey::HeadBytes> head {};
    std::memcpy(head.data(), text.data(), std::min(text.size(), head.size()));
    for (unsigned char& byte : head)
        byte = lower[byte];
    SortKey key;
    key.index = index;
    for (std::size_t k = 0; k < 8; ++k)
        key.high |= std::uint64_t { head[k] } << (56 - 8 * k);
    for (std::size_t k = 8; k < head.size(); ++k)
        key.low |= std::uint32_t { head[k] } << (88 - 8 * k);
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

// Byte k of a key's head, 0 the most significant.
unsigned headByte(const SortKey& key, std::size_t k)
{
    return k < 8 ? static_cast<unsigned>(key.high >> (56 - 8 * k)) & 0xFF
                 : static_cast<unsigned>(key.low >> (24 - 8 * (k - 8))) & 0xFF;
}

// Orders keys by their heads, keeping the order of equal heads: a pass per head
// byte from the least significant on, each key moved to the run of its byte,
// over the bytes at which some heads differ.
void sortByHeads(std::vector<SortKey>& keys)
{
    if (keys.empty())
        return;
    SortKey differing;
    for (const SortKey& key : keys) {
        differing.high |= key.high ^ keys.front().high;
        differing.low |= key.low ^ keys.front().low;
    }
    std::vector<SortKey> spare(keys.size());
    for (std::size_t k = SortKey::HeadBytes; k-- > 0;) {
        if (headByte(differing, k) == 0)
            continue;
        std::array<std::uint32_t, 256> starts {};
        for (const SortKey& key : keys)
            ++starts[headByte(key, k)];
        std::uint32_t start = 0;
        for (std::uint32_t& count : starts)
            start += std::exchange(count, start);
        for (const SortKey& key : keys)
            spare[starts[headByte(key, k)]++] = key;
        keys.swap(spare);
    }
}

// Moves each text to its place, from[place] being where it is now, along the
// cycles of the order; the texts a few steps ahead on the cycle are fetched
// early, so that their reads overlap. A place whose text is there is done.
void moveToPlaces(std::span<std::string> texts, std::vector<std::uint32_t> from)
{
    constexpr int StepsAhead = 8;
    for (std::uint32_t place = 0; place < from.size(); ++place) {
        if (from[place] == place)
            continue;
        std::uint32_t ahead = place;
        for (int step = 0; step < StepsAhead && (ahead = from[ahead]) != place; ++step)
            __builtin_prefetch(&texts[ahead]);
        std::string held = std::move(texts[place]);
        std::uint32_t to = place;
        while (from[to] != place) {
            if (ahead != place) {
                ahead = from[ahead];
                __builtin_prefetch(&texts[ahead]);
            }
            const std::uint32_t next = std::exchange(from[to], to);
            texts[to] = std::move(texts[next]);
            to = next;
        }
        from[to] = to;
        texts[to] = std::move(held);
    }
}

}

void sortByLowerCase(std::span<std::string> texts, bool descending)
{
    // A falling order sorts the complements of the heads.
    const auto& lower = lowerCaseBytes();
    std::vector<SortKey> keys;
    keys.reserve(texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SortKey key = keyOf(texts[k], static_cast<std::uint32_t>(k), lower);
        if (descending) {
            key.high = ~key.high;
            key.low = ~key.low;
        }
        keys.push_back(key);
    }
    sortByHeads(keys);
    // Equal heads, rare, are told apart by the rest of the texts; equal forms keep their order.
    std::vector<std::uint32_t> from(keys.size());
    for (std::size_t run = 0, runEnd = 0; run < keys.size(); run = runEnd) {
        runEnd = run + 1;
        while (runEnd < keys.size() && keys[runEnd].high == keys[run].high && keys[runEnd].low == keys[run].low)
            ++runEnd;
        if (runEnd - run > 1)
            std::stable_sort(keys.begin() + run, keys.begin() + runEnd, [&](const SortKey& a, const SortKey& b) {
                const auto order = compareLowerCase(texts[a.index], texts[b.index], SortKey::HeadBytes);
                return descending ? order > 0 : order < 0;
            });
        for (std::size_t place = run; place < runEnd; ++place)
            from[place] = keys[place].index;
    }
    moveToPlaces(texts, std::move(from));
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

std::optional<std::vector<std::string>> readTextLines(const Engine& engine, base::TextView file)
{
    std::string bytes;
    if (!readScriptFile(engine, file, bytes))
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

bool writeTextLines(const Engine& engine, base::TextView file, const std::vector<std::string>& lines, bool append)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    if (!append)
        return writeScriptFile(engine, file, bytes);
    const base::CFile out = base::streamOver(openScriptFile(engine, file, base::OpenFor::Appending), "ab");
    return out && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size() && std::fflush(out.get()) == 0;
}

} // namespace kiv
