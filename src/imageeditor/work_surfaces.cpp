/*
 * Holds pixels in a top-down QImage and presents its rows bottom-up through storedRow. create must
 * succeed before rows or copies are available; until then storedRow returns null and copyFrom does
 * nothing.
 */
#include "imageeditor/work_surfaces.h"

#include "gfx/picture.h"

#include <QPainter>

namespace imageeditor {

bool WorkSurface::create(int width, int height)
{
    free();
    m_width = width;
    m_height = height;
    // The product is formed in long long because two large sides could overflow an int.
    if (width <= 0 || height <= 0 || width > gfx::maxPictureSide || height > gfx::maxPictureSide
        || static_cast<long long>(width) * height > gfx::maxPicturePixels)
        return false;
    m_image = QImage(width, height, QImage::Format_BGR888);
    if (m_image.isNull())
        return false;
    m_image.fill(Qt::black);
    return true;
}

void WorkSurface::free()
{
    // Width and height keep their old values, so callers must ask exists, not the size, whether
    // there are pixels.
    m_image = QImage();
}

std::uint8_t* WorkSurface::storedRow(int r)
{
    if (!exists() || r < 0 || r >= m_height)
        return nullptr;
    return m_image.scanLine(m_height - 1 - r);
}

const std::uint8_t* WorkSurface::storedRow(int r) const
{
    if (!exists() || r < 0 || r >= m_height)
        return nullptr;
    return m_image.constScanLine(m_height - 1 - r);
}

void WorkSurface::copyFrom(const QImage& source)
{
    if (!exists() || source.isNull())
        return;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, source, 0, 0, m_width, m_height);
}

void WorkSurfaces::freeAll()
{
    for (auto& surface : m_surfaces)
        surface.free();
}

}
