#include "common/image_list.h"

namespace common {

void ImageList::setImageSize(QSize size)
{
    m_imageSize = size;
    m_images.clear();
}

QPixmap ImageList::ListImages(int n) const
{
    if (n < 1 || n > count())
        return {};
    return m_images[n - 1];
}

void ImageList::add(const QPixmap& picture)
{
    m_images.push_back(picture.size() == m_imageSize
            ? picture
            : picture.scaled(m_imageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

ImageList ImageList::fromSheet(const QPixmap& sheet, QSize imageSize, int count)
{
    ImageList list(imageSize);
    const int perRow = imageSize.width() > 0 ? sheet.width() / imageSize.width() : 0;
    for (int index = 0; perRow > 0 && index < count; ++index) {
        const QPoint place((index % perRow) * imageSize.width(), (index / perRow) * imageSize.height());
        if (place.y() + imageSize.height() > sheet.height())
            break;
        list.m_images.push_back(sheet.copy(QRect(place, imageSize)));
    }
    return list;
}

}
