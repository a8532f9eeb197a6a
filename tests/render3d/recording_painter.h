/*
 * Stands in for a real painter and draws nothing: what it is told is kept in public fields that a
 * test reads afterwards. The mode, style and colour setters overwrite, so just the latest value
 * survives, while drawing calls append. Triangles are kept as geometry, and the remaining calls as
 * short strings.
 */
#pragma once

// A picture that records what the drawing stage asks of it.

#include "render3d/face_painter.h"

#include <string>
#include <vector>

namespace render3d::test {

class RecordingPainter : public FacePainter {
public:
    RecordingPainter(int width, int height)
        : m_width(width)
        , m_height(height)
    {
    }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void setDrawMode(int mode) override { drawMode = mode; }
    void setDrawStyle(int style) override { drawStyle = style; }
    void setFillStyle(int style) override { fillStyle = style; }
    void setForeColor(std::int32_t colour) override { foreColor = colour; }
    void polygon(const std::array<ScreenPoint, 3>& corners, std::int32_t fill) override
    {
        // Both lists grow together, so fills[i] is the fill of polygons[i].
        polygons.push_back(corners);
        fills.push_back(fill);
    }
    void gradientTriangle(const std::array<GradientVertex, 3>& corners) override { gradients.push_back(corners); }
    void pixel(ScreenPoint at, std::int32_t colour) override { marks.push_back("pixel " + where(at) + " " + std::to_string(colour)); }
    void text(ScreenPoint at, base::TextView text) override { marks.push_back("text " + where(at) + " " + std::string(text.bytes())); }
    void line(ScreenPoint from, ScreenPoint to) override { marks.push_back("line " + where(from) + " " + where(to)); }
    // Only the start point is recorded; the other three do not show in the mark.
    void bezier(const std::array<ScreenPoint, 4>& points) override { marks.push_back("bezier " + where(points[0])); }

    // The -1 values show a test that a style was not set yet; drawMode starts at 0 instead.
    int drawMode = 0, drawStyle = -1, fillStyle = -1;
    std::int32_t foreColor = -1;
    std::vector<std::array<ScreenPoint, 3>> polygons;
    std::vector<std::int32_t> fills;
    std::vector<std::array<GradientVertex, 3>> gradients;
    // One list for pixels, texts, lines and curves keeps their order among themselves, but not
    // their order against polygons or gradients.
    std::vector<std::string> marks;

private:
    static std::string where(ScreenPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    int m_width, m_height;
};

}
