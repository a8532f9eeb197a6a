#include "forms/form.h"
#include "forms/shapes.h"
#include "gfx/raster_op.h"

#include <gtest/gtest.h>

namespace {

constexpr gfx::Rgb drawnRed = 0x0000FF;
constexpr gfx::Rgb drawnGreen = 0x00FF00;

// A red window, a green square under the left half of the shape, and the shape
// filled with pen in mode, no outline, at (20, 10) 40 x 20.
struct Scene {
    forms::Form form;
    forms::Shape* under;
    forms::Shape* shape;

    Scene(int mode, gfx::Rgb pen)
    {
        form.setScaleMode(forms::ScaleMode::Pixels);
        form.resize(100, 60);
        form.setBackColor(drawnRed);
        under = form.add<forms::Shape>("Under");
        under->setProperty("FillStyle", 0);
        under->setProperty("FillColor", static_cast<double>(drawnGreen));
        under->setProperty("BorderStyle", 0);
        under->setGeometry(0, 0, 40, 60);
        shape = form.add<forms::Shape>("Shape1");
        shape->setProperty("FillStyle", 0);
        shape->setProperty("FillColor", static_cast<double>(pen));
        shape->setProperty("BorderStyle", 0);
        shape->setProperty("DrawMode", mode);
        shape->setGeometry(20, 10, 40, 20);
        form.show();
    }

    gfx::Rgb at(int x, int y) const { return gfx::fromQRgb(form.client()->grab().toImage().pixel(x, y)); }
};

TEST(ShapeDrawMode, CombinesTheFigureWithWhatLiesBeneath)
{
    struct Case {
        int mode;
        gfx::Rgb pen;
    };
    for (const Case c : { Case { gfx::XorPen, 0xFFFFFF }, Case { gfx::Invert, 0xFFFFFF }, Case { gfx::MaskPen, 0x00FFFF },
             Case { gfx::MergePen, 0xFF0000 }, Case { gfx::NotCopyPen, 0x123456 }, Case { gfx::Nop, 0xFFFFFF },
             Case { gfx::CopyPen, 0x123456 }, Case { gfx::Blackness, 0xFFFFFF } }) {
        Scene scene(c.mode, c.pen);
        // Over the green square, over the red window, and outside the shape.
        EXPECT_EQ(scene.at(30, 20), gfx::rop2(c.mode, c.pen, drawnGreen) & 0xFFFFFF) << "mode " << c.mode;
        EXPECT_EQ(scene.at(50, 20), gfx::rop2(c.mode, c.pen, drawnRed) & 0xFFFFFF) << "mode " << c.mode;
        EXPECT_EQ(scene.at(50, 40), drawnRed) << "mode " << c.mode;
        EXPECT_EQ(scene.at(30, 40), drawnGreen) << "mode " << c.mode;
    }
}

TEST(ShapeDrawMode, LeavesUninkedPixelsAndRedrawsAfterChanges)
{
    Scene scene(gfx::XorPen, 0xFFFFFF);
    // An oval leaves the corners of its box as they were beneath.
    scene.shape->setProperty("Shape", 2);
    EXPECT_EQ(scene.at(20, 10), drawnGreen);
    EXPECT_EQ(scene.at(59, 29), drawnRed);
    EXPECT_EQ(scene.at(40, 20), 0xFFFFFFu ^ drawnRed);
    // Moving what lies beneath changes the result.
    scene.under->hide();
    EXPECT_EQ(scene.at(30, 20), 0xFFFFFFu ^ drawnRed);
    // Two raster shapes stacked: the upper one combines with the lower one's result.
    scene.under->show();
    scene.under->setProperty("DrawMode", gfx::Invert);
    EXPECT_EQ(scene.at(10, 20), 0xFFFFFFu ^ drawnRed);
    EXPECT_EQ(scene.at(30, 20), drawnRed);
}

}
