#pragma once

#include <cstdint>

class QPainter;

namespace tarvel {

// Paints with a checkerboard of single pixels in two colours: the painter's pen colour (the
// "text" colour) and its background colour, which the calls may set first.
class Brush {
public:
    // (Re)makes the pattern brush; nothing is painted before.
    void Create() { created_ = true; }
    void Destroy() { created_ = false; }

    // Fills the rectangle with the pattern. A colour of -1 leaves the painter's colour as it is;
    // the colours set are restored afterwards.
    void DrawLine(QPainter& painter, int xPixels, int yPixels, int widthPixels, int heightPixels,
        std::int32_t oBackColor, std::int32_t oForeColor) const;
    // Filled: the rectangle, and the colours set stay set in the painter. Not filled: a frame of
    // lineSizePixels whose right and bottom edges lie just outside the width and height, the
    // bottom right corner square left out; the colours are restored afterwards.
    void Rectangle(QPainter& painter, int xPixels, int yPixels, int widthRectPixels, int heightRectPixels,
        int lineSizePixels, bool bFill, std::int32_t oBackColor, std::int32_t oForeColor) const;
    // Lines the pattern up with the point (xPixels, yPixels).
    static void SetBrushOrigin(QPainter& painter, int xPixels, int yPixels);

private:
    void Fill(QPainter& painter, int x, int y, int width, int height) const;

    bool created_ = false;
};

}
