#include "database/slot_rewriter.h"

namespace database {

SlotRewriter::SlotRewriter(const std::filesystem::path& target, int slotLength)
    : m_file(target)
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
