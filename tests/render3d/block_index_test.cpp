#include "render3d/block_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

using render3d::BlockIndex;

namespace {

using Blocks = std::vector<std::optional<BlockIndex::Block>>;

int lastOf(BlockIndex::Block b) { return b.first + b.count - 1; }

// The worded rule over the held slots in order: where the first gap that holds count starts, or 0.
int firstGapAsWorded(const Blocks& blocks, int count)
{
    for (const auto& block : blocks) {
        if (!block)
            continue;
        int end = 0;
        for (const auto& other : blocks)
            if (other && other->first < block->first)
                end = std::max(end, lastOf(*other));
        if (block->first - (end + 1) >= count)
            return end + 1;
    }
    return 0;
}

int endAsWorded(const Blocks& blocks)
{
    int end = 1;
    for (const auto& block : blocks)
        if (block)
            end = std::max(end, lastOf(*block) + 1);
    return end;
}

}

// Any blocks, overlapping or not, set and erased in any slot order, give the worded gaps:
// few entries shared by many blocks, and blocks spread over several hundred entries.
TEST(BlockIndex, GapsAndEndFollowTheWordedRuleForAnyBlocks)
{
    struct Case {
        int slots;
        int entries;
        int longest;
    };
    for (const Case& c : { Case { 24, 61, 8 }, Case { 40, 700, 40 } }) {
        std::srand(5);
        BlockIndex index;
        index.reset(c.slots, c.entries);
        Blocks blocks(c.slots);
        for (int step = 0; step < 20000; ++step) {
            const int slot = std::rand() % c.slots;
            if (std::rand() % 4 == 0) {
                index.erase(slot);
                blocks.erase(blocks.begin() + slot);
                blocks.emplace_back();
            } else {
                const BlockIndex::Block block { std::rand() % c.entries, std::rand() % c.longest };
                index.set(slot, block);
                blocks[slot] = block;
            }
            for (const int count : { 1, 3, 10 })
                ASSERT_EQ(index.firstGap(count), firstGapAsWorded(blocks, count))
                    << c.entries << " entries, step " << step << ", count " << count;
            ASSERT_EQ(index.end(), endAsWorded(blocks)) << c.entries << " entries, step " << step;
        }
    }
}
