#pragma once

// The memory each family of program data may hold in all, across every run of
// the process: texts, memory bitmaps, sound slots, animation clips, pictures and
// the cipher's expanded data. A holder takes its share before it allocates and
// gives it back with the memory; a share that would pass the family's limit is
// refused with std::bad_alloc, which the statement dispatch turns into the
// statement's capacity error.

#include <atomic>
#include <cstddef>

namespace base {

enum class MemoryFamily { Texts, MemoryBitmaps, SoundSlots, AnimationClips, Pictures, Cipher };

class MemoryBudget {
public:
    explicit MemoryBudget(std::size_t limit)
        : m_limit(limit)
    {
    }

    std::size_t limit() const { return m_limit.load(); }
    // For tests: a small limit in place of the family's own.
    void setLimit(std::size_t limit) { m_limit.store(limit); }
    std::size_t used() const { return m_used.load(); }

    // Takes bytes; false (nothing taken) when they would pass the limit.
    bool tryTake(std::size_t bytes);
    // Takes bytes or throws std::bad_alloc.
    void take(std::size_t bytes);
    // Takes bytes past the limit if need be.
    void force(std::size_t bytes);
    void give(std::size_t bytes);

private:
    std::atomic<std::size_t> m_limit;
    std::atomic<std::size_t> m_used { 0 };
};

MemoryBudget& memoryBudget(MemoryFamily family);

// What one holder has taken of a budget, resized with what it holds and given
// back when it goes. A copy takes the same share again.
class BudgetShare {
public:
    explicit BudgetShare(MemoryFamily family)
        : m_budget(&memoryBudget(family))
    {
    }
    ~BudgetShare() { m_budget->give(m_bytes); }
    BudgetShare(const BudgetShare& other);
    BudgetShare& operator=(const BudgetShare& other);

    // Throws std::bad_alloc, the share unchanged, when growing past the limit.
    void resize(std::size_t bytes);
    // The share set to what is held already, limit or not: for memory made
    // where nothing can be refused (a widget resized); a later resize refuses.
    void track(std::size_t bytes);
    std::size_t size() const { return m_bytes; }

private:
    MemoryBudget* m_budget;
    std::size_t m_bytes = 0;
};

}
