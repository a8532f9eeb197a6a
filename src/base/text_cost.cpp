#include "base/text_cost.h"

#include <algorithm>
#include <type_traits>

namespace base {

namespace {

// The allocator's (glibc malloc) bookkeeping: a header word before each block, blocks of 16
// bytes, at least 32; large blocks are mapped pages of their own.
constexpr std::size_t headerBytes = 8;
constexpr std::size_t blockAlignment = 16;
constexpr std::size_t smallestBlock = 32;
constexpr std::size_t mappedBlock = std::size_t { 128 } << 10;
constexpr std::size_t pageBytes = 4096;

std::size_t roundedUp(std::size_t bytes, std::size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

// The characters a string holds in itself, and the least room it allocates past them.
const std::size_t inlineCapacity = std::string().capacity();
const std::size_t firstAllocation = 2 * inlineCapacity;

std::size_t heapCost(std::size_t capacity)
{
    return capacity <= inlineCapacity ? 0 : allocationCost(capacity + 1);
}

// Room that is too small would grow by doubling, room too large would stay: both go first.
template <typename Held>
void keptIn(Held& kept, TextView given)
{
    const std::size_t room = kept.capacity();
    if (room > inlineCapacity && (room < given.size() || room > std::max(given.size(), firstAllocation)))
        Held().swap(kept);
    if constexpr (std::is_same_v<Held, Text>)
        kept.assign(given);
    else
        kept.assign(given.bytes()); // kept as the bytes of a std::string
}

}

std::size_t allocationCost(std::size_t bytes)
{
    if (bytes + headerBytes >= mappedBlock)
        return roundedUp(bytes + 2 * headerBytes, pageBytes);
    return std::max(smallestBlock, roundedUp(bytes + headerBytes, blockAlignment));
}

std::size_t textHeapCost(std::size_t length)
{
    return heapCost(length <= inlineCapacity ? length : std::max(length, firstAllocation));
}

std::size_t textHeapCost(const std::string& text)
{
    return heapCost(text.capacity());
}

std::size_t textHeapCost(const Text& text)
{
    return heapCost(text.capacity());
}

std::size_t textCost(std::size_t length)
{
    return sizeof(std::string) + textHeapCost(length);
}

std::size_t textCost(const std::string& text)
{
    return sizeof(std::string) + textHeapCost(text);
}

std::size_t textHeapCost(std::span<const std::string> texts)
{
    std::size_t cost = 0;
    for (const std::string& text : texts)
        cost += textHeapCost(text);
    return cost;
}

std::size_t textCost(const std::vector<std::string>& texts)
{
    return listCost<std::string>(texts.capacity()) + textHeapCost(texts);
}

void keepText(std::string& kept, TextView given)
{
    keptIn(kept, given);
}

void keepText(Text& kept, TextView given)
{
    keptIn(kept, given);
}

}
