/*
 * Checks placeDesktopIcons, which arranges icons in one to four columns between a fixed top of
 * 2480 twips and the start bar, with rows 800 twips apart. The first test takes the choice of
 * column count and its strict comparison through their edge cases; the second checks the left and
 * width of the columns on a desktop 19200 twips wide.
 */
#include "desktop/desktop_icons.h"

#include <gtest/gtest.h>

namespace {

using desktop::DesktopIconPlace;
using desktop::placeDesktopIcons;

TEST(DesktopIcons, ColumnsAreTheFirstCountThatFitsAboveTheStartBar)
{
    struct Case {
        int count;
        int startBarTop;
        int columns; // 0: nothing shown
    } cases[] = {
        { 1, 3281, 1 },  // 2480 + 800 < 3281
        { 1, 3280, 2 },  // the comparison is strict; two columns test 2480 + 0
        { 9, 9910, 1 },  // 9680 fits
        { 10, 9910, 2 }, // 10480 does not
        { 12, 9000, 2 },
        { 5, 4081, 2 },  // three rows tested at 4080, the third row's top
        { 9, 4000, 0 },  // 9680, 5680, 4880 and 4080 do not fit
        { 0, 9910, 0 },
    };
    for (const auto& c : cases) {
        const auto places = placeDesktopIcons(c.count, c.startBarTop, 19200);
        if (c.columns == 0) {
            EXPECT_TRUE(places.empty()) << c.count << " " << c.startBarTop;
            continue;
        }
        // Stops the test on a wrong size, since the loop below indexes places up to count - 1.
        ASSERT_EQ(static_cast<int>(places.size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            // Icons fill row by row: with two columns, icon 9 is in row 9 / 2 = 4, at 2480 + 3200
            // = 5680.
            EXPECT_EQ(places[i].top, 2480 + 800 * (i / c.columns)) << c.count << " icon " << i;
            EXPECT_EQ(places[i].left, places[i % c.columns].left) << c.count << " icon " << i;
        }
        if (c.count > 1) {
            EXPECT_EQ(places[1].left != places[0].left, c.columns > 1) << c.count;
        }
    }
}

TEST(DesktopIcons, ColumnLeftsAndWidths)
{
    const auto two = placeDesktopIcons(10, 9910, 19200);
    EXPECT_EQ(two[0], (DesktopIconPlace { 1440, 2480, 5000 }));
    EXPECT_EQ(two[1], (DesktopIconPlace { 12760, 2480, 5000 }));
    EXPECT_EQ(two[9], (DesktopIconPlace { 12760, 5680, 5000 }));

    // Two columns would test 2480 + 800 * (18 / 2) = 9680, which is not below 8000; three test
    // 7280 and fit.
    const auto three = placeDesktopIcons(18, 8000, 19200);
    ASSERT_EQ(three.size(), 18u);
    EXPECT_EQ(three[1].left, 19200 / 2 - 2500);
    EXPECT_EQ(three[2].left, 12760);

    // Four columns: w4 = (19200 - 3480) div 4 = 3930.
    const auto four = placeDesktopIcons(20, 6500, 19200);
    ASSERT_EQ(four.size(), 20u);
    EXPECT_EQ(four[0], (DesktopIconPlace { 1440, 2480, 3930 }));
    EXPECT_EQ(four[1].left, 9600 - 3930 - 100);
    EXPECT_EQ(four[2].left, 9600 + 100);
    EXPECT_EQ(four[3].left, 19200 - 3930 - 1440);
    EXPECT_EQ(four[19].top, 2480 + 800 * 4);
}

}
