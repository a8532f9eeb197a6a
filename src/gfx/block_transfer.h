#pragma once

// Copies of a rectangle between pictures, plain or leaving out the pixels of
// one key colour (0x00BBGGRR). Both ends are clipped to their pictures, so a
// rectangle partly outside either copies only what lies inside both.

#include "gfx/color.h"

#include <QImage>

#include <optional>

namespace gfx {

// The w × h rectangle at (sx, sy) of source to (dx, dy) of destination.
void blockTransfer(QImage& destination, int dx, int dy, const QImage& source, int sx, int sy, int w, int h,
    std::optional<Rgb> key = std::nullopt);

}
