/*
 * Checks that Metrics reads zero until GetMetrics fills it from the running Qt application, so a
 * test calls GetMetrics before it asks for fonts or descriptions. The results are compared with
 * Qt's own menu and title fonts, and FontFromDescription is tried separately on a description
 * built by hand.
 */
#include "tarvel/metrics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(Metrics, HoldsZerosUntilRead)
{
    Metrics metrics;
    EXPECT_EQ(metrics.CaptionHeight(), 0);
    ASSERT_TRUE(metrics.GetMetrics());
    EXPECT_GT(metrics.ScrollWidth(), 0);
    EXPECT_GT(metrics.MenuHeight(), 0);
    EXPECT_EQ(metrics.Description(MenuFont)->faceName, QApplication::font("QMenu").family());
    EXPECT_EQ(metrics.Description(CaptionFont)->faceName,
        QFontDatabase::systemFont(QFontDatabase::TitleFont).family());
    // An index that names no font gives a null pointer, so callers have to check before they
    // dereference.
    EXPECT_EQ(metrics.Description(7), nullptr);
}

TEST(Metrics, BoldenedFontsGetOneStepHeavier)
{
    Metrics metrics;
    metrics.GetMetrics();
    const int weight = metrics.Description(MenuFont)->weight;
    const int boldened = metrics.BoldenedFontHandle(MenuFont).weight();
    // A weight of 400 becomes 700, and one already at 700 becomes 900. The plain font handle keeps
    // the described weight.
    EXPECT_EQ(boldened, weight < 700 ? 700 : 900);
    EXPECT_EQ(metrics.FontHandle(MenuFont).weight(), weight);
}

TEST(Metrics, FontSizesFromTheDescription)
{
    FontDescription description;
    description.faceName = "DejaVu Sans";
    description.weight = 700;
    description.italic = true;
    description.height = -16;
    // A negative height is scaled by the resolution: 16 * 72 / 96 gives 12 points. The positive 13
    // further down stays 13 points.
    const QFont characterHeight = FontFromDescription(description, 96);
    EXPECT_DOUBLE_EQ(characterHeight.pointSizeF(), 12.0);
    EXPECT_TRUE(characterHeight.bold());
    EXPECT_TRUE(characterHeight.italic());
    description.height = 13;
    description.weight = 400;
    const QFont cellHeight = FontFromDescription(description, 96);
    EXPECT_DOUBLE_EQ(cellHeight.pointSizeF(), 13.0);
    EXPECT_FALSE(cellHeight.bold());

    Metrics metrics;
    metrics.GetMetrics();
    QImage device(4, 4, QImage::Format_RGB32);
    // QImage takes its resolution in dots per metre, so 96 per inch becomes 3780 after rounding.
    device.setDotsPerMeterY(int(96 / 0.0254 + 0.5));
    EXPECT_EQ(metrics.Font(device, MenuFont).family(), metrics.Description(MenuFont)->faceName);
}

}
}
