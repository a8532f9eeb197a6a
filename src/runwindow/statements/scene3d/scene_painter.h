#pragma once

// The drawing stage of the 3D scene on a picture frame: the frame's drawing settings
// (DrawMode, DrawStyle, FillStyle, ForeColor, FillColor) are set as the mode asks and kept
// after the render; faces go onto the frame's persistent image with QPainter, merged or
// inverted by raster operation, and the smooth mode's triangles with our own gradient fill.

#include "render3d/face_painter.h"

#include <QPainter>

#include <array>
#include <optional>

namespace forms {
class PictureSurface;
}

namespace runwindow {

class ScenePainter : public render3d::FacePainter {
public:
    explicit ScenePainter(forms::PictureSurface& surface);
    ~ScenePainter() override;
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    int width() const override;
    int height() const override;
    void setDrawMode(int mode) override;
    void setDrawStyle(int style) override;
    void setFillStyle(int style) override;
    void setForeColor(std::int32_t colour) override;
    void polygon(const std::array<render3d::ScreenPoint, 3>& corners, std::int32_t fill) override;
    void gradientTriangle(const std::array<render3d::GradientVertex, 3>& corners) override;
    void pixel(render3d::ScreenPoint at, std::int32_t colour) override;
    void text(render3d::ScreenPoint at, base::TextView text) override;
    void line(render3d::ScreenPoint from, render3d::ScreenPoint to) override;
    void bezier(const std::array<render3d::ScreenPoint, 4>& points) override;

private:
    void setSetting(const char* name, double value);
    // The painter on the image with the current settings' raster operation and outline pen.
    QPainter& painter();
    // Brings the painter to the settings when one of them may have changed since.
    QPainter& painterForSettings();
    void endPainting();
    QPen outlinePen() const;

    forms::PictureSurface& m_surface;
    std::optional<QPainter> m_painter;
    int m_paintMode = -1;
    // The outline the painter holds: draw style, width and colour it was made from.
    std::optional<std::array<std::uint32_t, 3>> m_penOf;
    // The last face's fill colour, which the frame's FillColor takes when the painting ends.
    std::optional<std::int32_t> m_fill;
    // The painter matches the settings, none of which has been set since; faces are then
    // filled when the fill style is solid. Every face of a render but the first finds it so.
    bool m_settled = false;
    bool m_solidFill = false;
};

}
