#pragma once

// Three-dimensional text: copies of a text, each shifted a step and coloured
// a step further from a start colour toward an end colour, the front face
// optionally tiled with a texture; and the font list of the text-art designer.

#include <QFont>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace common {

struct ExtrudedText {
    float depth = 0;           // number of copies
    std::uint32_t startColour = 0;
    std::uint32_t endColour = 0; // the front copy's colour
    float stepX = 0;           // in tenths of a pixel between copies
    float stepY = 0;
    std::string text;          // Windows-1252
    std::int32_t x = 0;        // 0 and 0: centred on the target
    std::int32_t y = 0;
    bool textured = false;
};

// Draws on target with font; texture is used when the text is textured.
void DrawExtrudedText(QImage& target, const QFont& font, const ExtrudedText& text, const QImage& texture = {});

// The font families of the screen, each once, for the designer's font list.
std::vector<std::string> textArtFontNames();

}
