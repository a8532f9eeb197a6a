#pragma once

// Three-dimensional text: depth copies of a text, each shifted by a step and coloured a step
// further from the start colour toward the end colour, the front copy in the end colour.

#include "base/text_encoding.h"

#include <QFont>
#include <QImage>

#include <cstdint>

namespace gfx {

struct ExtrudedText {
    float depth = 10;
    std::uint32_t startColour = 0; // 0x00BBGGRR
    std::uint32_t endColour = 0;
    float stepX = 10; // tenths of a pixel between copies
    float stepY = 10;
    base::Text text;
    int x = 0;        // x = y = 0 centres the text
    int y = 0;
};

// Draws on target with font; a texture, when not null, fills every pixel of the front colour.
void drawExtrudedText(QImage& target, const QFont& font, const ExtrudedText& params, const QImage* texture = nullptr);

}
