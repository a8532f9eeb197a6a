#pragma once

// What the drawing statements keep between statements for the run: the points of the last
// quarter ellipse, the polygon list, the colour gradient table, the frames' logical grids and
// the wrapped lines of the text statement, the GDI+ point list and brush settings. It lives with the run window, so every run starts
// without any of it.

#include "base/text_encoding.h"
#include "gfx/gradient_table.h"
#include "gfx/quarter_ellipse.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runwindow {

class StatementHost;

struct PolygonPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The point list of the GDI+ statements: capacity points, the first count of them in use.
struct GdiPoints {
    std::vector<PolygonPoint> points;
    int count = 0;
    int capacity() const { return static_cast<int>(points.size()); }
};

// The line-gradient points and the alpha of every GDI+ colour.
struct GdipBrushSettings {
    PolygonPoint gradientStart { 0, 10 };
    PolygonPoint gradientEnd { 200, 10 };
    int alpha = 255;
};

// One frame's grid: columns, rows, cell width, cell height, x offset, y offset (all 0 for none).
using FrameGrid = std::array<double, 6>;

struct DrawingState {
    gfx::QuarterPoints quarterPoints;
    // Absent until the polygon statement first makes it; polygon n is polygons[n - 1].
    std::optional<std::vector<std::vector<PolygonPoint>>> polygons;
    // Absent until first used.
    std::unique_ptr<gfx::GradientTable> gradientTable;
    std::array<FrameGrid, 25> grids {};
    std::vector<base::Text> writtenLines;
    GdiPoints gdiPoints;
    GdipBrushSettings brush;

    // The table, made all zero on first use.
    gfx::GradientTable& gradients();
};

DrawingState& drawingState(StatementHost& host);

}
