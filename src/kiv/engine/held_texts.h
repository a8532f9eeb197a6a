#pragma once
// The texts a statement family keeps outside the text slots (tables, banks),
// counted in the texts' budget with the slots at what they cost in memory
// (base::textCost), with the lists that hold them.

#include "base/memory_budget.h"
#include "base/text_cost.h"
#include "database/micro_base.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kiv {

class Engine;

class HeldTexts {
public:
    // Before what costs cost takes the place of what costs replaced: past the
    // texts' budget throws std::bad_alloc, which ends the run with the
    // statement's capacity error, nothing taken.
    void replace(const Engine& engine, std::size_t cost, std::size_t replaced);
    // After texts were dropped or rewritten in bulk: the share set to what is held.
    void settle(std::size_t held) { m_share.track(held); }

private:
    base::BudgetShare m_share { base::MemoryFamily::Texts };
};

// What a list of texts, a micro database (its text and number arrays) or every
// micro database costs in memory.
std::size_t heldCost(const std::vector<std::string>& texts);
std::size_t heldCost(const database::MicroBase& base);
std::size_t heldCost(const std::vector<database::MicroBase>& bases);

} // namespace kiv
