#pragma once
// The texts a statement family keeps outside the text slots (tables, banks),
// counted in the texts' budget with the slots.

#include "base/memory_budget.h"
#include "database/micro_base.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kiv {

class Engine;

class HeldTexts {
public:
    // Before a text of length takes the place of texts of replaced: past the
    // texts' budget throws std::bad_alloc, which ends the run with the
    // statement's capacity error, nothing taken.
    void replace(const Engine& engine, std::size_t length, std::size_t replaced);
    // After texts were dropped or rewritten in bulk: the share set to what is held.
    void settle(std::size_t held) { m_share.track(held); }

private:
    base::BudgetShare m_share { base::MemoryFamily::Texts };
};

// The bytes of the texts of a list, of a micro database, or of every micro database.
std::size_t textBytes(const std::vector<std::string>& texts);
std::size_t textBytes(const database::MicroBase& base);
std::size_t textBytes(const std::vector<database::MicroBase>& bases);

} // namespace kiv
