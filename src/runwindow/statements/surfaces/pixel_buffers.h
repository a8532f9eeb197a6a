#pragma once

// The two pixel buffers of IMAGEDX: buffer 1 with its copy, and buffer 2,
// each captured from a picture target's persistent image and bound to it for
// write-backs. They live as long as the run window.

#include "gfx/pixel_array.h"

#include <QPointer>

namespace forms {
class PictureBox;
}

namespace runwindow {

class StatementHost;

struct PixelBuffer {
    gfx::PixelArray pixels;
    gfx::PixelArray copy; // buffer 1 only
    bool held = false;
    QPointer<forms::PictureBox> bitmap;

    int width() const { return held ? pixels.width : 0; }
    int height() const { return held ? pixels.height : 0; }
    void capture(forms::PictureBox* target, bool withCopy);
    void release();
    // Array into the bound picture, or the picture read again into the array.
    void writeBack(const gfx::PixelArray& array) const;
    void reload(gfx::PixelArray& array) const;
};

struct PixelBuffers {
    PixelBuffer first;
    PixelBuffer second;

    PixelBuffer& byNumber(int n) { return n == 0 ? first : second; }
    // Selector 0 buffer 1's pixels, 1 its copy, 2 buffer 2; with the buffer holding them.
    PixelBuffer& bySelector(int s) { return s == 2 ? second : first; }
    gfx::PixelArray& array(int s) { return s == 0 ? first.pixels : s == 1 ? first.copy : second.pixels; }
};

// The window's buffers, made on first use.
PixelBuffers& pixelBuffers(StatementHost& host);

}
