#pragma once

// Operand helpers of the layout statements: whole numbers clamped into a
// range, colours held in 32 bits, page and frame numbers 1..255.

#include "base/number_text.h"

#include <cstdint>
#include <limits>

namespace runwindow::layout_operands {

inline int clamped(double value, int low, int high)
{
    return static_cast<int>(kiv::clampedWhole(value, low, high));
}

inline std::int32_t whole32(double value)
{
    return static_cast<std::int32_t>(kiv::clampedWhole(value, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

inline int pageNumber(double value)
{
    return clamped(value, 1, 255);
}

}
