/*
 * Keeps pictures at one size and hands them out by number from 1.
 */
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
    // Other sizes are stretched to fit, without keeping their proportions.
    m_images.push_back(picture.size() == m_imageSize
            ? picture
            : picture.scaled(m_imageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}
