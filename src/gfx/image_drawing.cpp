#include "gfx/image_drawing.h"

#include "gfx/rounding.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gfx {

void drawPicture(QImage& target, const QImage& picture, int x, int y, int width, int height, double opacity, double angle)
{
    if (picture.isNull() || target.isNull())
        return;
    const int w = width == 0 ? picture.width() : width;
    const int h = height == 0 ? picture.height() : height;
    QPainter p(&target);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(std::clamp(opacity, 0.0, 1.0));
    // The centre in the turned coordinates; the picture's corner is the whole pixel nearest to
    // half its size from there, halves to even.
    QPointF centre(x, y);
    if (angle != 0) {
        p.rotate(angle);
        centre = p.transform().inverted().map(centre);
    }
    p.drawImage(QRect(roundToInt(centre.x() - w * 0.5), roundToInt(centre.y() - h * 0.5), w, h), picture);
}

void tilePicture(QImage& target, const QImage& picture, int x, int y, int width, int height, int wrapMode)
{
    if (picture.isNull() || target.isNull() || width <= 0 || height <= 0)
        return;
    QImage tile = picture;
    if (wrapMode >= 1 && wrapMode <= 3) {
        // One period of the flipped tiling: the picture and its mirror images side by side.
        const bool acrossX = wrapMode != 2;
        const bool acrossY = wrapMode != 1;
        tile = QImage(picture.width() * (acrossX ? 2 : 1), picture.height() * (acrossY ? 2 : 1), QImage::Format_ARGB32);
        QPainter t(&tile);
        t.drawImage(0, 0, picture);
        if (acrossX)
            t.drawImage(picture.width(), 0, picture.mirrored(true, false));
        if (acrossY)
            t.drawImage(0, picture.height(), picture.mirrored(false, true));
        if (acrossX && acrossY)
            t.drawImage(picture.width(), picture.height(), picture.mirrored(true, true));
    }
    QPainter p(&target);
    p.setClipRect(x, y, width, height);
    if (wrapMode == 4) {
        p.drawImage(x, y, picture);
        return;
    }
    p.setBrushOrigin(0, 0);
    p.fillRect(x, y, width, height, QBrush(tile));
}

}
