/*
 * Keeps the blocks of entries held by slots and finds free entries in front of them. Slots whose
 * blocks share a first entry form a chain in ascending slot order, reached through m_starts, and a
 * bitmap marks the entries where chains begin. A binary tree over the slots stores the gap before
 * a chain at its lowest slot. insert() and remove() leave below and gaps outdated, so set() and
 * erase() call refresh() after them. reset() must run before slots are used.
 */
#include "render3d/block_index.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace render3d {

namespace {

constexpr int NoGap = INT_MIN;
constexpr int WordBits = 64;

// An empty block ends just before its start: first 5 and count 0 give 4.
int lastOf(BlockIndex::Block b) { return b.first + b.count - 1; }

}

void BlockIndex::reset(int slots, int entries)
{
    m_slots.assign(static_cast<std::size_t>(std::max(slots, 0)), {});
    m_starts.assign(static_cast<std::size_t>(std::max(entries, 0)), {});
    // Rounds up to whole words: 65 entries take (65 + 63) / 64 = 2.
    m_used.assign((m_starts.size() + WordBits - 1) / WordBits, 0);
    m_top = -1;
    m_lastHeld = -1;
    m_leaves = 1;
    // The leaves are a power of two, so the children of node n are 2n and 2n + 1 and the root is
    // 1. For 5 slots there are 8 leaves, and slot 3 is node 11.
    while (m_leaves < slots)
        m_leaves *= 2;
    m_gaps.assign(2 * static_cast<std::size_t>(m_leaves), NoGap);
}

void BlockIndex::set(int slot, Block block)
{
    const Slot& s = m_slots[slot];
    // The old start is read before remove(), because refresh() must cover both the place left and
    // the place taken.
    const int before = s.held ? s.block.first : block.first;
    if (s.held)
        remove(slot);
    insert(slot, block);
    refresh(std::min(before, block.first), std::max(before, block.first));
}

// Takes the slot out and moves the higher slots down by one, so slot numbers held by callers shift
// too. Links, chain ends and tree leaves name slots and must shift with them; blocks keep their
// entries.
void BlockIndex::erase(int slot)
{
    if (m_slots[slot].held) {
        const int first = m_slots[slot].block.first;
        remove(slot);
        refresh(first, first);
    }
    // Only the slots up to the highest held one hold anything to move.
    const int top = m_lastHeld;
    if (top <= slot)
        return;
    for (int s = slot + 1; s <= top; ++s) {
        Slot& moved = m_slots[s];
        if (moved.held) {
            Start& start = m_starts[moved.block.first];
            if (start.lowest == s)
                --start.lowest;
            if (start.highest == s)
                --start.highest;
            // A neighbour below the erased slot does not move, but its link does.
            if (moved.previous >= 0 && moved.previous < slot)
                --m_slots[moved.previous].next;
            if (moved.previous > slot)
                --moved.previous;
            if (moved.next >= 0)
                --moved.next;
        }
        m_slots[s - 1] = moved;
    }
    m_slots[top] = {};
    m_lastHeld = top - 1;
    std::copy(m_gaps.begin() + m_leaves + slot + 1, m_gaps.begin() + m_leaves + top + 1, m_gaps.begin() + m_leaves + slot);
    m_gaps[m_leaves + top] = NoGap;
    // The nodes above the leaves that moved, level by level.
    for (int low = (m_leaves + slot) / 2, high = (m_leaves + top) / 2; low >= 1; low /= 2, high /= 2)
        for (int node = low; node <= high; ++node)
            m_gaps[node] = std::max(m_gaps[2 * node], m_gaps[2 * node + 1]);
}

// Goes to the lowest slot with a large enough gap, which need not be the lowest entry. If the
// block starts at 10 and those before it end at 4, its gap is 5 and the result is 10 - 5 = 5. The
// result 0 means no gap fits.
int BlockIndex::firstGap(int count) const
{
    if (m_gaps.empty() || m_gaps[1] < count)
        return 0;
    int node = 1;
    while (node < m_leaves)
        node = m_gaps[2 * node] >= count ? 2 * node : 2 * node + 1;
    const int slot = node - m_leaves;
    return m_slots[slot].block.first - m_gaps[node];
}

// The first entry after all blocks, or 1 when none is held. The last start alone does not decide,
// since an earlier, longer block may reach beyond it; below covers that case.
int BlockIndex::end() const
{
    if (m_top < 0)
        return 1;
    const Start& top = m_starts[m_top];
    return std::max(top.below, top.end) + 1;
}

void BlockIndex::insert(int slot, Block block)
{
    Slot& s = m_slots[slot];
    s.block = block;
    s.held = true;
    m_lastHeld = std::max(m_lastHeld, slot);
    Start& start = m_starts[block.first];
    if (start.lowest < 0) {
        start = { slot, slot, lastOf(block), block.count > 0, 0 };
        s.previous = s.next = -1;
        markStart(block.first, true);
        m_top = std::max(m_top, block.first);
        return;
    }
    start.end = std::max(start.end, lastOf(block));
    start.filled += block.count > 0;
    // New slots mostly come last, so the place is looked for from the highest.
    int previous = start.highest;
    while (previous > slot)
        previous = m_slots[previous].previous;
    s.previous = previous;
    s.next = previous >= 0 ? m_slots[previous].next : start.lowest;
    if (s.next >= 0)
        m_slots[s.next].previous = slot;
    else
        start.highest = slot;
    if (previous >= 0) {
        m_slots[previous].next = slot;
    } else {
        // Only the lowest slot of a chain carries the gap, so the old one is cleared before lowest
        // changes; refresh() sets the new one.
        setGap(start.lowest, NoGap);
        start.lowest = slot;
    }
}

void BlockIndex::remove(int slot)
{
    Slot& s = m_slots[slot];
    s.held = false;
    while (m_lastHeld >= 0 && !m_slots[m_lastHeld].held)
        --m_lastHeld;
    const Block block = s.block;
    Start& start = m_starts[block.first];
    if (s.previous >= 0) {
        m_slots[s.previous].next = s.next;
    } else {
        setGap(slot, NoGap);
        start.lowest = s.next;
    }
    if (s.next >= 0)
        m_slots[s.next].previous = s.previous;
    else
        start.highest = s.previous;
    s.previous = s.next = -1;
    if (start.lowest < 0) {
        start = {};
        // The mark must go before previousStart() is asked, or the search would find this same
        // start again.
        markStart(block.first, false);
        if (m_top == block.first)
            m_top = previousStart(block.first);
        return;
    }
    // Every block ends at first - 1 or later, so only a filled block can lower the end.
    if (block.count > 0) {
        --start.filled;
        // The chain is walked only if the removed block reached the end and other filled blocks
        // remain.
        if (lastOf(block) == start.end)
            start.end = start.filled == 0 ? block.first - 1 : highestEndAt(block.first);
    }
}

int BlockIndex::highestEndAt(int first) const
{
    int end = first - 1;
    for (int slot = m_starts[first].lowest; slot >= 0; slot = m_slots[slot].next)
        end = std::max(end, lastOf(m_slots[slot].block));
    return end;
}

// Renews below and the gaps from one start upwards. Up to the entry "to" it can't stop early, as
// chains there may have changed; beyond it, an unchanged below means the rest is right already.
// Blocks at 2 to 4 and 8 to 9 give the gaps 2 - 0 - 1 = 1 and 8 - 4 - 1 = 3.
void BlockIndex::refresh(int from, int to)
{
    int entry = nextStart(from);
    if (entry < 0)
        return;
    int below = 0;
    if (const int previous = previousStart(entry - 1); previous >= 0)
        below = std::max(m_starts[previous].below, m_starts[previous].end);
    for (; entry >= 0; entry = nextStart(entry + 1)) {
        Start& start = m_starts[entry];
        if (entry > to && start.below == below)
            break;
        start.below = below;
        setGap(start.lowest, entry - below - 1);
        below = std::max(below, start.end);
    }
}

void BlockIndex::setGap(int slot, int gap)
{
    int node = m_leaves + slot;
    if (m_gaps[node] == gap)
        return;
    m_gaps[node] = gap;
    // Above a subtree whose greatest gap stays, nothing changes.
    for (node /= 2; node >= 1; node /= 2) {
        const int greatest = std::max(m_gaps[2 * node], m_gaps[2 * node + 1]);
        if (m_gaps[node] == greatest)
            break;
        m_gaps[node] = greatest;
    }
}

// The first start at or after entry, or -1. The mask clears the lower bits: for entry 70 it drops
// the first 6 bits of word 1.
int BlockIndex::nextStart(int entry) const
{
    if (entry > m_top)
        return -1;
    std::size_t word = static_cast<std::size_t>(entry) / WordBits;
    std::uint64_t bits = m_used[word] & (~std::uint64_t { 0 } << (entry % WordBits));
    while (bits == 0)
        bits = m_used[++word]; // the top start stops the search
    return static_cast<int>(word) * WordBits + std::countr_zero(bits);
}

int BlockIndex::previousStart(int entry) const
{
    if (entry < 0)
        return -1;
    std::size_t word = static_cast<std::size_t>(entry) / WordBits;
    // Keeps the bits up to and including entry: for 70 the shift is 57, which leaves bits 0 to 6
    // of word 1.
    std::uint64_t bits = m_used[word] & (~std::uint64_t { 0 } >> (WordBits - 1 - entry % WordBits));
    while (bits == 0) {
        // Tests before it decrements, so the search ends after word 0 instead of wrapping around.
        if (word-- == 0)
            return -1;
        bits = m_used[word];
    }
    return static_cast<int>(word) * WordBits + WordBits - 1 - std::countl_zero(bits);
}

void BlockIndex::markStart(int entry, bool used)
{
    const std::uint64_t bit = std::uint64_t { 1 } << (entry % WordBits);
    std::uint64_t& word = m_used[static_cast<std::size_t>(entry) / WordBits];
    word = used ? word | bit : word & ~bit;
}

}
