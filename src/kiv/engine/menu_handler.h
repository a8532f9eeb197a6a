#pragma once
// The common procedure of the run window's menus: engine state that outlives a run and is
// cleared only by the engine's reset.

#include <cstdint>

namespace kiv {

struct CommonMenuHandler {
    // 1: a click on any item runs the common procedure instead of the item's own.
    std::int16_t on = 0;
    std::int16_t key = 0;
    std::int16_t argument = 0;
    // The item clicked last while the common procedure was on.
    std::int16_t lastItemKey = 0;
    std::int16_t lastItemArgument = 0;
};

} // namespace kiv
