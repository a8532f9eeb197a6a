#pragma once

// A drawing surface with the rules of the classic window graphics: lines paint
// their start point and not their end point, filled rectangles leave their
// right column and bottom row unpainted. It owns its QImage, so what is drawn
// stays until it is cleared (a persistent back buffer).

#include "gfx/color.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace gfx {

// Text layout flags, with the values of the classic DrawText call.
enum TextFlag : unsigned {
    TextLeft = 0x0,
    TextCenter = 0x1,
    TextRight = 0x2,
    TextVCenter = 0x4,
    TextBottom = 0x8,
    TextWordBreak = 0x10,
    TextSingleLine = 0x20,
    TextCalcRect = 0x400,
    TextNoPrefix = 0x800,
};

// Edge kinds of DrawEdge.
enum EdgeKind : unsigned {
    RaisedOuter = 0x1,
    SunkenOuter = 0x2,
    RaisedInner = 0x4,
    SunkenInner = 0x8,
    EdgeRaised = RaisedOuter | RaisedInner,
    EdgeSunken = SunkenOuter | SunkenInner,
};

// A rectangle given by its edges; right and bottom lie just outside it.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const Box&) const = default;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgb fill);

    static constexpr int maxSide = 32767;
    static constexpr long long maxArea = 1LL << 26;

    // Keeps what lies inside the new size; new area is filled. Sizes are held
    // within maxSide and maxArea.
    void resize(int width, int height, Rgb fill);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage& image() const { return m_image; }
    QImage& image() { return m_image; }

    void clear(Rgb color);
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb color);

    void line(int x1, int y1, int x2, int y2, Rgb color);
    void fillBox(const Box& box, Rgb color);
    // Outline of columns left..right and rows top..bottom, both inclusive.
    void frameInclusive(int left, int top, int right, int bottom, Rgb color);
    // RoundRect: outline in pen colour and width, filled when fill is true.
    void roundRect(const Box& box, int cornerWidth, int cornerHeight, Rgb pen, int penWidth, bool fill, Rgb fillColor);
    void drawEdge(const Box& box, unsigned edge);
    void drawImage(const QImage& image, const QRect& target);
    void drawImage(const QImage& image, int x, int y);

    // DrawText: returns the height of the text; with TextCalcRect nothing is
    // drawn and box gets the measured right and bottom edges.
    int drawText(const QString& text, Box& box, unsigned flags, const QFont& font, Rgb color);

private:
    QImage m_image;
};

// Measures text as DrawText with TextCalcRect does.
Box measureText(const QString& text, const Box& box, unsigned flags, const QFont& font);

}
