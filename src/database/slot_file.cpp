/*
 * Converts counts, numbers and texts to and from the bytes of fixed-length slots and moves those
 * bytes between memory and a file. Typed writes build a full slot with countSlot, numberSlot or
 * textSlot and pass it to writeAt; reads fetch bytes through readAt and decode them with the
 * matching function. Both use positioned calls, so no call depends on where the one before it
 * ended. An object comes from open, and the slot length checked there holds for the object's life.
 */
#include "database/slot_file.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace database {

namespace {

void putInt16(std::string& bytes, std::size_t at, std::int16_t value)
{
    // The unsigned form keeps the shift free of sign bits: -2 is 0xFFFE and gives the bytes FE,
    // FF.
    const auto u = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<char>(u & 0xFF);
    bytes[at + 1] = static_cast<char>(u >> 8);
}

// Asks the kernel for the given fields of file's state alone: asking for a file's
// times as well makes it stamp every later write anew, which costs more than the write.
bool fileState(int file, unsigned int fields, struct statx& state)
{
    return statx(file, "", AT_EMPTY_PATH, fields, &state) == 0;
}

std::int16_t getInt16(const std::string& bytes, std::size_t at)
{
    const auto lo = static_cast<std::uint8_t>(bytes[at]);
    const auto hi = static_cast<std::uint8_t>(bytes[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}

std::string countSlot(std::int16_t count, int slotLength)
{
    std::string bytes(static_cast<std::size_t>(slotLength), '\0');
    putInt16(bytes, 0, count);
    return bytes;
}

std::string numberSlot(double value, int slotLength)
{
    std::string bytes(static_cast<std::size_t>(slotLength), '\0');
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Shifting instead of copying puts the low byte first on a machine of either byte order;
    // slotLength must be at least 8.
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

std::string textSlot(base::TextView written, int slotLength)
{
    std::string_view text = written.bytes(); // the slot's field
    const auto capacity = static_cast<std::size_t>(slotLength - 2);
    if (text.size() > capacity)
        text = text.substr(0, capacity);
    std::string bytes(static_cast<std::size_t>(slotLength), '\0');
    putInt16(bytes, 0, static_cast<std::int16_t>(text.size()));
    std::memcpy(bytes.data() + 2, text.data(), text.size());
    return bytes;
}

base::Text textOfSlot(const std::string& bytes, int slotLength)
{
    if (bytes.size() < 2)
        return {};
    const int length = getInt16(bytes, 0);
    // The length is signed, so 0x8000 and above read as negative and give the empty text; the last
    // test covers bytes shorter than a slot.
    if (length <= 0 || length > slotLength - 2 || bytes.size() < 2 + static_cast<std::size_t>(length))
        return {};
    return base::Text(std::string_view(bytes).substr(2, static_cast<std::size_t>(length)));
}

double numberOfSlot(std::string_view bytes)
{
    std::uint64_t bits = 0;
    // Runs from the last byte down to the first, so with fewer than 8 bytes the missing high ones
    // stay zero.
    for (std::size_t i = std::min<std::size_t>(bytes.size(), 8); i-- > 0;)
        bits = (bits << 8) | static_cast<std::uint8_t>(bytes[i]);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::unique_ptr<SlotFile> SlotFile::open(base::FileDescriptor file, int slotLength)
{
    // At 10 or more, a number's 8 bytes and a text's 2 length bytes fit in every slot.
    if (slotLength < 10 || !file)
        return nullptr;
    return std::unique_ptr<SlotFile>(new SlotFile(std::move(file), slotLength));
}

SlotFile::SlotFile(base::FileDescriptor file, int slotLength)
    : m_file(std::move(file))
    , m_slotLength(slotLength)
{
}

SlotFile::~SlotFile() = default;

SlotFile::Standing SlotFile::standing() const
{
    struct statx state {};
    if (!fileState(m_file.get(), STATX_NLINK | STATX_SIZE, state))
        return {};
    // Rounded up: with slots of 20 bytes, a file of 41 bytes gives (41 + 19) / 20 = 3.
    return { state.stx_nlink > 0, (static_cast<std::int64_t>(state.stx_size) + m_slotLength - 1) / m_slotLength };
}

std::string SlotFile::readAt(std::int64_t slot, std::size_t size) const
{
    std::string bytes(size, '\0');
    if (slot < 1)
        return bytes;
    const off_t offset = static_cast<off_t>((slot - 1) * m_slotLength);
    std::size_t done = 0;
    // One pread may give fewer bytes than asked for; 0 means the end of the file, and what is
    // still missing stays zero.
    while (done < size) {
        const ssize_t got = pread(m_file.get(), bytes.data() + done, size - done, offset + static_cast<off_t>(done));
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

bool SlotFile::writeAt(std::int64_t slot, const std::string& bytes)
{
    if (slot < 1)
        return false;
    const off_t offset = static_cast<off_t>((slot - 1) * m_slotLength);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = pwrite(m_file.get(), bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        // Bytes put by earlier turns stay in the file, so false can leave a slot written in part.
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

std::int16_t SlotFile::readCount(std::int64_t slot) const
{
    return getInt16(readAt(slot, 2), 0);
}

double SlotFile::readNumber(std::int64_t slot) const
{
    return numberOfSlot(readAt(slot, 8));
}

base::Text SlotFile::readText(std::int64_t slot) const
{
    return textOfSlot(readRaw(slot), m_slotLength);
}

std::string SlotFile::readRaw(std::int64_t slot) const
{
    return readAt(slot, static_cast<std::size_t>(m_slotLength));
}

std::string SlotFile::readSlots(std::int64_t first, int count) const
{
    return readAt(first, static_cast<std::size_t>(std::max(count, 0)) * static_cast<std::size_t>(m_slotLength));
}

bool SlotFile::writeCount(std::int64_t slot, std::int16_t count)
{
    return writeAt(slot, countSlot(count, m_slotLength));
}

bool SlotFile::writeNumber(std::int64_t slot, double value)
{
    return writeAt(slot, numberSlot(value, m_slotLength));
}

bool SlotFile::writeText(std::int64_t slot, base::TextView text)
{
    return writeAt(slot, textSlot(text, m_slotLength));
}

bool SlotFile::writeRaw(std::int64_t slot, const std::string& bytes)
{
    return writeAt(slot, bytes);
}

}
