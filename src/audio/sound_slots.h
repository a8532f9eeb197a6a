#pragma once

// The wave editor's sounds in memory: four slots and a clipboard, each an
// array of signed 16-bit values, two per stereo frame (left at even indices),
// 44100 frames a second. An array of L + 1 values holds a sound of length L:
// indices 0 to L - 1 are the sound, index L is a spare value past its end.
// An array of at most one value is empty. Every edit refuses with false; one
// whose result would pass the sound slots' memory budget throws std::bad_alloc
// and leaves the slots as they were.

#include "base/memory_budget.h"

#include <array>
#include <cstdint>
#include <vector>

namespace audio {

using Samples = std::vector<std::int16_t>;

constexpr int SlotCount = 4;
constexpr int ClipboardSource = 4;
constexpr int ValuesPerSecond = 88200;
constexpr int EditLimit = 32760;

// The length L of a sound: its highest index, 0 when empty.
std::int32_t soundLength(const Samples& sound);

// A sound of the given values followed by the spare value 0.
Samples soundOf(const std::int16_t* values, std::size_t count);
// The values themselves made a sound, the spare value appended: no copy when they have room for it.
Samples soundOf(Samples values);

class SoundSlots {
public:
    Samples& slot(int k) { return m_slots.at(k); }
    // Puts sound in slot k, within the budget.
    void store(int k, Samples sound);
    Samples& clipboard() { return m_clipboard; }
    // Every slot and the clipboard emptied.
    void clear();

    // The value at |index|, or nothing when the slot is empty or the index passes L.
    bool read(int slot, std::int64_t index, std::int16_t& value) const;
    // Writes the value, limited to the edit range.
    bool write(int slot, std::int64_t index, double value);
    // Scales the sound to a mean magnitude of 4000.
    bool normalise(int slot);
    enum class RangeEdit { FadeIn, FadeOut, Delete };
    bool editRange(int slot, RangeEdit edit, std::int64_t start, std::int64_t count);
    // Appends source (a slot or the clipboard) to the destination, the last
    // overlap seconds of one mixed with the first of the other.
    bool append(int destination, int source, int overlapSeconds);
    bool copy(int source, int destination);
    bool copyToClipboard(int slot, std::int64_t start, std::int64_t count);
    bool pasteClipboard(int slot);
    bool takeIntoClipboard(int slot);

private:
    // Clamps count to 2..L and start to 0..L - count, both made even.
    static void clampRange(std::int32_t length, std::int64_t& start, std::int64_t& count);

    // Takes the budget's share for target holding `values` values; throws std::bad_alloc past it.
    void makeRoom(const Samples& target, std::size_t values);

    std::array<Samples, SlotCount> m_slots;
    Samples m_clipboard;
    base::BudgetShare m_share { base::MemoryFamily::SoundSlots };
};

}
