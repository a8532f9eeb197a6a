#pragma once

// Pictures drawn onto an image: centred, stretched, faded and turned, or
// repeated as a texture. A null picture (a file that could not be read) draws nothing.

#include <QImage>

namespace gfx {

// Centred on (x, y), width x height (0 keeps the picture's own side), alpha
// multiplied by opacity (0..1), turned clockwise by angle degrees about its centre.
void drawPicture(QImage& target, const QImage& picture, int x, int y, int width, int height, double opacity,
    double angle);

// Wrap modes: 0 tile, 1 tile flipped across x, 2 flipped across y, 3 both, 4 clamp (drawn once).
void tilePicture(QImage& target, const QImage& picture, int x, int y, int width, int height, int wrapMode);

}
