// Lists that draw a picture before each row's caption: the caption starts past the picture,
// whatever margin the list was given, so no letter is drawn under it.

#include "controls/cool_list.h"
#include "controls/toolbox_bar.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int pictureSide = 32;

// A green square, the size of the large icons the tools hand to their lists.
controls::PictureSource greenSquares()
{
    return { [] { return 1; },
        [](int) {
            QPixmap square(pictureSide, pictureSide);
            square.fill(Qt::green);
            return square;
        } };
}

bool isText(QRgb c) { return qGray(c) < 100 && qGreen(c) < 200; }

// Text pixels of shot's rows top..bottom inside the control's edges, counted left of x and from x on.
std::pair<int, int> textAround(const QImage& shot, int top, int bottom, int x)
{
    int before = 0, after = 0;
    for (int y = top; y <= bottom; ++y)
        for (int col = 1; col + 1 < shot.width(); ++col)
            if (isText(shot.pixel(col, y)))
                ++(col < x ? before : after);
    return { before, after };
}

TEST(RowPictures, ACoolListCaptionStartsPastItsPicture)
{
    controls::CoolList list;
    list.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    list.setProperty("BorderStyle", 0);
    list.setProperty("BackNormal", 0xFFFFFF);
    list.setProperty("FontNormal", 0);
    list.setProperty("ItemHeightAuto", false);
    list.setProperty("ItemHeight", 40);
    list.setProperty("ItemOffset", 4);
    list.resizeNow(QSize(240, 3 * 40));
    list.setImageList(greenSquares());
    list.addItem("Titre 01", 1, 1);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // The default margin of 2 pixels lies under the picture: the caption moves past it.
    const QImage shot = list.grab().toImage();
    const int pictureRight = 4 + pictureSide;
    EXPECT_EQ(shot.pixelColor(4 + pictureSide / 2, 20), QColor(Qt::green));
    const auto [under, past] = textAround(shot, 0, 39, pictureRight);
    EXPECT_EQ(under, 0);
    EXPECT_GT(past, 20);
}

TEST(RowPictures, AToolboxListCaptionStartsPastItsPicture)
{
    controls::ToolboxBar list;
    list.resize(240, 300);
    list.setBackColor(0xFFFFFF);
    list.setForeColor(0);
    list.setPictures(greenSquares());
    list.addBar("docs", "Documents");
    list.bar(1)->listStyle = 1;
    list.addItem(1, "notes", "Notes.rtf", 1);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QImage shot = list.grab().toImage();
    const QRect row = list.areaOf(1, 1);
    const int pictureRight = 4 + pictureSide;
    EXPECT_EQ(shot.pixelColor(4 + pictureSide / 2, row.center().y()), QColor(Qt::green));
    const auto [under, past] = textAround(shot, row.top() + 1, row.bottom() - 1, pictureRight);
    EXPECT_EQ(under, 0);
    EXPECT_GT(past, 20);
}

}
