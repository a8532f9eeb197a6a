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

namespace gfx {

// The sw × sh rectangle at (sx, sy) of source scaled (nearest pixel) into the w × h rectangle at
// (dx, dy) of destination, the key colour's pixels left out.
void stretchTransfer(QImage& destination, int dx, int dy, int w, int h, const QImage& source, int sx, int sy, int sw, int sh,
    std::optional<Rgb> key = std::nullopt);

}
