#pragma once

// A GIF89a writer (Qt reads GIF but does not write it). A picture of at most
// 256 colours keeps them exactly; one of more is reduced to 3-3-2 bits of red,
// green and blue.

#include <QIODevice>
#include <QImage>

namespace gfx {

bool writeGif(const QImage& image, QIODevice& device);

}
