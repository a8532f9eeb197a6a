#pragma once

// The drawing sequence the GDIPLUS options share: the target and its painter, the colours with
// the run's alpha, pens, line-gradient brushes and point runs.

#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/surfaces/picture_targets.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPointF>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace runwindow {

class StatementHost;
class StatementIo;

struct GdiPlusDrawing {
    StatementIo& io;
    StatementHost& host;
    DrawingState& state;
    DrawingTarget target;
    int offset = 0;

    // The target of number t (held to 0..26): a frame, the sheet (with its page offset) or the
    // sprite stage; no image when it does not exist.
    void choose(double t);
    // A script colour (red in the low byte; the top byte ignored) with the run's alpha.
    QColor colour(double c) const;
    // The line-gradient brush from c1 to c2 between the run's gradient points, repeated beyond them.
    QBrush gradient(double c1, double c2) const;
    // Solid in c1 when c2 is 0, else the gradient.
    QBrush penBrush(double c1, double c2) const;
    QPen pen(double c1, double c2, double width) const;
    // Points first.. of the list (n of them, both held to the count), moved; none when fewer
    // than two points are in use.
    std::optional<std::vector<QPointF>> pointRun(double dx, double dy, double first, double n) const;
    // Paints on the target with anti-aliasing, then shows it.
    void paint(const std::function<void(QPainter&)>& draw, bool antialias = true);

    void text();
    void pathGradient(char option, const std::vector<double>& v, double focus);
    void copy(char option);
};

}
