#include "runwindow/statements/drawing/gdiplus_statement.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/drawing/gdiplus_drawing.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/number_text.h"
#include "gfx/cardinal_curve.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace runwindow {

void GdiPlusDrawing::choose(double t)
{
    target = drawingTarget(host, targets::withSpriteStage, kiv::wholeInRange(t, 0, 26));
    offset = target.kind == SurfaceKind::Sheet ? host.pages().pageOffset : 0;
}

QColor GdiPlusDrawing::colour(double c) const
{
    const auto v = static_cast<std::uint32_t>(toInt32(c));
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>(v >> 8 & 0xFF), static_cast<int>(v >> 16 & 0xFF), state.brush.alpha);
}

QBrush GdiPlusDrawing::gradient(double c1, double c2) const
{
    QLinearGradient g(QPointF(state.brush.gradientStart.x, state.brush.gradientStart.y),
        QPointF(state.brush.gradientEnd.x, state.brush.gradientEnd.y));
    g.setColorAt(0, colour(c1));
    g.setColorAt(1, colour(c2));
    g.setSpread(QGradient::RepeatSpread);
    return QBrush(g);
}

QBrush GdiPlusDrawing::penBrush(double c1, double c2) const
{
    return toInt32(c2) == 0 ? QBrush(colour(c1)) : gradient(c1, c2);
}

QPen GdiPlusDrawing::pen(double c1, double c2, double width) const
{
    QPen p(penBrush(c1, c2), kiv::wholeInRange(width, 1, 300));
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

std::optional<std::vector<QPointF>> GdiPlusDrawing::pointRun(double dx, double dy, double first, double n) const
{
    const GdiPoints& list = state.gdiPoints;
    if (list.capacity() == 0 || list.count < 2)
        return std::nullopt;
    const int from = kiv::wholeInRange(first, 1, list.count);
    int length = kiv::wholeInRange(n, 1, list.count);
    if (from + length - 1 > list.count)
        length = list.count - from + 1;
    std::vector<QPointF> run;
    for (int i = from; i < from + length; ++i) {
        const PolygonPoint& p = list.points[static_cast<std::size_t>(i - 1)];
        run.emplace_back(static_cast<double>(p.x) + toInt32(dx), static_cast<double>(p.y) + toInt32(dy));
    }
    return run;
}

void GdiPlusDrawing::paint(const std::function<void(QPainter&)>& draw, bool antialias)
{
    if (!target.image || target.image->isNull())
        return;
    {
        QPainter painter(target.image);
        painter.setRenderHint(QPainter::Antialiasing, antialias);
        draw(painter);
    }
}

namespace {

// An anchor cap at end, pointing away from `from`: 0 none, 1 square, 2 round, 3 diamond, 4 arrow.
QPainterPath anchor(int cap, QPointF end, QPointF from, double width)
{
    QPainterPath path;
    const double size = std::max(3.0 * width, 6.0);
    const double length = std::hypot(end.x() - from.x(), end.y() - from.y());
    const QPointF along = length > 0 ? (end - from) / length : QPointF(1, 0);
    const QPointF across(-along.y(), along.x());
    switch (cap) {
    case 1: path.addPolygon(QPolygonF({ end + (along + across) * size / 2, end + (along - across) * size / 2,
                end - (along + across) * size / 2, end - (along - across) * size / 2 }));
        break;
    case 2: path.addEllipse(end, size / 2, size / 2); break;
    case 3: path.addPolygon(QPolygonF({ end + along * size / 2, end + across * size / 2, end - along * size / 2,
                end - across * size / 2 }));
        break;
    case 4: path.addPolygon(QPolygonF({ end, end - along * size + across * size / 2, end - along * size - across * size / 2 }));
        break;
    default: return path;
    }
    path.closeSubpath();
    return path;
}

struct GdiPlus : GdiPlusDrawing {
    std::vector<double> v;

    bool read(int count)
    {
        auto a = io.numbers(count, true);
        if (!a)
            return false;
        const bool firstGroup = v.empty();
        v.insert(v.end(), a->begin(), a->end());
        if (firstGroup)
            choose(v[0]);
        return true;
    }
    double x(std::size_t k) const { return v[k] + offset; }

    // Options that take t, c1, c2 and then their pen width at `widthAt`.
    void stroke(const std::function<void(QPainter&)>& draw, std::size_t widthAt)
    {
        const QPen p = pen(v[1], v[2], v[widthAt]);
        paint([&](QPainter& painter) {
            painter.setPen(p);
            painter.setBrush(Qt::NoBrush);
            draw(painter);
        });
    }

    void fill(const QPainterPath& path)
    {
        const QBrush b = gradient(v[1], v[2]);
        paint([&](QPainter& painter) { painter.fillPath(path, b); });
    }

    void line()
    {
        stroke([&](QPainter& p) { p.drawLine(QPointF(x(4), v[5]), QPointF(x(6), v[7])); }, 3);
    }

    void cappedLine()
    {
        if (!read(6) || !read(4))
            return;
        const QPointF a(x(6), v[7]), b(x(8), v[9]);
        const int startCap = kiv::wholeInRange(v[4], 0, 4), endCap = kiv::wholeInRange(v[5], 0, 4);
        const double width = kiv::wholeInRange(v[3], 1, 300);
        const QBrush brush = penBrush(v[1], v[2]);
        const QPen p = pen(v[1], v[2], v[3]);
        paint([&](QPainter& painter) {
            painter.setPen(p);
            painter.drawLine(a, b);
            painter.setPen(Qt::NoPen);
            painter.fillPath(anchor(startCap, a, b, width), brush);
            painter.fillPath(anchor(endCap, b, a, width), brush);
        });
    }

    void dashedLine()
    {
        if (!read(4) || !read(8))
            return;
        QPen p = pen(v[1], v[2], v[3]);
        p.setDashPattern({ static_cast<qreal>(kiv::wholeInRange(v[4], 1, 128)), static_cast<qreal>(kiv::wholeInRange(v[5], 1, 128)),
            static_cast<qreal>(kiv::wholeInRange(v[6], 1, 128)), static_cast<qreal>(kiv::wholeInRange(v[7], 1, 128)) });
        const QLineF l(QPointF(x(8), v[9]), QPointF(x(10), v[11]));
        paint([&](QPainter& painter) {
            painter.setPen(p);
            painter.drawLine(l);
        });
    }

    // E and I: t, c1, c2, w; x, y, width, height, start, sweep (degrees clockwise).
    void arcOrPie(bool pie)
    {
        if (!read(4) || !read(6))
            return;
        const QRectF box(x(4), v[5], v[6], v[7]);
        const double start = kiv::ClampValue(v[8], -360, 360), sweep = kiv::ClampValue(v[9], -360, 360);
        QPainterPath path;
        if (pie)
            path.moveTo(box.center());
        else
            path.arcMoveTo(box, -start);
        path.arcTo(box, -start, -sweep);
        if (pie)
            path.closeSubpath();
        stroke([&](QPainter& p) { p.drawPath(path); }, 3);
    }

    void bezier()
    {
        if (!read(4) || !read(8))
            return;
        QPainterPath path(QPointF(x(4), v[5]));
        path.cubicTo(QPointF(x(6), v[7]), QPointF(x(8), v[9]), QPointF(x(10), v[11]));
        stroke([&](QPainter& p) { p.drawPath(path); }, 3);
    }

    // A, J: t, c1, c2, dx, dy, w, first, n; K, L: t, c1, c2, dx, dy, first, n.
    void throughPoints(char option)
    {
        const bool withPen = option == 'A' || option == 'J';
        if (!read(withPen ? 8 : 7))
            return;
        const auto run = withPen ? pointRun(v[3], v[4], v[6], v[7]) : pointRun(v[3], v[4], v[5], v[6]);
        if (!run)
            return;
        QPainterPath path;
        if (option == 'A' || option == 'K') {
            path = gfx::cardinalCurve(*run, option == 'K');
        } else {
            path.addPolygon(QPolygonF(QList<QPointF>(run->begin(), run->end())));
            path.closeSubpath();
        }
        path.setFillRule(Qt::OddEvenFill);
        if (withPen)
            stroke([&](QPainter& p) { p.drawPath(path); }, 5);
        else
            fill(path);
    }

    void shape(char option)
    {
        if (!read(8))
            return;
        const QRectF box(x(4), v[5], v[6], v[7]);
        if (option == 'G')
            stroke([&](QPainter& p) { p.drawRect(box); }, 3);
        else
            stroke([&](QPainter& p) { p.drawEllipse(box); }, 3);
    }

    void filledShape(char option)
    {
        if (!read(7))
            return;
        QPainterPath path;
        const QRectF box(v[3], v[4], v[5], v[6]);
        if (option == 'M')
            path.addRect(box);
        else
            path.addEllipse(box);
        fill(path);
    }

    void pathFill(char option)
    {
        if (!read(9))
            return;
        const auto focus = io.number();
        if (!focus)
            return;
        pathGradient(option, v, static_cast<float>(*focus));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': case 'J': case 'K': case 'L': throughPoints(option); return;
        case 'B': cappedLine(); return;
        case 'C': dashedLine(); return;
        case 'D':
            if (read(8))
                line();
            return;
        case 'E': arcOrPie(false); return;
        case 'F': bezier(); return;
        case 'G': case 'H': shape(option); return;
        case 'I': arcOrPie(true); return;
        case 'M': case 'N': filledShape(option); return;
        case 'O': text(); return;
        case 'P': case 'Q': case 'R': case 'S': pathFill(option); return;
        case 'T': case 'U': case 'V': copy(option); return;
        case 'W':
            if (read(4)) {
                state.brush.gradientStart = { toInt32(v[0]), toInt32(v[1]) };
                state.brush.gradientEnd = { toInt32(v[2]), toInt32(v[3]) };
            }
            return;
        case 'X':
            if (const auto a = io.number())
                state.brush.alpha = kiv::wholeInRange(std::trunc(*a), 0, 255);
            return;
        default: return;
        }
    }
};

}

void execGdiPlus(StatementIo& io, StatementHost& host)
{
    GdiPlus statement { { io, host, drawingState(host), {}, 0 }, {} };
    statement.run(io.option());
}

}
