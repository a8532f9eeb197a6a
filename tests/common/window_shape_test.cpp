/*
 * Checks window shaping, borders, stacking, taskbar placement and widget colours against real Qt
 * widgets. Shapes are read from the widget's mask or from a picture rendered through it, and
 * colours from palettes or pixels. Colours passed to the tested functions hold red in the lowest
 * byte, the reverse of Qt's order, so expected values are converted or written out separately.
 */
#include "common/window_shape.h"

#include "support/test_output.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace common;

// Swaps the byte order: 0x3020F0 gives red F0, green 20 and blue 30.
QRgb rgb(std::uint32_t bgr)
{
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// What the screen shows of a shaped window: its pixels inside its region,
// transparent outside.
QImage shownPixels(QWidget& window)
{
    QImage image(window.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A widget without a mask reports an empty region; the full rectangle is used then, or an
    // unshaped window would count as having nothing to show.
    window.render(&image, QPoint(), window.mask().isEmpty() ? QRegion(window.rect()) : window.mask());
    return image;
}

TEST(RoundedWindowRegion, CutsTheCornersAndKeepsTheEdges)
{
    // The corner size is the ellipse's diameter, so the radius is 20 around (20, 20). The centre
    // of pixel (3, 3) lies 16.5 * 1.414 = 23.3 away and is cut, that of (7, 7) lies 17.7 away and
    // is kept.
    const QRegion region = RoundedWindowRegion(500, 300, 40);
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 500, 300));
    for (const QPoint outside : { QPoint(0, 0), QPoint(499, 0), QPoint(0, 299), QPoint(499, 299), QPoint(3, 3) })
        EXPECT_FALSE(region.contains(outside)) << outside.x() << "," << outside.y();
    for (const QPoint inside : { QPoint(250, 0), QPoint(0, 150), QPoint(499, 150), QPoint(250, 299), QPoint(20, 20), QPoint(7, 7) })
        EXPECT_TRUE(region.contains(inside)) << inside.x() << "," << inside.y();
    // The ellipse of 40 x 40 pixels: the top row starts about 20 - sqrt(20^2 - 19.5^2) = 15.6 in.
    EXPECT_FALSE(region.contains(QPoint(15, 0)));
    // Pixel centres decide: 15.5 falls short of 15.6, 16.5 is past it.
    EXPECT_TRUE(region.contains(QPoint(16, 0)));
}

TEST(RoundedWindowRegion, CornerSizeZeroIsTheWholeRectangle)
{
    EXPECT_EQ(RoundedWindowRegion(20, 10, 0), QRegion(0, 0, 20, 10));
    // A window without width has an empty region, whatever the corner size.
    EXPECT_TRUE(RoundedWindowRegion(0, 10, 40).isEmpty());
    // A corner larger than the window is cut to its smaller side.
    EXPECT_EQ(RoundedWindowRegion(30, 10, 400).boundingRect(), QRect(0, 0, 30, 10));
}

TEST(RoundFormCorners, ShapesTheWindowAndDrawsTheBorderInItsColour)
{
    // The border shows over a client area that fills the window.
    QWidget window;
    QWidget client(&window);
    client.setAutoFillBackground(true);
    QPalette palette = client.palette();
    palette.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    client.setPalette(palette);
    window.resize(500, 300);
    client.resize(500, 300);
    RoundFormCorners(window, 40, 1, FormBorderColour);

    const QImage shown = shownPixels(window);
    shown.save(QString::fromStdString((qaros::test::outputFolder() / "round_form_corners.png").string()));
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(499, 299)), 0);
    for (const QPoint edge : { QPoint(250, 0), QPoint(0, 150), QPoint(499, 150), QPoint(250, 299) })
        EXPECT_EQ(shown.pixel(edge), rgb(FormBorderColour)) << edge.x() << "," << edge.y();
    // With a pen one pixel wide the second row already shows the client area.
    EXPECT_EQ(shown.pixel(250, 1), rgb(0xEDEDED));
    EXPECT_EQ(shown.pixel(250, 150), rgb(0xEDEDED));
}

TEST(RoundFormCorners, PenWidthZeroChangesTheRegionOnly)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.resize(200, 100);
    const QColor background = window.palette().color(QPalette::Window);
    // The corners are still cut, but the middle of the top edge keeps the background colour.
    RoundFormCorners(window, 15, 0, FormBorderColour);
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    EXPECT_EQ(shownPixels(window).pixelColor(100, 0), background);
}

TEST(ClipWindowBorder, CutsTheInsetAndTheFrameOfTheRightAndBottomEdges)
{
    QListWidget list;
    list.resize(100, 80);
    // The frame width depends on the style, so the expected sizes are computed from it. It must be
    // above zero, or the part taken off for the frame would not show.
    const int frame = list.frameWidth();
    ASSERT_GT(frame, 0);
    ClipWindowBorder(list, 3);
    // The inset is taken from all four sides and the frame only from the right and bottom. With a
    // frame of 1 the width is 100 - 6 - 1 = 93, from column 3 to column 95.
    EXPECT_EQ(list.mask().boundingRect(), QRect(3, 3, 100 - 6 - frame, 80 - 6 - frame));
    ClipWindowBorder(list, 0);
    EXPECT_EQ(list.mask().boundingRect(), QRect(0, 0, 100 - frame, 80 - frame));

    // A control whose Qt list fills it.
    QWidget control;
    control.resize(100, 80);
    auto* inner = new QListWidget(&control);
    inner->setGeometry(control.rect());
    ClipWindowBorder(control, 3);
    // The container has no frame of its own, yet the frame of the list inside it is taken off.
    EXPECT_EQ(control.mask().boundingRect(), QRect(3, 3, 100 - 6 - frame, 80 - 6 - frame));

    QWidget plain;
    plain.resize(50, 40);
    ClipWindowBorder(plain, 2);
    // Nothing here has a frame, so only the inset counts: 50 - 4 = 46 and 40 - 4 = 36.
    EXPECT_EQ(plain.mask().boundingRect(), QRect(2, 2, 46, 36));
}

TEST(Topmost, MovesAWindowInAndOutOfTheTopmostBandInPlace)
{
    QWidget window;
    window.setGeometry(40, 50, 300, 200);
    window.show();
    SetWindowTopmost(window);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing the flags of a shown window makes Qt hide it, so the function has to show it again,
    // at the same size.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(300, 200));
    ClearWindowTopmost(window);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.size(), QSize(300, 200));

    QWidget control(&window);
    // A child widget is not a window of its own, and its flags must stay as they are.
    SetWindowTopmost(control);
    EXPECT_FALSE(control.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(TaskbarEdge, FromThePlaceOfTheBarOnTheScreen)
{
    struct Case {
        TaskbarRect bar;
        std::int32_t edge;
    };
    // The rectangles are left, top, width and height, and the test passes half of a 1280 x 1024
    // screen. A bar counts as bottom only when its top is beyond 512, so 994 gives 3 while exactly
    // 512 falls through to 4. An empty rectangle also ends at 4, the same answer as a bar on the
    // left.
    const Case cases[] = {
        { { 0, 994, 1280, 30 }, 3 },   // bottom
        { { 1220, 0, 60, 1024 }, 2 },  // right
        { { 0, 0, 60, 1024 }, 4 },     // left
        { { 0, 0, 1280, 30 }, 1 },     // top, as wide as the screen
        { { 0, 512, 1280, 30 }, 4 },   // its top at half the height
        { { 0, 0, 0, 0 }, 4 },         // none
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaskbarEdge(c.bar, 640, 512), c.edge) << c.bar.Left << "," << c.bar.Top;
}

TEST(TaskbarRect, TheScreenLessItsAvailableArea)
{
    const TaskbarRect bar = GetTaskbarRect();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Without a reserved strip there is no bar to measure; the sizes are 0 and the edge is the 4
    // of an empty rectangle.
    if (screen->availableGeometry() == screen->geometry()) {
        EXPECT_EQ(bar.Width, 0);
        EXPECT_EQ(bar.Height, 0);
        EXPECT_EQ(bar.Edge, 4);
    } else {
        EXPECT_GT(bar.Width * bar.Height, 0);
    }
}

TEST(ToolbarAndProgressColours, ReachTheirWidgets)
{
    QToolBar before;
    // One toolbar exists before the call and one is made after it, and both must take the colour.
    SetToolbarClassBackground(0x3020F0);
    QToolBar after;
    // Settles the palette now, which Qt would otherwise leave until the widget is first shown.
    after.ensurePolished();
    EXPECT_EQ(before.palette().color(QPalette::Window), QColor(0xF0, 0x20, 0x30));
    EXPECT_EQ(after.palette().color(QPalette::Window), QColor(0xF0, 0x20, 0x30));
    // Puts the shared colour back, since the setting reaches toolbars created later too.
    SetToolbarClassBackground(ToolbarBackColor);
    EXPECT_EQ(after.palette().color(QPalette::Window), QColor(Qt::white));

    QProgressBar bar;
    // The first colour goes to the groove (Base), the second to the filled part (Highlight);
    // 0x0000FF is red in this byte order.
    SetProgressBarColours(bar, 0xFFFFFF, 0x0000FF);
    EXPECT_EQ(bar.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(bar.palette().color(QPalette::Highlight), QColor(Qt::red));

    // A control holding the Qt bar, whose own colours were set before.
    QWidget control;
    auto* inner = new QProgressBar(&control);
    QPalette own = inner->palette();
    own.setColor(QPalette::Base, Qt::black);
    // A palette set on the bar itself wins over one inherited from its parent, so colouring the
    // container alone would not be enough.
    inner->setPalette(own);
    SetProgressBarColours(control, 0x00FF00, 0xFF0000);
    EXPECT_EQ(inner->palette().color(QPalette::Base), QColor(Qt::green));
    EXPECT_EQ(inner->palette().color(QPalette::Highlight), QColor(Qt::blue));
}

}
