#pragma once

// Operand conversions shared by OBJET3D and FACE3D.

#include "base/number_text.h"
#include "render3d/maths.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace runwindow::scene3d {

// Truncated toward zero; outside 16 bits (or not a number) it is 0.
inline int count16(double value)
{
    const double t = std::trunc(value);
    return t >= -32768 && t <= 32767 ? static_cast<int>(t) : 0;
}

// Truncated toward zero and held to 32 bits: an RGB value with red in the low byte.
inline render3d::MeshColour meshColourOf(double value)
{
    const std::int64_t t = std::isnan(value) ? 0 : kiv::clampedWhole(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return render3d::MeshColourFromLong(static_cast<std::int32_t>(t));
}

}
