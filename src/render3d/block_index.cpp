#include "render3d/block_index.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace render3d {

namespace {

constexpr int NoGap = INT_MIN;

int lastOf(BlockIndex::Block b) { return b.first + b.count - 1; }

}

void BlockIndex::reset(int count)
{
    m_starts.clear();
    m_blocks.assign(static_cast<std::size_t>(std::max(count, 0)), {});
    m_held.assign(m_blocks.size(), false);
    m_leaves = 1;
    while (m_leaves < count)
        m_leaves *= 2;
    m_gaps.assign(2 * static_cast<std::size_t>(m_leaves), NoGap);
}

void BlockIndex::set(int slot, Block block)
{
    const int before = m_held[slot] ? m_blocks[slot].first : block.first;
    if (m_held[slot])
        remove(slot);
    insert(slot, block);
    refresh(std::min(before, block.first), std::max(before, block.first));
}

void BlockIndex::erase(int slot)
{
    if (m_held[slot]) {
        const int first = m_blocks[slot].first;
        remove(slot);
        refresh(first, first);
    }
    for (auto& [first, start] : m_starts)
        for (int& s : start.members)
            if (s > slot)
                --s;
    m_blocks.erase(m_blocks.begin() + slot);
    m_blocks.push_back({});
    m_held.erase(m_held.begin() + slot);
    m_held.push_back(false);
    std::copy(m_gaps.begin() + m_leaves + slot + 1, m_gaps.end(), m_gaps.begin() + m_leaves + slot);
    m_gaps.back() = NoGap;
    for (int node = m_leaves - 1; node >= 1; --node)
        m_gaps[node] = std::max(m_gaps[2 * node], m_gaps[2 * node + 1]);
}

int BlockIndex::firstGap(int count) const
{
    if (m_gaps.empty() || m_gaps[1] < count)
        return 0;
    int node = 1;
    while (node < m_leaves)
        node = m_gaps[2 * node] >= count ? 2 * node : 2 * node + 1;
    const int slot = node - m_leaves;
    return m_blocks[slot].first - m_gaps[node];
}

int BlockIndex::end() const
{
    if (m_starts.empty())
        return 1;
    const Start& last = m_starts.rbegin()->second;
    return std::max(last.below, *last.ends.rbegin()) + 1;
}

void BlockIndex::insert(int slot, Block block)
{
    m_blocks[slot] = block;
    m_held[slot] = true;
    Start& start = m_starts[block.first];
    start.ends.insert(lastOf(block));
    if (!start.members.empty() && slot < start.members.front())
        setGap(start.members.front(), NoGap);
    start.members.insert(std::lower_bound(start.members.begin(), start.members.end(), slot), slot);
}

void BlockIndex::remove(int slot)
{
    const Block block = m_blocks[slot];
    m_held[slot] = false;
    const auto it = m_starts.find(block.first);
    Start& start = it->second;
    start.ends.erase(start.ends.find(lastOf(block)));
    if (start.members.front() == slot)
        setGap(slot, NoGap);
    start.members.erase(std::lower_bound(start.members.begin(), start.members.end(), slot));
    if (start.members.empty())
        m_starts.erase(it);
}

void BlockIndex::refresh(int from, int to)
{
    auto it = m_starts.lower_bound(from);
    int below = 0;
    if (it != m_starts.begin()) {
        const Start& previous = std::prev(it)->second;
        below = std::max(previous.below, *previous.ends.rbegin());
    }
    for (; it != m_starts.end(); ++it) {
        Start& start = it->second;
        if (it->first > to && start.below == below)
            break;
        start.below = below;
        setGap(start.members.front(), start.gap(it->first));
        below = std::max(below, *start.ends.rbegin());
    }
}

void BlockIndex::setGap(int slot, int gap)
{
    int node = m_leaves + slot;
    m_gaps[node] = gap;
    for (node /= 2; node >= 1; node /= 2)
        m_gaps[node] = std::max(m_gaps[2 * node], m_gaps[2 * node + 1]);
}

}
