#pragma once

// The drawing surface of a picture box, the sheet and a window: a persistent
// image (what AutoRedraw keeps: the background picture plus what was drawn)
// kept apart from the background picture, with the drawing settings and
// methods of the forms run-time.
//
//   surface.setProperty("ScaleMode", 3, error);
//   surface.line(10, 10, 50, 40, surface.foreColor());     // in the scale's units
//   surface.circle(60, 60, 20, 0x0000FF, {}, {}, 0.5);
//
// Coordinates are in the surface's scale: twips, points, pixels, characters
// (120 x 240 twips), inches, millimetres, centimetres or the user scale set by
// ScaleLeft, ScaleTop, ScaleWidth and ScaleHeight (scale mode 0). Every shape
// is drawn in the draw mode, one of the 16 raster operations. A setting given
// a value outside its range keeps its value and reports "Invalid property value".

#include "base/memory_budget.h"
#include "forms/value.h"
#include "gfx/color.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class PictureSurface {
public:
    PictureSurface();

    // The size in pixels; what lies inside the new size is kept, new area gets the back colour.
    void resize(int width, int height);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // The persistent image (the forms run-time's Image). Taken to write to, it counts as changed.
    const QImage& image() const { return m_image; }
    QImage& image() { return canvas(); }

    // Told at the first change after the image was last shown: its owner asks for a repaint
    // there, so what is drawn shows when the event loop next runs.
    void setChangeListener(std::function<void()> listener) { m_changeListener = std::move(listener); }
    // The owner paints the image: the next change tells the listener again.
    void markShown() { m_changeTold = false; }
    // The background picture (Picture); setting it clears the surface to it. Handed the image
    // itself (Picture = Image), the picture shares the image's bytes, which already show it.
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    // The image, to write to, when it is made the picture next: a picture that shares its bytes
    // lets go of them, so that they are written in place rather than copied.
    QImage& imageBecomingPicture();
    // Makes room in the pictures' budget for the surface holding bytes in all; throws
    // std::bad_alloc, the surface unchanged, past it. The images count in it as they change.
    void reserve(std::size_t bytes) { m_share.resize(bytes); }
    // The image becomes the background picture, as Picture = Image does.
    void keepImageAsPicture() { m_picture = m_image; }

    gfx::Rgb backColor() const { return m_backColor; }
    // Clears to the new colour and the picture.
    void setBackColor(gfx::Rgb color);
    // Clears the drawing: back colour, then the picture; CurrentX and CurrentY go to the scale's origin.
    // An image that shares an opaque picture's bytes is left as it is: it shows the picture.
    void cls();

    bool autoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on) { m_autoRedraw = on; }

    // Scale.
    int scaleMode() const { return m_scaleMode; }
    double scaleLeft() const { return m_scaleLeft; }
    double scaleTop() const { return m_scaleTop; }
    double scaleWidth() const;
    double scaleHeight() const;
    // Scale (x1, y1)-(x2, y2): the user scale with (x1, y1) at the top-left corner.
    void setScale(double x1, double y1, double x2, double y2);
    // Scale without arguments: twips again.
    void resetScale();
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;
    // Lengths (no origin).
    double toPixelsWide(double units) const;
    double toPixelsHigh(double units) const;

    // Drawing settings.
    gfx::Rgb foreColor() const { return m_foreColor; }
    void setForeColor(gfx::Rgb color) { m_foreColor = color; }
    gfx::Rgb fillColor() const { return m_fillColor; }
    int fillStyle() const { return m_fillStyle; }
    int drawWidth() const { return m_drawWidth; }
    int drawStyle() const { return m_drawStyle; }
    int drawMode() const { return m_drawMode; }
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrent(double x, double y) { m_currentX = x; m_currentY = y; }
    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }

    // Methods, in the scale's units; each leaves CurrentX and CurrentY where the forms run-time does.
    // Line: the end point is not painted.
    void line(double x1, double y1, double x2, double y2, gfx::Rgb color);
    // Line ... B / BF: every border pixel painted; filled with color (BF) or with the fill settings.
    void box(double x1, double y1, double x2, double y2, gfx::Rgb color, bool filled);
    void pset(double x, double y, gfx::Rgb color);
    // The colour at (x, y); none outside the surface.
    std::optional<gfx::Rgb> point(double x, double y) const;
    // Circle, ellipse (aspect = height / width), arc or pie (a negative angle draws its radius).
    // Angles in radians, none for a whole figure.
    void circle(double x, double y, double radius, gfx::Rgb color, std::optional<double> start, std::optional<double> end,
        double aspect = 1.0);
    // PaintPicture: picture stretched into (x, y, width, height) from the part (sx, sy, sw, sh)
    // of it; sizes absent take the picture's. Destination in the scale's units, source in pixels.
    void paintPicture(const QImage& picture, double x, double y, std::optional<double> width, std::optional<double> height,
        double sx, double sy, std::optional<double> sw, std::optional<double> sh, std::uint32_t rasterOp);
    // Print: the text at CurrentX, CurrentY in the fore colour; each line break starts a new line
    // at ScaleLeft; with newline the print ends on a new line, else CurrentX follows the text.
    void print(base::TextView text, bool newline);
    double textWidth(base::TextView text) const;
    double textHeight(base::TextView text) const;

    // Device-context drawing, in pixels whatever the scale, with the pen of ForeColor,
    // DrawWidth and DrawStyle, the brush of FillColor and FillStyle, and the draw mode.
    // Rectangles leave out their right column and bottom row, lines their end point.
    // SetPixelV: the colour itself, whatever the draw mode.
    void gdiSetPixel(int x, int y, gfx::Rgb color);
    QPoint gdiPosition() const { return m_gdiPosition; }
    // The position before the move.
    QPoint gdiMoveTo(int x, int y);
    void gdiLineTo(int x, int y);
    void gdiRectangle(int left, int top, int right, int bottom);
    void gdiEllipse(int left, int top, int right, int bottom);
    void gdiRoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    // Arc counter-clockwise from the radial through (xs, ys) to the one through (xe, ye); with
    // fromPosition (ArcTo) a line from the position to the arc's start first, and the position
    // then at the arc's end.
    void gdiArc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye, bool fromPosition);
    // ExtFloodFill with FLOODFILLSURFACE: the area 4-connected to (x, y) in the seed colour
    // painted with the brush.
    void gdiFloodFill(int x, int y, gfx::Rgb seed);
    // FillRgn of a polygon region (winding fill) with a solid brush of color.
    void gdiFillPolygon(const std::vector<QPoint>& points, gfx::Rgb color);

    // The settings and methods by name, as a control forwards them. A refused value leaves
    // error set; unknown names give false.
    bool getProperty(std::string_view name, Value& out) const;
    bool setProperty(std::string_view name, const Value& value, base::Text& error);
    // Cls, Line, PSet, Point, Circle, Scale, Print, TextWidth, TextHeight. Line takes
    // x1, y1, x2, y2, colour, and "B" or "BF"; Print takes the text and a flag to stay on the line.
    bool call(std::string_view method, const std::vector<Value>& args, Value& result, base::Text& error);

private:
    // The image, to write to: tells the listener of the change.
    QImage& canvas();
    // Draws with QPainter into a transparent ink layer over bounds (pixels), then combines it
    // by the draw mode.
    void drawInk(const QRect& bounds, const std::function<void(QPainter&)>& paint);
    // The pen of DrawWidth, DrawStyle and a colour (none for DrawStyle 5).
    std::optional<QPen> pen(gfx::Rgb color) const;
    QBrush fillBrush() const;
    // A one-pixel line in DrawStyle, start painted and end not, each pixel once.
    void plotLine(int x1, int y1, int x2, int y2, gfx::Rgb color);
    void plot(int x, int y, gfx::Rgb color);
    bool thinPen() const { return m_drawWidth == 1 || m_drawStyle == 5; }
    double unitsPerPixel(bool horizontal) const;
    std::optional<QPen> gdiPen() const;
    // A closed figure: outline with the pen, inside with the brush, in the draw mode.
    void gdiFigure(const QRect& bounds, const std::function<void(QPainter&)>& draw, bool withBrush);

    // The images' bytes, counted in the budget.
    void countImages();

    QImage m_image;
    QImage m_picture;
    base::BudgetShare m_share { base::MemoryFamily::Pictures };
    gfx::Rgb m_backColor = 0xFFFFFF;
    bool m_autoRedraw = false;
    int m_scaleMode = 1;
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    double m_userWidth = 1;
    double m_userHeight = 1;
    gfx::Rgb m_foreColor = 0;
    gfx::Rgb m_fillColor = 0;
    int m_fillStyle = 1;
    int m_drawWidth = 1;
    int m_drawStyle = 0;
    int m_drawMode = 13;
    double m_currentX = 0;
    double m_currentY = 0;
    QFont m_font;
    QPoint m_gdiPosition;
    std::function<void()> m_changeListener;
    bool m_changeTold = false;
};

}
