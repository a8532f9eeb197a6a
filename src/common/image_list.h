#pragma once

// A list of pictures of one size, taken by their 1-based number.

#include <QPixmap>
#include <QSize>

#include <vector>

namespace common {

class ImageList {
public:
    explicit ImageList(QSize imageSize = QSize(16, 16))
        : m_imageSize(imageSize)
    {
    }

    QSize imageSize() const { return m_imageSize; }
    // Changing the size empties the list.
    void setImageSize(QSize size);

    int count() const { return static_cast<int>(m_images.size()); }
    // Picture n, 1 to count(); a null pixmap outside.
    QPixmap ListImages(int n) const;

    // Adds a picture, scaled to the list's size; its number is the new count().
    void add(const QPixmap& picture);
    void clear() { m_images.clear(); }

private:
    QSize m_imageSize;
    std::vector<QPixmap> m_images;
};

}
