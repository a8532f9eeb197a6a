#pragma once

// Operand conversions shared by OBJET3D and FACE3D.

#include "render3d/maths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
    const double t = std::isnan(value) ? 0 : std::clamp(std::trunc(value), -2147483648.0, 2147483647.0);
    return render3d::MeshColourFromLong(static_cast<std::int32_t>(t));
}

inline double truncatedClamp(double value, double low, double high)
{
    return std::isnan(value) ? low : std::clamp(std::trunc(value), low, high);
}

}
