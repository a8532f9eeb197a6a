/*
 * Finds and edits menu icon entries by linear scans of one vector; lookup and removal share
 * SameKey, so File and FILE are one entry.
 */
#include "tarvel/icon_index.h"

#include <algorithm>

namespace tarvel {

namespace {

bool SameKey(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}

std::optional<std::int32_t> IconIndexCollection::Find(const QString& caption) const
{
    for (const auto& [key, index] : entries_) {
        if (SameKey(key, caption))
            return index;
    }
    return std::nullopt;
}

std::optional<std::int32_t> IconIndexCollection::At(std::int32_t position) const
{
    // Position 1 is element 0; with three entries, 0 and 4 give nullopt.
    if (position < 1 || position > Count())
        return std::nullopt;
    return entries_[std::size_t(position - 1)].second;
}

void IconIndexCollection::Assign(const QString& caption, std::int32_t index)
{
    // Removing first leaves one entry per caption.
    Remove(caption);
    if (index != -1)
        entries_.emplace_back(caption, index);
}

void IconIndexCollection::Remove(const QString& caption)
{
    std::erase_if(entries_, [&](const auto& entry) { return SameKey(entry.first, caption); });
}

}
