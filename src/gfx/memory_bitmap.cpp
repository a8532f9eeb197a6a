/*
 * Makes black RGB32 bitmaps and keeps the pixels, sizes and budget share of a bitmap in step.
 * MemoryBitmap's creations all end in hold(), which swaps the image; GrowingBitmap goes through
 * rebuild() when a side has to grow. In both, the share is resized before new pixels replace the
 * old ones, because that step can throw.
 */
#include "gfx/memory_bitmap.h"

#include "gfx/picture.h"
#include "gfx/raster_op.h"

namespace gfx {

namespace {

constexpr std::size_t bytesOf(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}

bool bitmapSizeAllowed(int width, int height)
{
    // A picture 32767 wide may have 2048 rows (67106816 pixels, under the limit of 67108864) but
    // not 2049.
    return width >= 1 && height >= 1 && width <= maxPictureSide && height <= maxPictureSide
        && static_cast<long long>(width) * height <= maxPicturePixels;
}

QImage makeBitmap(int width, int height)
{
    if (!bitmapSizeAllowed(width, height))
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

bool MemoryBitmap::hold(QImage image)
{
    if (image.isNull()) {
        m_image = QImage();
        m_share.resize(0);
        return false;
    }
    m_share.resize(static_cast<std::size_t>(image.sizeInBytes()));
    m_image = std::move(image);
    m_width = m_image.width();
    m_height = m_image.height();
    return true;
}

bool MemoryBitmap::createAtSize(int width, int height)
{
    // The budget is asked before makeBitmap allocates; hold() then asks for the same amount, as an
    // RGB32 row is exactly width * 4 bytes.
    if (bitmapSizeAllowed(width, height))
        m_share.resize(bytesOf(width, height));
    return hold(makeBitmap(width, height));
}

bool MemoryBitmap::createFromFile(const std::filesystem::path& bmpPath)
{
    return hold(loadPicture(bmpPath).convertToFormat(QImage::Format_RGB32));
}

bool MemoryBitmap::createFromPicture(const QImage& picture)
{
    return hold(picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32));
}

void MemoryBitmap::render(QImage& target, int x, int y) const
{
    if (!m_image.isNull())
        bitBlt(target, x, y, m_width, m_height, m_image, 0, 0, SrcCopy);
}

bool GrowingBitmap::rebuild(int width, int height)
{
    // With a side still 0 there is nothing to allocate: on an empty bitmap setWidth(100) only
    // records 100 by 0, and setHeight(50) then makes 100 by 50.
    const bool sideless = width == 0 || height == 0;
    if (!sideless && bitmapSizeAllowed(width, height))
        m_share.resize(bytesOf(width, height));
    m_image = sideless ? QImage() : makeBitmap(width, height);
    const bool made = !m_image.isNull() || sideless;
    if (m_image.isNull())
        m_share.resize(0);
    m_width = made ? width : 0;
    m_height = made ? height : 0;
    return made;
}

bool GrowingBitmap::setWidth(int width)
{
    return width <= this->width() || rebuild(width, height());
}

bool GrowingBitmap::setHeight(int height)
{
    return height <= this->height() || rebuild(width(), height);
}

void GrowingBitmap::createFromPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    // The sides grow separately: a 50 x 80 picture on a 100 x 60 bitmap gives 100 x 80. When
    // neither grows, old pixels outside the picture stay.
    setWidth(picture.width());
    setHeight(picture.height());
    if (!m_image.isNull())
        bitBlt(m_image, 0, 0, picture.width(), picture.height(), picture, 0, 0, SrcCopy);
}

}
