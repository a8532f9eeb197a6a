#pragma once

// Colours are 0x00BBGGRR values (red in the low byte); they become QColor
// only at the Qt call.

#include <QColor>

#include <cstdint>

namespace common {

inline QColor toQColor(std::uint32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}
