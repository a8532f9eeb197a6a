/*
 * Copies pixels between a QImage and a tightly packed PixelArray, row by row because an image's
 * rows may lie further apart than width * 4 bytes.
 */
#include "gfx/pixel_array.h"

#include <cstring>

namespace gfx {

PixelArray toPixelArray(const QImage& image)
{
    // An ARGB32 image is taken as it is, so its alpha arrives in the fourth byte.
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    PixelArray pixels(rgb.width(), rgb.height());
    const std::size_t row = static_cast<std::size_t>(rgb.width()) * 4;
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(pixels.bytes.data() + row * static_cast<std::size_t>(y), rgb.constScanLine(y), row);
    return pixels;
}

void writePixelArray(const PixelArray& pixels, QImage& image)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    // A size mismatch leaves the pixels alone, though the conversion above has already happened.
    if (image.width() != pixels.width || image.height() != pixels.height)
        return;
    const std::size_t row = static_cast<std::size_t>(pixels.width) * 4;
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(image.scanLine(y), pixels.bytes.data() + row * static_cast<std::size_t>(y), row);
}

}
