#include "gfx/memory_bitmap.h"

#include "gfx/picture.h"
#include "gfx/raster_op.h"

namespace gfx {

QImage makeBitmap(int width, int height)
{
    if (width < 1 || height < 1 || width > maxPictureSide || height > maxPictureSide
        || static_cast<long long>(width) * height > maxPicturePixels)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

bool MemoryBitmap::createAtSize(int width, int height)
{
    m_image = makeBitmap(width, height);
    if (m_image.isNull())
        return false;
    m_width = width;
    m_height = height;
    return true;
}

bool MemoryBitmap::createFromFile(const std::filesystem::path& bmpPath)
{
    m_image = loadPicture(bmpPath).convertToFormat(QImage::Format_RGB32);
    if (m_image.isNull())
        return false;
    m_width = m_image.width();
    m_height = m_image.height();
    return true;
}

bool MemoryBitmap::createFromPicture(const QImage& picture)
{
    m_image = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    if (m_image.isNull())
        return false;
    m_width = m_image.width();
    m_height = m_image.height();
    return true;
}

void MemoryBitmap::render(QImage& target, int x, int y) const
{
    if (!m_image.isNull())
        bitBlt(target, x, y, m_width, m_height, m_image, 0, 0, SrcCopy);
}

void GrowingBitmap::rebuild(int width, int height)
{
    m_image = width == 0 || height == 0 ? QImage() : makeBitmap(width, height);
    const bool made = !m_image.isNull() || width == 0 || height == 0;
    m_width = made ? width : 0;
    m_height = made ? height : 0;
}

void GrowingBitmap::setWidth(int width)
{
    if (width > this->width())
        rebuild(width, height());
}

void GrowingBitmap::setHeight(int height)
{
    if (height > this->height())
        rebuild(width(), height);
}

void GrowingBitmap::createFromPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    setWidth(picture.width());
    setHeight(picture.height());
    if (!m_image.isNull())
        bitBlt(m_image, 0, 0, picture.width(), picture.height(), picture, 0, 0, SrcCopy);
}

}
