#include "runwindow/statements/drawing/frame_pieces.h"

#include <QPainter>

#include <cstdlib>

namespace runwindow {

namespace {

constexpr QRgb darkKey = qRgb(35, 35, 35);
constexpr QRgb pinkKey = qRgb(255, 15, 255);
constexpr QRgb magentaKey = qRgb(255, 0, 255);

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A side strip: the body colour, an inner line on the side facing the frame, transparent corners.
QImage side(int w, int h, QRgb body, QRgb inner, bool left, QRgb key)
{
    QImage image = filled(w, h, body);
    const int innerColumn = left ? w - 1 : 0;
    for (int y = 0; y < h; ++y)
        image.setPixel(innerColumn, y, inner);
    const int outer = left ? 0 : w - 1;
    image.setPixel(outer, 0, key);
    image.setPixel(outer, h - 1, key);
    return image;
}

QImage styleOnePiece(int number)
{
    const QRgb dark = qRgb(64, 64, 64);
    const QRgb light = qRgb(120, 120, 120);
    switch (number) {
    case 93: { // left: outer column, bottom row and a rounded upper corner transparent
        QImage image = side(5, 60, dark, light, true, darkKey);
        for (int y = 0; y < 60; ++y)
            image.setPixel(0, y, darkKey);
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, 59, darkKey);
        image.setPixel(1, 0, darkKey);
        image.setPixel(2, 0, darkKey);
        image.setPixel(1, 1, darkKey);
        return image;
    }
    case 91: { // right: top row, most of the bottom row and a rounded upper corner transparent
        QImage image = side(5, 60, dark, light, false, darkKey);
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, 0, darkKey);
        for (int x = 1; x < 5; ++x)
            image.setPixel(x, 59, darkKey);
        image.setPixel(4, 1, darkKey);
        image.setPixel(3, 1, darkKey);
        return image;
    }
    case 82: { // caption bar: dark at both ends, light in the middle, a dark top line
        QImage image(310, 25, QImage::Format_RGB32);
        for (int x = 0; x < 310; ++x) {
            const int grey = 70 + 110 - std::abs(2 * x - 309) * 110 / 309;
            for (int y = 0; y < 25; ++y)
                image.setPixel(x, y, y == 0 ? qRgb(40, 40, 40) : qRgb(grey, grey, grey));
        }
        return image;
    }
    case 84: { // bottom: dark grey, its last row transparent
        QImage image = filled(45, 5, dark);
        for (int x = 0; x < 45; ++x)
            image.setPixel(x, 4, darkKey);
        return image;
    }
    default: return {};
    }
}

QImage styleTwoPiece(int number)
{
    const QRgb dark = qRgb(32, 34, 44);
    switch (number) {
    case 92: return side(4, 150, dark, qRgb(70, 72, 90), true, pinkKey);
    case 90: return side(4, 132, dark, qRgb(70, 72, 90), false, pinkKey);
    case 81: { // caption bar: a light top line, three light stripes, a white last column
        QImage image = filled(300, 24, dark);
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, 0, qRgb(180, 184, 200));
        for (int stripe = 0; stripe < 3; ++stripe)
            for (int y = 1; y < 24; ++y)
                for (int t = 0; t < 4; ++t)
                    image.setPixel(205 + stripe * 11 + t + (23 - y) / 3, y, qRgb(150, 154, 170));
        for (int y = 0; y < 24; ++y)
            image.setPixel(299, y, qRgb(255, 255, 255));
        return image;
    }
    case 83: return filled(150, 4, dark);
    default: return {};
    }
}

QImage styleThreePiece(int number)
{
    const QRgb grey = qRgb(212, 212, 212);
    switch (number) {
    case 103: return side(8, 231, grey, qRgb(180, 180, 180), true, magentaKey);
    case 104: return side(8, 231, grey, qRgb(180, 180, 180), false, magentaKey);
    case 101: { // caption bar: light grey with darker top and bottom lines
        QImage image = filled(250, 28, grey);
        for (int x = 0; x < 250; ++x) {
            image.setPixel(x, 0, qRgb(160, 160, 160));
            image.setPixel(x, 27, qRgb(160, 160, 160));
        }
        return image;
    }
    case 102: return filled(192, 9, grey);
    default: return {};
    }
}

QImage styleFourPiece(int number)
{
    const QRgb blue = qRgb(40, 90, 200);
    switch (number) {
    case 112: return side(7, 50, blue, qRgb(90, 140, 230), true, magentaKey);
    case 113: return side(7, 50, blue, qRgb(90, 140, 230), false, magentaKey);
    case 110: { // caption bar: a blue tab ending in a diagonal, then light grey
        QImage image = filled(200, 23, qRgb(238, 238, 238));
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 135 - 22 + (23 - y); ++x)
                image.setPixel(x, y, blue);
        return image;
    }
    case 111: return filled(60, 7, blue);
    default: return {};
    }
}

}

FramePieces framePiecesOfStyle(int style)
{
    switch (style) {
    case 1: return { 93, 91, 82, 84, false };
    case 2: return { 92, 90, 81, 83, true };
    case 3: return { 103, 104, 101, 102, false };
    default: return { 112, 113, 110, 111, true };
    }
}

QImage framePiece(int number)
{
    switch (number) {
    case 82: case 84: case 91: case 93: return styleOnePiece(number);
    case 81: case 83: case 90: case 92: return styleTwoPiece(number);
    case 101: case 102: case 103: case 104: return styleThreePiece(number);
    case 110: case 111: case 112: case 113: return styleFourPiece(number);
    default: return {};
    }
}

}
