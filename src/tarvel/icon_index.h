#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tarvel {

// Icon indexes of menu items, keyed by item caption; keys are compared without regard to case
// and entries keep the order they were added in.
class IconIndexCollection {
public:
    std::optional<std::int32_t> Find(const QString& caption) const;
    // The entry at position (1-based); none outside 1..Count.
    std::optional<std::int32_t> At(std::int32_t position) const;
    // Replaces the caption's entry (it moves to the end); -1 removes it.
    void Assign(const QString& caption, std::int32_t index);
    void Remove(const QString& caption);
    std::int32_t Count() const { return std::int32_t(entries_.size()); }

private:
    std::vector<std::pair<QString, std::int32_t>> entries_;
};

}
