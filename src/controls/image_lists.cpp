/*
 * Keeps two process-wide icon lists, 16 and 32 pixels in size, and hands out their entries by
 * index from 1. The public functions check the index and pass it to a list built on first use; the
 * list draws a missing entry once and caches it. A picture set from outside takes the entry's
 * place, whether or not it was drawn before.
 */
#include "controls/image_lists.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace controls {

namespace {

// A rounded tile in a colour of its own with a simple mark; the mark and the
// hue follow from the index, so every index draws the same icon every time.
QImage drawIcon(int index, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // 47 and 360 share no factor, so a hue returns only after 360 indexes: index 1 gives 47, index
    // 8 gives 376 % 360 = 16.
    const QColor base = QColor::fromHsv((index * 47) % 360, 150, 210);
    // At size 16 the inset and the pen are 1 pixel each. The pen straddles the tile's edge, so its
    // outer half still fits in the image.
    const double inset = size / 16.0;
    const QRectF tile(inset, inset, size - 2 * inset, size - 2 * inset);
    p.setPen(QPen(base.darker(150), size / 16.0));
    p.setBrush(base);
    p.drawRoundedRect(tile, size / 5.0, size / 5.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    const QPointF c = tile.center();
    const double r = size / 4.5;
    // Six marks take turns: index 5 gets the diamond, index 6 the disc.
    switch (index % 6) {
    case 0: p.drawEllipse(c, r, r); break;
    case 1: p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); break;
    case 2: {
        QPainterPath path;
        path.moveTo(c.x(), c.y() - r);
        path.lineTo(c.x() + r, c.y() + r);
        path.lineTo(c.x() - r, c.y() + r);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case 3: p.drawRect(QRectF(c.x() - r, c.y() - r / 3, 2 * r, 2 * r / 3)); break;
    case 4: p.drawRect(QRectF(c.x() - r / 3, c.y() - r, 2 * r / 3, 2 * r)); break;
    default: {
        QPainterPath path;
        path.moveTo(c.x(), c.y() - r);
        path.lineTo(c.x() + r, c.y());
        path.lineTo(c.x(), c.y() + r);
        path.lineTo(c.x() - r, c.y());
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    }
    return image;
}

// One list: an entry is drawn when first read, unless a picture was set for it before.
class IconList {
public:
    IconList(int count, int size)
        : m_size(size)
        , m_icons(static_cast<std::size_t>(count))
        , m_made(static_cast<std::size_t>(count), false)
    {
    }

    // Does no range check: callers must pass 1..count, which maps to slots 0..count - 1.
    QImage icon(int index)
    {
        const auto at = static_cast<std::size_t>(index - 1);
        if (!m_made[at]) {
            m_icons[at] = drawIcon(index, m_size);
            m_made[at] = true;
        }
        return m_icons[at];
    }

    void set(int index, const QImage& icon)
    {
        const auto at = static_cast<std::size_t>(index - 1);
        m_icons[at] = icon;
        // Marks the entry as made even for a null image, so icon() returns that image and does not
        // draw over it.
        m_made[at] = true;
    }

private:
    int m_size;
    std::vector<QImage> m_icons;
    std::vector<bool> m_made;
};

IconList& smallList()
{
    static IconList list(smallIconCount, 16);
    return list;
}

IconList& largeList()
{
    static IconList list(largeIconCount, 32);
    return list;
}

}

QImage smallIcon(int index)
{
    return index >= 1 && index <= smallIconCount ? smallList().icon(index) : QImage();
}

QImage largeIcon(int index)
{
    return index >= 1 && index <= largeIconCount ? largeList().icon(index) : QImage();
}

void setSmallIcon(int index, const QImage& icon)
{
    if (index >= 1 && index <= smallIconCount)
        smallList().set(index, icon);
}

void setLargeIcon(int index, const QImage& icon)
{
    if (index >= 1 && index <= largeIconCount)
        largeList().set(index, icon);
}

}
