/*
 * Checks how resolveTarget turns the picture number of a statement into a kind of surface and an
 * index within that kind. The table passed in decides what a number means, so the same number can
 * name different surfaces.
 */
#include "runwindow/statements/surfaces/picture_targets.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;

TEST(PictureTargets, EachStatementsNumberingResolves)
{
    using K = SurfaceKind;
    struct Case {
        TargetTable table;
        long long n;
        ResolvedTarget expected;
    };
    // Frames take 0 to 24 in the standard table, then come the sheet at 25 and the window at 26.
    // Memory DCs count from the first number after the fixed surfaces: with withMemoryDcs that is
    // 27, so 40000 gives 40000 - 27 = 39973, while with memoryDcsAfterSheet it is 26, so 30 gives
    // 4. A number outside the table gives None with index 0.
    const Case cases[] = {
        { targets::standard, 0, { K::Frame, 0 } },
        { targets::standard, 24, { K::Frame, 24 } },
        { targets::standard, 25, { K::Sheet, 0 } },
        { targets::standard, 26, { K::Window, 0 } },
        { targets::standard, 27, { K::None, 0 } },
        { targets::standard, -1, { K::None, 0 } },
        { targets::framesOnly, 25, { K::None, 0 } },
        { targets::framesAndSheet, 25, { K::Sheet, 0 } },
        { targets::withMemoryDcs, 27, { K::MemoryDc, 0 } },
        { targets::withMemoryDcs, 40000, { K::MemoryDc, 39973 } },
        { targets::windowViewportSheet, 0, { K::Window, 0 } },
        { targets::windowViewportSheet, 1, { K::Viewport, 0 } },
        { targets::windowViewportSheet, 2, { K::Sheet, 0 } },
        { targets::withSpriteStage, 26, { K::SpriteStage, 0 } },
        { targets::withPixelBuffer, 25, { K::PixelBuffer, 0 } },
        { targets::withPixelBuffer, 26, { K::None, 0 } },
        { targets::memoryDcsAfterSheet, 26, { K::MemoryDc, 0 } },
        { targets::memoryDcsAfterSheet, 30, { K::MemoryDc, 4 } },
        { targets::memoryDcsAfterFrames, 25, { K::MemoryDc, 0 } },
        { targets::memoryDcsAfterFrames, 30, { K::MemoryDc, 5 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveTarget(c.table, c.n), c.expected) << c.n;
}

}
