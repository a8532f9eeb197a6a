#pragma once

// The blocks of one table (vertices or faces), one per object slot, indexed so
// that the gap before each block and the first slot whose gap holds a count are
// found without reading every block. A block's gap starts behind the highest end
// of the blocks that start below it.

#include <map>
#include <set>
#include <vector>

namespace render3d {

class BlockIndex {
public:
    struct Block {
        int first = 0;
        int count = 0;
    };

    // Slots 0..count-1, none holding a block.
    void reset(int count);
    // The slot's block becomes block.
    void set(int slot, Block block);
    // Drops the slot's block; the blocks of later slots move down a slot.
    void erase(int slot);
    // Where the gap of the lowest slot whose gap holds count (> 0) entries starts; 0 if none.
    int firstGap(int count) const;
    // Behind every block's end, at least 1.
    int end() const;

private:
    // The blocks that start at one index share one gap, which counts at their lowest slot.
    struct Start {
        std::multiset<int> ends;
        std::vector<int> members; // their slots, in order
        int below = 0; // the highest end of the blocks starting below, at least 0
        int gap(int first) const { return first - below - 1; }
    };

    void insert(int slot, Block block);
    void remove(int slot);
    // Recomputes `below` from the first start at or above from, until past `to` and unchanged.
    void refresh(int from, int to);
    void setGap(int slot, int gap);

    std::map<int, Start> m_starts;
    std::vector<Block> m_blocks;
    std::vector<bool> m_held;
    // Greatest gap of each subtree over the slots, leaves from m_leaves; a slot that is not
    // the lowest of its start holds no gap.
    std::vector<int> m_gaps;
    int m_leaves = 0;
};

}
