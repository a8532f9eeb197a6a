#include "kiv/engine/memory_blocks.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace kiv {

namespace {

bool roundToRange(double value, double low, double high, std::int64_t& out)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= low && rounded <= high))
        return false;
    out = static_cast<std::int64_t>(rounded);
    return true;
}

void storeLittleEndian(std::uint8_t* p, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t loadLittleEndian(const std::uint8_t* p, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return value;
}

} // namespace

MemoryBlocks::MemoryBlocks()
{
    for (int i = 0; i < BlockCount; ++i)
        m_blocks[i].assign(layoutOf(static_cast<Block>(i)).size, 0);
}

const std::uint8_t* MemoryBlocks::locate(Address address, std::int64_t length) const
{
    if (length < 0)
        return nullptr;
    const int index = (address >> BlockSpacingBits) - 1;
    if (index < 0 || index >= BlockCount)
        return nullptr;
    const std::int64_t offset = address - layoutOf(static_cast<Block>(index)).base;
    const auto& bytes = m_blocks[index];
    if (offset + length > static_cast<std::int64_t>(bytes.size()))
        return nullptr;
    return bytes.data() + offset;
}

std::uint8_t* MemoryBlocks::locate(Address address, std::int64_t length)
{
    return const_cast<std::uint8_t*>(std::as_const(*this).locate(address, length));
}

bool MemoryBlocks::contains(Address address, std::int64_t length) const
{
    return locate(address, length) != nullptr;
}

void MemoryBlocks::fault(Address address)
{
    if (m_faultHandler)
        m_faultHandler(address);
}

std::uint8_t MemoryBlocks::peekByte(Address address)
{
    if (const auto* p = locate(address, 1))
        return *p;
    fault(address);
    return 0;
}

std::int16_t MemoryBlocks::peekInt16(Address address)
{
    if (const auto* p = locate(address, 2))
        return static_cast<std::int16_t>(loadLittleEndian(p, 2));
    fault(address);
    return 0;
}

std::int32_t MemoryBlocks::peekInt32(Address address)
{
    if (const auto* p = locate(address, 4))
        return static_cast<std::int32_t>(loadLittleEndian(p, 4));
    fault(address);
    return 0;
}

double MemoryBlocks::peekDouble(Address address)
{
    if (const auto* p = locate(address, 8)) {
        const std::uint64_t bits = loadLittleEndian(p, 8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    fault(address);
    return 0;
}

bool MemoryBlocks::pokeByte(Address address, double value)
{
    std::int64_t v;
    if (!roundToRange(value, 0, 255, v))
        return false;
    auto* p = locate(address, 1);
    if (!p) {
        fault(address);
        return false;
    }
    *p = static_cast<std::uint8_t>(v);
    return true;
}

bool MemoryBlocks::pokeInt16(Address address, double value)
{
    std::int64_t v;
    if (!roundToRange(value, -32768, 32767, v))
        return false;
    auto* p = locate(address, 2);
    if (!p) {
        fault(address);
        return false;
    }
    storeLittleEndian(p, static_cast<std::uint64_t>(v), 2);
    return true;
}

bool MemoryBlocks::pokeInt32(Address address, double value)
{
    std::int64_t v;
    if (!roundToRange(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), v))
        return false;
    auto* p = locate(address, 4);
    if (!p) {
        fault(address);
        return false;
    }
    storeLittleEndian(p, static_cast<std::uint64_t>(v), 4);
    return true;
}

bool MemoryBlocks::pokeDouble(Address address, double value)
{
    auto* p = locate(address, 8);
    if (!p) {
        fault(address);
        return false;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    storeLittleEndian(p, bits, 8);
    return true;
}

bool MemoryBlocks::moveBlock(Address source, Address destination, std::int32_t length)
{
    const auto* from = locate(source, length);
    auto* to = locate(destination, length);
    if (!from || !to) {
        fault(from ? destination : source);
        return false;
    }
    std::memmove(to, from, static_cast<std::size_t>(length));
    return true;
}

bool MemoryBlocks::zeroBlock(Address address, std::int32_t length)
{
    const std::int64_t end = static_cast<std::int64_t>(address) + length;
    const std::int64_t last = (end / 4) * 4 - 4;
    if (last < address)
        return true;
    const std::int64_t span = ((last - address) / 4 + 1) * 4;
    auto* p = locate(address, span);
    if (!p) {
        fault(address);
        return false;
    }
    std::memset(p, 0, static_cast<std::size_t>(span));
    return true;
}

std::uint8_t* MemoryBlocks::data(Address address, std::int32_t length)
{
    auto* p = locate(address, length);
    if (!p)
        fault(address);
    return p;
}

const std::uint8_t* MemoryBlocks::data(Address address, std::int32_t length) const
{
    return locate(address, length);
}

} // namespace kiv
