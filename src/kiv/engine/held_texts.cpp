#include "kiv/engine/held_texts.h"

#include "kiv/engine/engine.h"

#include <algorithm>
#include <new>

namespace kiv {

void HeldTexts::replace(const Engine& engine, std::size_t length, std::size_t replaced)
{
    if (!engine.textFits(length, replaced))
        throw std::bad_alloc();
    const std::size_t others = m_share.size() - std::min(replaced, m_share.size());
    m_share.resize(others + length);
}

std::size_t textBytes(const std::vector<std::string>& texts)
{
    std::size_t bytes = 0;
    for (const std::string& text : texts)
        bytes += text.size();
    return bytes;
}

std::size_t textBytes(const database::MicroBase& base)
{
    std::size_t bytes = 0;
    for (const auto& records : base.texts)
        bytes += textBytes(records);
    return bytes;
}

std::size_t textBytes(const std::vector<database::MicroBase>& bases)
{
    std::size_t bytes = 0;
    for (const auto& base : bases)
        bytes += textBytes(base);
    return bytes;
}

} // namespace kiv
