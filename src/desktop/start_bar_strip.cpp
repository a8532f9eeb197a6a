/*
 * Paints a translucent white band in two layers, first the fill and then a one-pixel border over
 * its edge. paintEvent settles the corner radius once and passes it to both steps, whose arcs use
 * the same half-pixel geometry so that fill and border line up.
 */
#include "desktop/start_bar_strip.h"

#include <QPainter>
#include <QPainterPath>

namespace desktop {

namespace {

const QColor fillColour(255, 255, 255, 70);
const QColor borderColour(255, 255, 255, 140);
constexpr int cornerRadius = 12;

// The inside of the band: a rounded outline through the middle of its 1-pixel border.
QPainterPath fillOutline(const QRectF& r, qreal radius)
{
    // The arcs run through the middle of the border, half a pixel inside the edge. For radius 12
    // the side is 23, so the arc's own radius is 11.5 and its centre lies 12 from each edge, just
    // where the straight lines end. Radius 0 would give a side of -1, so paintEvent fills a plain
    // rectangle instead.
    const qreal side = 2 * radius - 1;
    QPainterPath path;
    path.moveTo(r.left() + radius, r.top() + 0.5);
    path.lineTo(r.right() - radius, r.top() + 0.5);
    path.arcTo(r.right() - 2 * radius + 0.5, r.top() + 0.5, side, side, 90, -90);
    path.lineTo(r.right() - 0.5, r.bottom() - radius);
    path.arcTo(r.right() - 2 * radius + 0.5, r.bottom() - 2 * radius + 0.5, side, side, 0, -90);
    path.lineTo(r.left() + radius, r.bottom() - 0.5);
    path.arcTo(r.left() + 0.5, r.bottom() - 2 * radius + 0.5, side, side, 270, -90);
    path.lineTo(r.left() + 0.5, r.top() + radius);
    path.arcTo(r.left() + 0.5, r.top() + 0.5, side, side, 180, -90);
    path.closeSubpath();
    return path;
}

// The border, side by side: its straight run, then the eighths of circle at either end,
// drawn bottom, right, left, top: the order fixes how two eighths blend where they overlap.
void drawRoundedBorder(QPainter& painter, const QRectF& r, qreal radius)
{
    const qreal side = 2 * radius - 1;
    QPen pen(borderColour, 1, Qt::SolidLine, Qt::SquareCap);
    struct Arc {
        QPointF corner;
        int start;
        int span;
    };
    struct Side {
        QRectF run;
        Arc arcs[2];
    };
    // Each side owns the nearer half of its two corners. At the bottom right, the bottom side
    // draws from -90 to -45 degrees and the right side from 315 to 360, which together make the
    // quarter circle.
    const Side sides[] = {
        { { r.left() + radius, r.bottom() - 1, r.width() - 2 * radius, 1 },
            { { { r.left() + 0.5, r.bottom() - 2 * radius + 0.5 }, -90, -45 },
                { { r.right() - 2 * radius + 0.5, r.bottom() - 2 * radius + 0.5 }, -90, 45 } } },
        { { r.right() - 1, r.top() + radius, 1, r.height() - 2 * radius },
            { { { r.right() - 2 * radius + 0.5, r.top() + 0.5 }, 45, -45 },
                { { r.right() - 2 * radius + 0.5, r.bottom() - 2 * radius + 0.5 }, 315, 45 } } },
        { { r.left(), r.top() + radius, 1, r.height() - 2 * radius },
            { { { r.left() + 0.5, r.top() + 0.5 }, 135, 45 },
                { { r.left() + 0.5, r.bottom() - 2 * radius + 0.5 }, 180, 45 } } },
        { { r.left() + radius, r.top(), r.width() - 2 * radius, 1 },
            { { { r.left() + 0.5, r.top() + 0.5 }, 135, -45 },
                { { r.right() - 2 * radius + 0.5, r.top() + 0.5 }, 45, 45 } } },
    };
    for (const Side& s : sides) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(borderColour);
        painter.drawRect(s.run);
        // Without corners the four straight runs already span the full width and height.
        if (radius == 0)
            continue;
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (const Arc& arc : s.arcs)
            painter.drawArc(QRectF(arc.corner, QSizeF(side, side)), arc.start * 16, arc.span * 16);
    }
}

}

StartBarStrip::StartBarStrip(QWidget* parent)
    : QWidget(parent)
{
}

void StartBarStrip::paintEvent(QPaintEvent*)
{
    // QRectF::right() is left plus width, while QRect::right() is one less. The outline and border
    // calculations rely on the former: a 40-pixel band ends at 40, not 39.
    const QRectF r(rect());
    // Corners too big for the band are dropped, leaving a plain rectangle.
    const int radius = 2 * cornerRadius > width() || 2 * cornerRadius > height() ? 0 : cornerRadius;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (radius == 0)
        painter.fillRect(r, fillColour);
    else
        painter.fillPath(fillOutline(r, radius), fillColour);
    drawRoundedBorder(painter, r, radius);
}

}
