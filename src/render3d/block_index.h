#pragma once

// The blocks of one table (vertices or faces), one per object slot, indexed so
// that the gap before each block and the first slot whose gap holds a count are
// found without reading every block. A block's gap starts behind the highest end
// of the blocks that start below it. Everything lives in flat arrays sized once,
// by slot and by entry, so that no change allocates.

#include <cstdint>
#include <vector>

namespace render3d {

class BlockIndex {
public:
    struct Block {
        int first = 0;
        int count = 0;
    };

    // Slots 0..slots-1, none holding a block, for blocks that start at entries 0..entries-1.
    void reset(int slots, int entries);
    // The slot's block becomes block (count >= 0).
    void set(int slot, Block block);
    // Drops the slot's block; the blocks of later slots move down a slot, in time
    // linear in how many held slots lie above it (none when it is the last).
    void erase(int slot);
    // Where the gap of the lowest slot whose gap holds count (> 0) entries starts; 0 if none.
    int firstGap(int count) const;
    // Behind every block's end, at least 1.
    int end() const;

private:
    struct Slot {
        Block block;
        bool held = false;
        // The neighbouring slots whose blocks start at the same entry, -1 for none.
        int previous = -1;
        int next = -1;
    };
    // The blocks that start at one entry share one gap, which counts at their lowest slot.
    struct Start {
        int lowest = -1; // -1 when no block starts here
        int highest = -1;
        int end = 0; // the highest end of its blocks
        int filled = 0; // how many of its blocks are not empty
        int below = 0; // the highest end of the blocks starting below, at least 0
    };

    void insert(int slot, Block block);
    void remove(int slot);
    // The highest end of the blocks starting at first, read from its slots.
    int highestEndAt(int first) const;
    // Recomputes `below` from the first start at or above from, until past `to` and unchanged.
    void refresh(int from, int to);
    void setGap(int slot, int gap);
    // The lowest used start at or above entry, the highest at or below it; -1 if none.
    int nextStart(int entry) const;
    int previousStart(int entry) const;
    void markStart(int entry, bool used);

    std::vector<Slot> m_slots;
    std::vector<Start> m_starts; // by entry
    std::vector<std::uint64_t> m_used; // one bit per entry where a block starts
    int m_top = -1; // the highest used start
    int m_lastHeld = -1; // the highest held slot
    // Greatest gap of each subtree over the slots, leaves from m_leaves; a slot that is not
    // the lowest of its start holds no gap.
    std::vector<int> m_gaps;
    int m_leaves = 0;
};

}
