#pragma once

// Where the text art lies on the preview, to cut the exported picture to it.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>

namespace textart {

// The preview's scan area, in pixels: columns 0 to 871, rows 0 to 157.
inline constexpr int ScanWidth = 872;
inline constexpr int ScanHeight = 158;

// The smallest rectangle of the scan area holding every pixel of the preview that is not the
// background (red in the low byte); pixels outside the preview are not text. nullopt when the
// text drew no pixel.
std::optional<QRect> drawnBounds(const QImage& preview, std::uint32_t background);

}
