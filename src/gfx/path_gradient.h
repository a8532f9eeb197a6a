#pragma once

// A path-gradient fill: every point of the path's inside takes a colour between the centre
// colour at the centre point and the surround colour at the path's edge, along the ray from the
// centre through it. Inside the edge scaled by focus around the centre the colour is the centre
// colour. Colours carry alpha and are laid over the image.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

namespace gfx {

void fillPathGradient(QImage& image, const QPainterPath& path, QPointF centre, const QColor& centreColour,
    const QColor& surroundColour, double focus);

}
