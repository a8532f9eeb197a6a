#include "tarvel/store_dc.h"

#include <QPainter>

namespace tarvel {

void StoreDc::CreateFromPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    Width(picture.width());
    Height(picture.height());
    {
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }
    if (mono_)
        image_ = image_.convertToFormat(QImage::Format_Mono).convertToFormat(QImage::Format_RGB32);
    MakeAlphaCopy();
}

void StoreDc::InjectBitmap(const QImage& lhBmp)
{
    image_ = mono_ ? lhBmp.convertToFormat(QImage::Format_Mono).convertToFormat(QImage::Format_RGB32) : lhBmp;
    width_ = lhBmp.width();
    height_ = lhBmp.height();
    MakeAlphaCopy();
}

QImage StoreDc::ExtractBitmap()
{
    QImage given = std::move(image_);
    image_ = QImage();
    return given;
}

void StoreDc::MakeAlphaCopy()
{
    copy32_ = useAlpha_ && !image_.isNull() ? image_.convertToFormat(QImage::Format_ARGB32) : QImage();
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
    copy32_ = QImage();
    width_ = width;
    height_ = height;
    if (width > 0 && height > 0) {
        image_ = QImage(width, height, QImage::Format_RGB32);
        image_.fill(Qt::black);
    }
}

}
