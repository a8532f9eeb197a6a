#include "kiv/engine/decoded_code.h"

#include <algorithm>
#include <new>

namespace kiv {

DecodedCode::DecodedCode(MemoryBlocks& blocks)
    : m_blocks(blocks)
    , m_index(static_cast<DecodedExpression**>(std::calloc(CodeBlockSize, sizeof(DecodedExpression*))))
{
    if (!m_index)
        throw std::bad_alloc();
    m_blocks.setCodeWriteHandler([this](Address address, std::int32_t length) { dropOverlapping(address, length); });
    // What was found under a procedure's key is found again.
    m_blocks.setProcedureTableWriteHandler([this] { noteChange(); });
}

DecodedExpression* DecodedCode::add(Address start, Address end, Address watchedEnd)
{
    if (watchedEnd == 0)
        watchedEnd = end;
    const std::int64_t length = static_cast<std::int64_t>(watchedEnd) - start;
    if (end <= start || watchedEnd < end || length > MaxDecodedLength)
        return nullptr;
    if (!m_blocks.watchCode(start, static_cast<std::int32_t>(length)))
        return nullptr;
    // Code is watched only as the decoded code changes.
    noteChange();
    // A new entry starts as made; a freed one is made afresh.
    DecodedExpression* slot;
    if (m_freeEntries.empty()) {
        slot = &m_entries.emplace_back();
    } else {
        slot = m_freeEntries.back();
        m_freeEntries.pop_back();
        *slot = DecodedExpression {};
    }
    DecodedExpression& entry = *slot;
    entry.start = start;
    entry.end = end;
    entry.decodedEnd = end;
    entry.watchedEnd = watchedEnd;
    m_index[static_cast<std::uint32_t>(start - CodeAreaBase)] = slot;
    ++m_liveEntries;
    return &entry;
}

void DecodedCode::drop(std::uint32_t offset)
{
    DecodedExpression*& slot = m_index[offset];
    DecodedExpression& entry = *slot;
    m_blocks.unwatchCode(entry.start, entry.watchedEnd - entry.start);
    entry.end = 0;
    m_freeEntries.push_back(slot);
    slot = nullptr;
    --m_liveEntries;
    ++m_drops;
    noteChange();
}

void DecodedCode::dropAll()
{
    for (const auto& entry : m_entries)
        if (entry.end != 0)
            drop(static_cast<std::uint32_t>(entry.start - CodeAreaBase));
}

void DecodedCode::dropStatementForms()
{
    for (const auto& entry : m_entries)
        if (entry.end != 0 && entry.handler)
            drop(static_cast<std::uint32_t>(entry.start - CodeAreaBase));
}

void DecodedCode::rememberSkipJump(Address from, std::uint8_t kind, const SkipJump& jump, Address watchedEnd)
{
    if (watchedEnd > from && m_blocks.watchCode(from, static_cast<std::int32_t>(watchedEnd - from), MemoryBlocks::CodeWatch::SkippedOver)) {
        noteChange();
        m_skips[skipKey(from, kind)] = { jump, from, watchedEnd };
        m_recentSkips[recentSlot(from, kind)] = { from, kind, jump };
    }
}

const DecodedCode::SkipJump* DecodedCode::rememberedSkipJump(Address from, std::uint8_t kind) const
{
    const auto found = m_skips.find(skipKey(from, kind));
    if (found == m_skips.end())
        return nullptr;
    Skip& recent = m_recentSkips[recentSlot(from, kind)];
    recent = { from, kind, found->second.jump };
    return &recent.jump;
}

void DecodedCode::dropSkips()
{
    for (const auto& [key, skip] : m_skips)
        m_blocks.unwatchCode(skip.from, static_cast<std::int32_t>(skip.watchedEnd - skip.from), MemoryBlocks::CodeWatch::SkippedOver);
    m_skips.clear();
    m_recentSkips.fill({});
    noteChange();
}

DecodedExpression* DecodedCode::findFollowing(DecodedExpression& entry) const
{
    return entry.noFollowing ? nullptr : keepFollowing(entry);
}

DecodedExpression* DecodedCode::keepFollowing(DecodedExpression& entry) const
{
    // A dropped entry ends at 0, where none begins; an entry added there is a change.
    DecodedExpression* const following = entryPast(entry.end);
    // Noted before it is kept, so that a change always sets it back.
    m_followingFound.push_back(&entry);
    entry.following = following;
    entry.noFollowing = !following;
    return following;
}

void DecodedCode::noteChange()
{
    ++m_changes;
    // An entry dropped since keeps its place: setting it back does no harm.
    for (DecodedExpression* entry : m_followingFound) {
        entry->following = nullptr;
        entry->noFollowing = false;
    }
    m_followingFound.clear();
}

DecodedExpression* DecodedCode::entryPast(Address start) const
{
    DecodedExpression* next = entryAt(start);
    // A few in a row: jumps that lead round in a ring end there.
    for (int passed = 0; next && m_passesJumps && passed < MaxJumpsPassed; ++passed) {
        Address to;
        if (next->fetch == DecodedExpression::Fetch::StepOver) {
            to = next->end;
        } else if (next->fetch == DecodedExpression::Fetch::Skip) {
            const SkipJump* jump = skipJump(next->decodedEnd, next->letter);
            if (!jump || jump->letter != 0)
                break;
            to = jump->to;
        } else {
            break;
        }
        // The fetch loop goes on at the landing without setting the program
        // counter there: onto a call, a return or an entry it runs from its
        // bytes, which read it first, it runs the jumps.
        DecodedExpression* const landing = entryAt(to);
        if (!landing || DecodedExpression::readsProgramCounterFirst(landing->fetch))
            break;
        next = landing;
    }
    return next;
}

void DecodedCode::dropOverlapping(Address address, std::int32_t length)
{
    // Skips overlap one another: a write into one drops them all.
    for (const auto& [key, skip] : m_skips) {
        if (skip.from < address + length && skip.watchedEnd > address) {
            dropSkips();
            break;
        }
    }
    if (m_liveEntries == 0)
        return;
    if (length > 8 * MaxDecodedLength) {
        dropAll();
        return;
    }
    // An entry that overlaps the range starts at most MaxDecodedLength - 1 bytes before it.
    const std::int64_t from = std::max<std::int64_t>(0, static_cast<std::int64_t>(address) - CodeAreaBase - MaxDecodedLength + 1);
    const std::int64_t to = std::min<std::int64_t>(CodeBlockSize, static_cast<std::int64_t>(address) - CodeAreaBase + length);
    for (std::int64_t offset = from; offset < to; ++offset) {
        const DecodedExpression* entry = m_index[offset];
        if (!entry)
            continue;
        if (entry->start < address + length && entry->watchedEnd > address)
            drop(static_cast<std::uint32_t>(offset));
    }
}

} // namespace kiv
