#pragma once

// Where a control takes the pictures its items name by number: the count of pictures and
// picture n, 1 to that count. An empty source holds none.

#include <QPixmap>

#include <algorithm>
#include <functional>

namespace controls {

struct PictureSource {
    std::function<int()> count;
    std::function<QPixmap(int)> picture;

    int size() const { return count ? count() : 0; }
    // Picture n; a null pixmap outside 1..size().
    QPixmap at(int n) const { return picture && n >= 1 && n <= size() ? picture(n) : QPixmap(); }
};

// Where a row's caption starts when the row's picture is drawn at pictureLeft: at wantedLeft,
// or past the picture where that would put the caption under it.
inline int captionLeft(const QPixmap& picture, int pictureLeft, int wantedLeft)
{
    constexpr int gap = 4;
    return picture.isNull() ? wantedLeft : std::max(wantedLeft, pictureLeft + picture.width() + gap);
}

}
