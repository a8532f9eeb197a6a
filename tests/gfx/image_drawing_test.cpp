#include "gfx/image_drawing.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The columns of the target that the picture covers.
std::pair<int, int> coveredColumns(const QImage& target)
{
    int first = -1, last = -1;
    for (int x = 0; x < target.width(); ++x)
        if (target.pixelColor(x, 5) == QColor(Qt::red)) {
            first = first < 0 ? x : first;
            last = x;
        }
    return { first, last };
}

// A picture drawn centred on x starts at x - width / 2 rounded with halves to even, whole pixels.
TEST(ImageDrawing, CentredPicturesStartOnTheEvenRoundedPixel)
{
    QImage red(3, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    struct Case { int x, width, first; };
    for (const Case c : { Case { 10, 5, 8 }, Case { 10, 3, 8 }, Case { 11, 5, 8 }, Case { 11, 3, 10 }, Case { 10, 4, 8 } }) {
        QImage target(30, 10, QImage::Format_RGB32);
        target.fill(Qt::white);
        gfx::drawPicture(target, red, c.x, 5, c.width, 4, 1, 0);
        const auto [first, last] = coveredColumns(target);
        EXPECT_EQ(first, c.first) << c.x << " " << c.width;
        EXPECT_EQ(last, c.first + c.width - 1) << c.x << " " << c.width;
    }
}

}
