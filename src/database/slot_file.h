#pragma once
// A file of fixed-length slots (table files and sub-table row files). Slot k
// (from 1) holds bytes (k - 1) * L to k * L - 1; a value stands at its start:
// a count (16-bit), a number (64-bit IEEE) or a text (16-bit length, then the
// Windows-1252 bytes), all little-endian. Reads and writes go straight to the
// file, so two SlotFiles open on one path always see each other's writes.

#include "base/file_descriptor.h"
#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace database {

class SlotFile {
public:
    // Takes file, open for reading and writing; nothing when there is no file or
    // the slot length is below 10.
    static std::unique_ptr<SlotFile> open(base::FileDescriptor file, int slotLength);
    ~SlotFile();
    SlotFile(const SlotFile&) = delete;
    SlotFile& operator=(const SlotFile&) = delete;

    int slotLength() const { return m_slotLength; }
    // How the file stands, read at one look.
    struct Standing {
        bool linked = false; // it still has a name: neither deleted nor replaced by a rename
        std::int64_t slots = 0; // how many slots it reaches into (a slot cut short counts)
    };
    Standing standing() const;

    // Missing bytes read as zeros; a text whose length does not fit its slot
    // reads as the empty text.
    std::int16_t readCount(std::int64_t slot) const;
    double readNumber(std::int64_t slot) const;
    base::Text readText(std::int64_t slot) const;
    std::string readRaw(std::int64_t slot) const; // the whole slot, zero-padded
    std::string readSlots(std::int64_t first, int count) const; // count slots from first, zero-padded

    // Each write fills the whole slot (zeros after the value). A text longer
    // than slotLength - 2 is cut to that length first. False
    // when the bytes could not be written.
    bool writeCount(std::int64_t slot, std::int16_t count);
    bool writeNumber(std::int64_t slot, double value);
    bool writeText(std::int64_t slot, base::TextView text);
    bool writeRaw(std::int64_t slot, const std::string& bytes); // whole slots from slot on

private:
    SlotFile(base::FileDescriptor file, int slotLength);
    bool writeAt(std::int64_t slot, const std::string& bytes);
    std::string readAt(std::int64_t slot, std::size_t size) const;

    base::FileDescriptor m_file;
    int m_slotLength;
};

// The bytes of one slot holding a count, a number or a text.
std::string countSlot(std::int16_t count, int slotLength);
std::string numberSlot(double value, int slotLength);
std::string textSlot(base::TextView text, int slotLength);
// The text a slot's bytes hold; empty when its length does not fit the slot.
base::Text textOfSlot(const std::string& bytes, int slotLength);
// The number a slot's bytes hold (missing bytes taken as zeros).
double numberOfSlot(std::string_view bytes);

}
