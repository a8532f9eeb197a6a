#include "base/memory_budget.h"

#include <new>

namespace base {

namespace {

constexpr std::size_t MiB = std::size_t { 1 } << 20;

}

bool MemoryBudget::tryTake(std::size_t bytes)
{
    std::size_t used = m_used.load();
    do {
        if (bytes > m_limit.load() || used > m_limit.load() - bytes)
            return false;
    } while (!m_used.compare_exchange_weak(used, used + bytes));
    return true;
}

void MemoryBudget::take(std::size_t bytes)
{
    if (!tryTake(bytes))
        throw std::bad_alloc();
}

void MemoryBudget::force(std::size_t bytes)
{
    m_used.fetch_add(bytes);
}

void MemoryBudget::give(std::size_t bytes)
{
    m_used.fetch_sub(bytes);
}

MemoryBudget& memoryBudget(MemoryFamily family)
{
    // The limits the README states.
    static MemoryBudget texts(1024 * MiB), bitmaps(1024 * MiB), sounds(512 * MiB), clips(1024 * MiB), pictures(1024 * MiB),
        cipher(256 * MiB);
    switch (family) {
    case MemoryFamily::Texts: return texts;
    case MemoryFamily::MemoryBitmaps: return bitmaps;
    case MemoryFamily::SoundSlots: return sounds;
    case MemoryFamily::AnimationClips: return clips;
    case MemoryFamily::Pictures: return pictures;
    case MemoryFamily::Cipher: return cipher;
    }
    return texts;
}

BudgetShare::BudgetShare(const BudgetShare& other)
    : m_budget(other.m_budget)
{
    resize(other.m_bytes);
}

BudgetShare& BudgetShare::operator=(const BudgetShare& other)
{
    if (this != &other) {
        BudgetShare copy(other);
        m_budget->give(m_bytes);
        m_budget = copy.m_budget;
        m_bytes = copy.m_bytes;
        copy.m_bytes = 0;
    }
    return *this;
}

void BudgetShare::resize(std::size_t bytes)
{
    if (bytes > m_bytes)
        m_budget->take(bytes - m_bytes);
    else
        m_budget->give(m_bytes - bytes);
    m_bytes = bytes;
}

void BudgetShare::track(std::size_t bytes)
{
    if (bytes > m_bytes)
        m_budget->force(bytes - m_bytes);
    else
        m_budget->give(m_bytes - bytes);
    m_bytes = bytes;
}

}
