/*
 * Fixes the number rules that drawing relies on: halves round to the even neighbour, out-of-range
 * numbers stop at the integer limits, and colours keep red in the low byte. A colour value with
 * 0x80 in its top byte names a system colour by index instead.
 */
#include "gfx/color.h"
#include "gfx/rounding.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = { { 2.5, 2 }, { 3.5, 4 }, { -2.5, -2 }, { 0.5, 0 }, { 1.5, 2 }, { 2.6, 3 }, { -0.4, 0 } };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(gfx::roundToInt(v), expected) << v;
}

TEST(Rounding, NumbersPastTheIntegerRangeGiveItsEnds)
{
    // 9223372036854775808.0 is 2 to the 63rd, one more than the largest std::int64_t, and
    // converting it directly would be undefined, so the limit has to be applied before the cast.
    // NaN gives 0, and -9.2e18 is still in range and passes unchanged.
    constexpr auto top = std::numeric_limits<std::int64_t>::max(), bottom = std::numeric_limits<std::int64_t>::min();
    const std::pair<double, std::int64_t> cases[] = { { std::nan(""), 0 }, { 1e300, top }, { -1e300, bottom },
        { INFINITY, top }, { -INFINITY, bottom }, { 9223372036854775808.0, top }, { -9223372036854775808.0, bottom },
        { -9.2e18, -9200000000000000000 } };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(gfx::roundHalfEven(v), expected) << v;
}

TEST(Color, BytesKeepRedLow)
{
    EXPECT_EQ(gfx::rgb(0x11, 0x22, 0x33), 0x332211u);
    const QColor q = gfx::toQColor(0x332211);
    EXPECT_EQ(q.red(), 0x11);
    EXPECT_EQ(q.blue(), 0x33);
    EXPECT_EQ(gfx::fromQColor(QColor(1, 2, 3)), 0x030201u);
}

TEST(Color, SystemColoursFollowThePalette)
{
    // Expected values come from the running palette, so the test holds under whatever desktop
    // theme is set.
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(gfx::resolveColor(0x8000000F), gfx::fromQColor(palette.color(QPalette::Button)));
    EXPECT_EQ(gfx::resolveColor(0x8000000D), gfx::fromQColor(palette.color(QPalette::Highlight)));
    EXPECT_EQ(gfx::systemColor(gfx::ButtonText), gfx::fromQColor(palette.color(QPalette::ButtonText)));
    // Indices without a palette role keep a fixed value.
    EXPECT_EQ(gfx::systemColor(gfx::ActiveBorder), 0xB4B4B4u);
    EXPECT_EQ(gfx::resolveColor(0x00EDEDED), 0xEDEDEDu);
}

TEST(Color, TranslationRefusesUnknownValues)
{
    // The 7 is a marker: a refused value must leave out untouched.
    gfx::Rgb out = 7;
    EXPECT_FALSE(gfx::translateColor(0x80000050, out));
    EXPECT_FALSE(gfx::translateColor(0x01000000, out));
    EXPECT_EQ(out, 7u);
    ASSERT_TRUE(gfx::translateColor(0x80000005, out));
    EXPECT_EQ(out, gfx::systemColor(gfx::Window));
    ASSERT_TRUE(gfx::translateColor(0x123456, out));
    EXPECT_EQ(out, 0x123456u);
}

}
