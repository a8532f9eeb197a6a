#pragma once

// A family's memory budget held to a small limit while it stands, so that a test passes it with
// a few megabytes instead of the gigabytes of the real limit.

#include "base/memory_budget.h"

namespace qaros::test {

class MemoryBudgetLimit {
public:
    MemoryBudgetLimit(base::MemoryFamily family, std::size_t limit)
        : m_budget(base::memoryBudget(family))
        , m_old(m_budget.limit())
    {
        m_budget.setLimit(limit);
    }
    ~MemoryBudgetLimit() { m_budget.setLimit(m_old); }
    MemoryBudgetLimit(const MemoryBudgetLimit&) = delete;
    MemoryBudgetLimit& operator=(const MemoryBudgetLimit&) = delete;

private:
    base::MemoryBudget& m_budget;
    std::size_t m_old;
};

}
