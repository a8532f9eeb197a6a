#pragma once

// The colour memory of the colour chooser: entry 1 is the colour last
// confirmed, entries 2 to 112 the swatches. Per entry and channel (red,
// green, blue) a scroll position, a level and a text, and per entry a colour.
// Its file "couleur.dat" holds 1120 values: for each channel in turn and each
// entry, scroll, level and text; then the 112 colours.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace base {

inline constexpr int ColourMemoryEntries = 112;

struct ColourMemoryChannel {
    std::int32_t scroll = 0;
    std::int32_t level = 0;
    std::string text;
};

struct ColourMemoryEntry {
    std::array<ColourMemoryChannel, 3> channels;
    std::int32_t colour = 0;
};

class ColourMemory {
public:
    // Every number set to value and every text emptied.
    void clear(std::int32_t value);

    // Entry 1 to 112 and channel 1 to 3, as the file numbers them.
    ColourMemoryEntry& entry(int number) { return m_entries.at(number - 1); }
    const ColourMemoryEntry& entry(int number) const { return m_entries.at(number - 1); }

    // Reads the file over the memory. Values past the end of a short file
    // repeat the last value read. False when the file cannot be read.
    bool read(const std::filesystem::path& file);
    bool write(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    std::array<ColourMemoryEntry, ColourMemoryEntries> m_entries;
};

}
