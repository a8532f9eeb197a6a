#include "tarvel/store_dc.h"

#include <QPainter>

namespace tarvel {

void StoreDc::CreateFromPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    Width(picture.width());
    Height(picture.height());
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
}

void StoreDc::Width(int width)
{
    if (width > width_)
        ResizeStore(width, height_);
}

void StoreDc::Height(int height)
{
    if (height > height_)
        ResizeStore(width_, height);
}

void StoreDc::ResizeStore(int width, int height)
{
    image_ = QImage();
    width_ = width;
    height_ = height;
    if (width > 0 && height > 0) {
        image_ = QImage(width, height, QImage::Format_RGB32);
        image_.fill(Qt::black);
    }
}

}
