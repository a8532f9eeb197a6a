/*
 * Works out what lists of texts and micro databases cost in memory and keeps one budget share in
 * step with it. The check comes before the resize, so a refused replacement leaves the share as it
 * was.
 */
#include "kiv/engine/held_texts.h"

#include "kiv/engine/engine.h"

#include <algorithm>
#include <new>

namespace kiv {

void HeldTexts::replace(const Engine& engine, std::size_t cost, std::size_t replaced)
{
    if (!engine.textFits(cost, replaced))
        throw std::bad_alloc();
    // The min keeps the unsigned subtraction from wrapping; a share of 100 with 30 replaced by 50
    // becomes 120.
    const std::size_t others = m_share.size() - std::min(replaced, m_share.size());
    m_share.resize(others + cost);
}

std::size_t heldCost(const std::vector<std::string>& texts)
{
    return base::textCost(texts);
}

std::size_t heldCost(const database::MicroBase& base)
{
    std::size_t cost = 0;
    for (const auto& records : base.texts)
        cost += heldCost(records);
    // Capacity counts, not size, since reserved elements take memory too.
    for (const auto& records : base.numbers)
        cost += base::listCost<double>(records.capacity());
    return cost;
}

std::size_t heldCost(const std::vector<database::MicroBase>& bases)
{
    std::size_t cost = 0;
    for (const auto& base : bases)
        cost += heldCost(base);
    return cost;
}

} // namespace kiv
