#include "app/paint_threads.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

namespace app {

std::future<void> startPaintThreads()
{
    return std::async(std::launch::async, [] {
        // As tall as a full-screen window, narrow, and in the format of a window's backing
        // store: the engine splits a fill by rows. Opaque, translucent and shaded fills take
        // each of its ways.
        QImage image(64, 1080, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QLinearGradient shade(0, 0, 0, image.height());
        shade.setColorAt(0, Qt::white);
        shade.setColorAt(1, Qt::black);
        for (const QBrush& brush : { QBrush(Qt::white), QBrush(QColor(0, 0, 0, 128)), QBrush(shade) })
            painter.fillRect(image.rect(), brush);
    });
}

}
