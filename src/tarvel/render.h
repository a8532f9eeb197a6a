#pragma once

#include <QImage>
#include <QVariant>

#include <cstdint>

class QPainter;

namespace tarvel {

// How a block transfer combines the source with what the target holds.
enum RasterOp : std::uint32_t {
    SRCCOPY = 0xCC0020,
    SRCPAINT = 0xEE0086,
    SRCAND = 0x8800C6,
    SRCINVERT = 0x660046,
    SRCERASE = 0x440328,
    NOTSRCCOPY = 0x330008,
    PATCOPY = 0xF00021,
};

// Copies rectangles of pictures onto a painter: plainly, stretched (nearest pixel), with one
// colour keyed out, alpha-blended and tiled, and fills two-colour gradients.
class Render {
public:
    void Blit(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src, int lSrcX,
        int lSrcY, RasterOp eFlags = SRCCOPY) const;
    void Stretch(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src, int lSrcX,
        int lSrcY, int lSrcWidth, int lSrcHeight, RasterOp eFlags = SRCCOPY) const;
    // Leaves out every source pixel of colour lTrsColor (0x00BBGGRR); with bRemapTrans the key
    // is the source pixel at (lSrcX, lSrcY) instead.
    void Transparent(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
        int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight, std::int32_t lTrsColor, bool bRemapTrans) const;
    // The same keyed copy built from masks and raster operations; true when the copy was made.
    bool TransMask(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src, int lSrcX,
        int lSrcY, int lSrcWidth, int lSrcHeight, std::int32_t lTrsColor) const;
    // Draws nothing and answers an empty value.
    QVariant Shadow(QPainter&, const QImage&, int) const { return {}; }
    // Blends the source at one constant opacity, ignoring its alpha; 0 means 200.
    void AlphaBlit(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
        int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight, std::uint8_t lTrsIdx) const;
    // Blends with the source's own alpha times a constant opacity; 0 or above 255 means 200.
    void AlphaPixel(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
        int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight, std::int32_t lTrsIdx) const;
    // Fills the rectangle with copies of the source's top left lSrcWidth x lSrcHeight, shifted
    // so that the pattern stays put when the rectangle moves by (lOffsetX, lOffsetY).
    void Tile(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
        int lSrcWidth, int lSrcHeight, int lOffsetX, int lOffsetY) const;
    // lRight and lBottom are the width and height; eDirection 0 horizontal, 1 vertical. Without
    // bJuxtapose the gradient runs from lStartColor (left or top) to lEndColor; with it, reversed.
    void Gradient(QPainter& dst, int lLeft, int lRight, int lTop, int lBottom, std::int32_t lStartColor,
        std::int32_t lEndColor, int eDirection, bool bJuxtapose) const;
    // Lightens a colour towards white: each channel becomes Base + c * (255 - Base) / 255.
    static std::int32_t XPShift(std::int32_t lColor, int Base);
};

}
