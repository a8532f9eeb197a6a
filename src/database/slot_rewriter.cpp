/*
 * Brings each slot to one length, hands it to the replacing file and remembers the first failure,
 * after which nothing more is written or committed.
 */
#include "database/slot_rewriter.h"

#include <utility>

namespace database {

SlotRewriter::SlotRewriter(base::ConfinedEntry target, int slotLength)
    : m_file(std::move(target.folder), std::move(target.name), target.path)
    , m_slotLength(static_cast<std::size_t>(slotLength))
    , m_good(m_file.isOpen())
{
}

void SlotRewriter::add(std::string bytes)
{
    bytes.resize(m_slotLength, '\0');
    m_good = m_good && m_file.write(bytes);
}

bool SlotRewriter::commit()
{
    return m_good && m_file.commit();
}

}
