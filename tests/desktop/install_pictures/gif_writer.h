#pragma once

// A small GIF89a writer for the animations the install folder ships: frames
// of one size over one palette, looping for ever.

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace pictures {

struct GifPalette {
    std::vector<QColor> colours; // at most 256; with transparent set, entry 0 is transparent
    bool transparent = false;
};

// The GIF file of frames (all of one size), each shown delay hundredths of a
// second. Every pixel takes the nearest palette colour; pixels less than half
// opaque take entry 0 when the palette is transparent.
std::string encodeGif(const std::vector<QImage>& frames, const GifPalette& palette, int delay);

}
