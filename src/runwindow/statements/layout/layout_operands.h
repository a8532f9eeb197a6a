#pragma once

// Operand helpers of the layout statements: colours held in 32 bits, page
// and frame numbers 1..255.

#include "base/number_text.h"

#include <cstdint>
#include <limits>

namespace runwindow::layout_operands {

inline std::int32_t whole32(double value)
{
    return static_cast<std::int32_t>(kiv::clampedWhole(value, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

inline int pageNumber(double value)
{
    return kiv::wholeInRange(value, 1, 255);
}

}
