#pragma once

// What the drawing stage asks of a picture: its size, its drawing settings and
// the shapes it paints. Points are picture pixels, colours RGB with red in the low byte.

#include "base/text_encoding.h"
#include "render3d/maths.h"

#include <array>
#include <cstdint>

namespace render3d {

// A corner of a gradient triangle: channels 0..65280, the component in the high byte.
struct GradientVertex {
    std::int32_t x = 0, y = 0;
    std::uint16_t red = 0, green = 0, blue = 0;
};

class FacePainter {
public:
    virtual ~FacePainter() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // 13 copy pen, 15 merge pen, 6 invert.
    virtual void setDrawMode(int mode) = 0;
    // 0 solid, 5 no outline.
    virtual void setDrawStyle(int style) = 0;
    // 0 solid, 1 transparent.
    virtual void setFillStyle(int style) = 0;
    virtual void setForeColor(std::int32_t colour) = 0;

    // A triangle outlined and filled as the settings say, the fill colour set to `fill` first.
    virtual void polygon(const std::array<ScreenPoint, 3>& corners, std::int32_t fill) = 0;
    virtual void gradientTriangle(const std::array<GradientVertex, 3>& corners) = 0;
    virtual void pixel(ScreenPoint at, std::int32_t colour) = 0;
    // The text with its top-left corner at `at`, in the fore colour and the picture's font.
    virtual void text(ScreenPoint at, base::TextView text) = 0;
    virtual void line(ScreenPoint from, ScreenPoint to) = 0;
    virtual void bezier(const std::array<ScreenPoint, 4>& points) = 0;
};

}
