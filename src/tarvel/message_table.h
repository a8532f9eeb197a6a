#pragma once

#include <array>
#include <cstdint>

namespace tarvel {

// The events one subclass passes to its callback at one moment (before or after the widget).
// Count -1 takes every event, 0 none, n the events in slots 1..n, where 0 marks a freed slot.
class MessageTable {
public:
    static constexpr int SlotCount = 32;

    void Add(std::int32_t message);
    void Remove(std::int32_t message);
    void Clear() { count_ = 0; }
    bool Takes(std::int32_t message) const;
    int Count() const { return count_; }

private:
    int count_ = 0;
    std::array<std::int32_t, SlotCount + 1> slots_ {}; // slot 0 unused
};

}
