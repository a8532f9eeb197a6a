/*
 * Checks the progress bar on two levels: through its named properties and property bag, and
 * through the pixels it paints. Most drawing tests take a ready control from bar(), then read
 * single pixels with at() or compare whole surface images. The colour and gradient helpers of
 * xpbar are called directly, without a control. The last test paints each look from a table of
 * settings and compares it with a stored picture.
 */
#include "controls/xp_progress_bar.h"
#include "controls/xp_progress_bar_drawing.h"

#include "support/reference_image.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using controls::XpProgressBar;
namespace xpbar = controls::xpbar;

// Red is the lowest byte of a gfx::Rgb, so this is red 0x33, green 0x99, blue 0xFF.
constexpr gfx::Rgb blue = 0xFF9933;

// percent goes in through setValue, which takes a value rather than a percentage; the two agree
// here because a new bar has a max of 100.
std::unique_ptr<XpProgressBar> bar(int w, int h, int look = 0, double percent = 0)
{
    auto b = std::make_unique<XpProgressBar>();
    b->resizeNow(QSize(w, h));
    b->setColor(blue);
    b->setScrolling(look);
    b->setValue(percent);
    return b;
}

gfx::Rgb at(const XpProgressBar& b, int x, int y)
{
    return b.surface().pixel(x, y);
}

TEST(XpProgressBar, NewAndStoredInstancesStartWithTheirDefaults)
{
    XpProgressBar fresh;
    EXPECT_EQ(fresh.max(), 100);
    EXPECT_EQ(fresh.min(), 0);
    EXPECT_EQ(fresh.value(), 0);
    EXPECT_EQ(fresh.scrolling(), 0);
    EXPECT_EQ(fresh.orientation(), 0);
    EXPECT_FALSE(fresh.showText());
    EXPECT_EQ(fresh.brushStyle(), 0);
    EXPECT_EQ(fresh.color(), gfx::systemColor(gfx::Highlight));

    XpProgressBar stored;
    // Reading an empty bag is not without effect: the missing brush style becomes 4, while a
    // control that was never read keeps 0.
    stored.readProperties({});
    EXPECT_EQ(stored.brushStyle(), 4);
    EXPECT_EQ(stored.color(), gfx::systemColor(gfx::Highlight));
}

TEST(XpProgressBar, ValueIsAPercentageOfMax)
{
    struct Case {
        double max, set, percent, reads;
    };
    // A value of 50 with max 200 is 50 * 100 / 200 = 25 percent and reads back as 50. 150 of 100
    // is capped at 100 percent, but -5 is not raised to 0: the limit holds at the upper end only.
    const Case cases[] = { { 100, 42, 42, 42 }, { 100, 150, 100, 100 }, { 200, 50, 25, 50 }, { 100, -5, -5, -5 } };
    for (const Case& c : cases) {
        XpProgressBar b;
        b.setProperty("max", c.max);
        b.setProperty("Value", c.set);
        EXPECT_EQ(b.percent(), c.percent) << c.set;
        EXPECT_EQ(b.property("Value").toNumber(), c.reads) << c.set;
    }
    XpProgressBar b;
    b.setValue(30);
    // A max of 0 leaves no percentage to compute. setProperty still answers true, the failure
    // shows in lastError, and the earlier 30 percent stays.
    b.setProperty("max", 0);
    EXPECT_TRUE(b.setProperty("Value", 10));
    EXPECT_FALSE(b.lastError().empty());
    EXPECT_EQ(b.percent(), 30);
}

TEST(XpProgressBar, ColourIsStoredResolvedAndAlwaysWritten)
{
    XpProgressBar b;
    b.setProperty("Color", static_cast<double>(gfx::systemColorValue(gfx::ButtonFace)));
    EXPECT_EQ(b.property("Color").toNumber(), gfx::systemColor(gfx::ButtonFace));
    forms::PropertyBag bag;
    b.writeProperties(bag);
    EXPECT_TRUE(bag.contains("Color"));
    EXPECT_TRUE(bag.contains("Font"));
    // Scrolling still has its default and is left out of the bag, so a reader has to supply the
    // default for an absent entry.
    EXPECT_FALSE(bag.contains("Scrolling"));
}

TEST(XpProgressBar, PropertiesSurviveWritingAndReading)
{
    XpProgressBar b;
    // 2 is neither the 0 of a new control nor the 4 of one read from an empty bag, so a lost entry
    // would show.
    b.setBrushStyle(2);
    b.setColor(0x123456);
    b.setScrolling(7);
    b.setOrientation(1);
    b.setShowText(true);
    b.setValue(64);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    b.setImage(picture);
    forms::PropertyBag bag;
    b.writeProperties(bag);
    EXPECT_EQ(bag.read("Value", 0).toNumber(), 64);

    XpProgressBar copy;
    copy.readProperties(bag);
    EXPECT_EQ(copy.brushStyle(), 2);
    EXPECT_EQ(copy.color(), 0x123456u);
    EXPECT_EQ(copy.scrolling(), 7);
    EXPECT_EQ(copy.orientation(), 1);
    EXPECT_TRUE(copy.showText());
    EXPECT_EQ(copy.value(), 64);
    EXPECT_FALSE(copy.image().isNull());
}

TEST(XpProgressBar, PropertyChangesNotifyByTheirStoredNames)
{
    XpProgressBar b;
    std::vector<QString> names;
    QObject::connect(&b, &forms::UserControl::propertyChanged, [&](const QString& n) { names.push_back(n); });
    b.setProperty("BrushStyle", 1);
    // The name is accepted in lower case but reported as "Min". Min, Max and Orientation are set
    // to the values they already have, so assigning is enough to notify, even when nothing
    // changes.
    b.setProperty("min", 0);
    b.setProperty("max", 100);
    b.setProperty("Orientation", 0);
    b.setProperty("Scrolling", 1);
    b.setProperty("ShowText", true);
    b.setProperty("Color", 0);
    b.setProperty("Value", 5);
    // Color and Value were set as well but announce nothing through this signal.
    const std::vector<QString> expected { "BrushStyle", "Min", "Max", "Orientation", "Scrolling", "ShowText" };
    EXPECT_EQ(names, expected);
}

TEST(XpProgressBarDrawing, ColourArithmetic)
{
    EXPECT_EQ(xpbar::tintColor(0x000000, 100), 0x646464u);
    EXPECT_EQ(xpbar::tintColor(0x123456, 255), 0xFFFFFFu);
    EXPECT_EQ(xpbar::tintColor(0x123456, 0), 0x123456u);
    // Each channel moves towards white: channel * (255 - amount) / 255 + amount. Red 255 keeps 127
    // and gains 128, which makes 255; the two empty channels become 128.
    EXPECT_EQ(xpbar::tintColor(0x0000FF, 128), gfx::rgb(128 + 255 * 127 / 255, 128, 128));
    // The third argument is the weight of the first colour out of 255: 255 * 100 / 255 = 100, or
    // 0x64. At 255 only the first colour is left, at 0 only the second.
    EXPECT_EQ(xpbar::blendColors(0x0000FF, 0x000000, 100), 0x000064u);
    EXPECT_EQ(xpbar::blendColors(0xFF0000, 0x000000, 100), 0x640000u);
    EXPECT_EQ(xpbar::blendColors(0x102030, 0x405060, 255), 0x102030u);
    EXPECT_EQ(xpbar::blendColors(0x102030, 0x405060, 0), 0x405060u);
}

TEST(XpProgressBarDrawing, GradientColumnsStopAboveTheirEnd)
{
    gfx::Canvas dc(12, 12, 0xFFFFFF);
    gfx::Rgb from = 0x000000;
    // Still an unresolved system colour. drawGradient resolves it in place, and the pixel check at
    // x = 6 relies on that.
    gfx::Rgb to = gfx::systemColorValue(gfx::Highlight);
    // Four steps from x = 2 paint five columns, 2 to 6, because both end colours are drawn. The 8
    // is the row where the columns stop, not a height: rows 1 to 7 are filled.
    xpbar::drawGradient(dc, from, to, 2, 1, 4, 8, true);
    EXPECT_EQ(to, gfx::systemColor(gfx::Highlight)) << "the caller's colour is resolved";
    for (int x = 0; x < 12; ++x) {
        const bool column = x >= 2 && x <= 6;
        EXPECT_EQ(dc.pixel(x, 1) != 0xFFFFFF, column) << x;
        EXPECT_EQ(dc.pixel(x, 7) != 0xFFFFFF, column) << x;
        EXPECT_EQ(dc.pixel(x, 8), 0xFFFFFFu) << x;
    }
    EXPECT_EQ(dc.pixel(2, 3), 0x000000u);
    EXPECT_EQ(dc.pixel(6, 3), to);

    gfx::Canvas single(4, 4, 0xFFFFFF);
    gfx::Rgb a = 0x0000FF, b = 0x00FF00;
    // With false the colours change from row to row, and the last argument counts the steps: 0
    // still paints one row, -1 paints none.
    xpbar::drawGradient(single, a, b, 0, 1, 4, 0, false);
    EXPECT_EQ(single.pixel(0, 1), 0x0000FFu) << "no steps: one row in the first colour";
    EXPECT_EQ(single.pixel(0, 2), 0xFFFFFFu);
    xpbar::drawGradient(single, a, b, 0, 3, 4, -1, false);
    EXPECT_EQ(single.pixel(0, 3), 0xFFFFFFu);
}

TEST(XpProgressBar, BackBufferGrowsAndNeverShrinks)
{
    QWidget holder;
    auto* b = new XpProgressBar(&holder);
    EXPECT_EQ(b->bufferWidth(), b->width()) << "made at the size of a new control";
    b->resizeNow(QSize(200, 20));
    EXPECT_TRUE(b->bufferReady());
    EXPECT_EQ(b->bufferWidth(), 200);
    b->resizeNow(QSize(100, 10));
    EXPECT_EQ(b->bufferWidth(), 200);
    EXPECT_EQ(b->bufferHeight(), 20);
    // The surface has the size of the control even while the buffer behind it is larger.
    EXPECT_EQ(b->surface().width(), 100);
    // A height of 30 does not fit into 20, so the buffer is made anew at exactly the control's
    // size, and its width goes from 200 down to 150. A larger old side is not carried over.
    b->resizeNow(QSize(150, 30));
    EXPECT_EQ(b->bufferWidth(), 150);
    EXPECT_EQ(b->bufferHeight(), 30);
}

TEST(XpProgressBarDrawing, BlocksOfTheXpLookFollowThePercentage)
{
    auto b = bar(200, 20, 0, 50);
    // Blocks are 6 pixels wide and start every 8: k = 0 covers x = 4 to 9, k = 11 covers 92 to 97.
    // A thirteenth would start at x = 100, which must stay white.
    for (int k = 0; k <= 11; ++k) {
        EXPECT_EQ(at(*b, 4 + 8 * k, 10), blue) << k;
        EXPECT_EQ(at(*b, 9 + 8 * k, 10), blue) << k;
        EXPECT_EQ(at(*b, 10 + 8 * k, 10), 0xFFFFFFu) << k;
    }
    EXPECT_EQ(at(*b, 100, 10), 0xFFFFFFu);
    EXPECT_EQ(at(*b, 0, 5), 0x686868u);
    EXPECT_EQ(at(*b, 0, 0), 0xFFFFFFu);

    // At 0 percent the fill still covers x = 4 to 11; the first gap leaves one block.
    auto empty = bar(200, 20, 0, 0);
    EXPECT_EQ(at(*empty, 9, 10), blue);
    EXPECT_EQ(at(*empty, 10, 10), 0xFFFFFFu);
    auto smooth = bar(200, 20, 1, 0);
    EXPECT_EQ(at(*smooth, 11, 10), blue);
    EXPECT_EQ(at(*smooth, 12, 10), 0xFFFFFFu);
    // The control keeps a negative percentage as it is, so the drawing itself has to treat it like
    // 0.
    auto negative = bar(200, 20, 1, -20);
    EXPECT_EQ(negative->surface().image(), smooth->surface().image());

    // The XP looks reach the frame at 98 percent; the flat look grows on to 100.
    auto xp98 = bar(200, 20, 1, 98);
    EXPECT_EQ(at(*xp98, 194, 10), blue);
    auto xp90 = bar(200, 20, 1, 90);
    EXPECT_EQ(at(*xp90, 194, 10), 0xFFFFFFu);
    auto flat98 = bar(200, 20, 3, 98);
    auto flat100 = bar(200, 20, 3, 100);
    EXPECT_NE(flat98->surface().image(), flat100->surface().image());
}

TEST(XpProgressBarDrawing, OrientationChangesOnlyTheXpLooks)
{
    // Both bars have the same size, so a difference can come only from the orientation.
    for (int look = 0; look <= 9; ++look) {
        auto across = bar(120, 24, look, 40);
        auto upright = bar(120, 24, look, 40);
        upright->setOrientation(1);
        if (look <= 2)
            EXPECT_NE(across->surface().image(), upright->surface().image()) << look;
        else
            EXPECT_EQ(across->surface().image(), upright->surface().image()) << look;
    }
}

TEST(XpProgressBarDrawing, PictureLookWithoutPictureShowsOnlyItsEdge)
{
    auto b = bar(100, 20, 8, 60);
    // The bounds leave out the two outer pixels on each side, where the edge may be drawn. ASSERT
    // stops at the first wrong pixel instead of reporting up to 96 * 16 of them.
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 98; ++x)
            ASSERT_EQ(at(*b, x, y), 0xFFFFFFu) << x << "," << y;
}

TEST(XpProgressBarDrawing, TextOfTheBar)
{
    struct Case {
        int look;
        double percent;
        const char* text;
    };
    // Halves go to the even neighbour: 36.5 gives 36 and 37.5 gives 38. -0.3 rounds to zero and
    // must lose its minus sign. Look 2 shows words in place of its 40 percent.
    const Case cases[] = { { 0, 36.5, "36 %" }, { 0, 37.5, "38 %" }, { 1, -5, "-5 %" }, { 3, -0.3, "0 %" },
        { 2, 40, "Searching.." }, { 9, 100, "100 %" } };
    for (const Case& c : cases) {
        xpbar::BarLook look;
        look.scrolling = c.look;
        look.percent = c.percent;
        EXPECT_EQ(xpbar::percentText(look).toStdString(), c.text) << c.percent;
    }
    // ShowText off draws nothing over the bar.
    auto plain = bar(160, 24, 3, 20);
    auto shown = bar(160, 24, 3, 20);
    shown->setShowText(true);
    EXPECT_NE(plain->surface().image(), shown->surface().image());
    shown->setShowText(false);
    EXPECT_EQ(plain->surface().image(), shown->surface().image());
}

TEST(XpProgressBarDrawing, DarkLookOverTheFillUsesTheSecondColourOnly)
{
    auto full = bar(160, 24, 6, 100);
    full->setShowText(true);
    const QImage image = full->surface().image();
    // The mask in the loop drops the alpha byte of the QImage pixel. Silver has three equal
    // channels, so the differing byte orders of QRgb and gfx::Rgb do not matter.
    int silverPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            silverPixels += (image.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0;
    EXPECT_EQ(silverPixels, 0);
}

// Every look drawn to a picture and compared with its reference.
TEST(XpProgressBarDrawing, LooksMatchTheirReferences)
{
    // Squares of 3 by 3 pixels in two colours: (0,0) gives 0 and is light, (3,0) gives 1 and is
    // red, (3,3) gives 2 and is light again. In both colours red and blue differ, so swapped
    // channels would show.
    QImage pattern(6, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            pattern.setPixel(x, y, (x / 3 + y / 3) % 2 ? qRgb(200, 40, 40) : qRgb(250, 220, 120));
    struct Case {
        const char* name;
        int look;
        int orientation;
        double percent;
        bool text;
    };
    const Case cases[] = {
        { "look0", 0, 0, 45, false }, { "look0_vertical", 0, 1, 60, false }, { "look1", 1, 0, 45, true },
        { "look1_vertical", 1, 1, 60, false }, { "look2", 2, 0, 30, true }, { "look2_vertical", 2, 1, 30, false },
        { "look3", 3, 0, 45, true }, { "look4", 4, 0, 45, true }, { "look5", 5, 0, 45, true },
        { "look6", 6, 0, 45, true }, { "look7", 7, 0, 45, false }, { "look8", 8, 0, 45, false },
        { "look9", 9, 0, 45, true }, { "look9_full", 9, 0, 100, true },
    };
    for (const Case& c : cases) {
        const QSize size = c.orientation ? QSize(28, 120) : QSize(180, 22);
        auto b = std::make_unique<XpProgressBar>();
        b->resizeNow(size);
        b->setColor(blue);
        // Brush style and picture are set for every look, so the rows of the table differ only in
        // what they list.
        b->setBrushStyle(5);
        b->setImage(pattern);
        b->setOrientation(c.orientation);
        b->setScrolling(c.look);
        b->setShowText(c.text);
        b->setValue(c.percent);
        // QAROS_SOURCE_DIR has to be a string literal, since it is joined to the path at compile
        // time.
        qaros::test::ExpectMatchesReference(b->surface().image(),
            QAROS_SOURCE_DIR "/tests/controls/references/xp_progress_bar_" + std::string(c.name) + ".png");
    }
}

}
