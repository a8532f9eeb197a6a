#pragma once

// The colour gradient table of a run: 2049 colours (red in the low byte), indices 0..2048,
// seen by the gradient statement as blocks of 16 x 2^k entries (k 0..6) within 0..2047, and
// used by the fractal renderer as its palette.

#include <array>
#include <cstdint>

namespace gfx {

class GradientTable {
public:
    static constexpr int size = 2049;
    static constexpr int lastIndex = 2047;

    // A size class held to 0..6, and the block size of it.
    static int sizeClass(int k);
    static int blockSize(int k) { return 16 << sizeClass(k); }
    // The first index of block b of class k, b held to the blocks that lie inside 0..2047.
    static int blockStart(int k, int b);

    std::int32_t at(int index) const { return m_entries[static_cast<std::size_t>(index)]; }
    void set(int index, std::int32_t colour) { m_entries[static_cast<std::size_t>(index)] = colour; }
    // The entry at index, held to 0..2048, so a palette lookup never leaves the table.
    std::int32_t clampedAt(long long index) const;

    // The block filled from first toward second in single-precision steps; second is not reached.
    void ramp(int k, int block, std::int32_t first, std::int32_t second);
    void clearBlock(int k, int block);
    // Every component raised (lighten) or lowered by amount, held to 0..255.
    void shade(int k, int block, bool lighten, int amount);
    // Entries first..last in reverse order.
    void reverse(int first, int last);
    void copyBlock(int k, int from, int to);
    void swapBlocks(int k, int a, int b);

private:
    std::array<std::int32_t, size> m_entries {};
};

}
