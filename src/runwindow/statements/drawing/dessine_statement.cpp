/*
 * Draws shapes, lines and points on a frame, the sheet or another standard target, and changes the
 * drawing settings of that surface. An option reads its operands, which also resolves the target,
 * then calls the surface. Settings stay on the surface after the statement, so the colour, width,
 * style and mode set by one affect shapes drawn later. On the sheet, horizontal coordinates are
 * shifted by the current page's offset.
 */
#include "runwindow/statements/drawing/dessine_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/drawing/surface_settings.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "forms/picture_surface.h"
#include "gfx/quarter_ellipse.h"

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace {

// Target, offset and operands belong together: read() sets them in one go, and s() may be called
// only once a target with a surface has been chosen.
struct Dessine {
    StatementIo& io;
    StatementHost& host;
    DrawingTarget target;
    int offset = 0;
    std::vector<double> v;

    // Reads count operands; the first (or, for K, the second) is the target.
    bool read(int count, bool truncate = true, int targetAt = 0)
    {
        auto a = io.numbers(count, truncate);
        if (!a)
            return false;
        v = std::move(*a);
        choose(v[static_cast<std::size_t>(targetAt)]);
        // False also when the operands were read but the target has no surface. They are consumed
        // all the same.
        return target.surface != nullptr;
    }

    void choose(double n)
    {
        target = drawingTarget(host, targets::standard, kiv::wholeInRange(std::trunc(n), 0, 26));
        // Set afresh with the target, and 0 for anything but the sheet, so the callers can add it
        // without testing.
        offset = target.kind == SurfaceKind::Sheet ? host.pages().pageOffset : 0;
    }

    forms::PictureSurface& s() { return *target.surface; }
    int i(std::size_t k) const { return toInt32(v[k]); }
    gfx::Rgb colour(std::size_t k) const { return static_cast<gfx::Rgb>(toInt32(v[k])); }
    int fill(std::size_t k) const { return kiv::wholeInRange(v[k], 0, 1); }

    void rectangle()
    {
        if (!read(7))
            return;
        const double x = v[2] + offset, y = v[3];
        // Operand 1 is 0 for a filled box and 1 for an outline. Sizes are added to the corner: x
        // 10 and width 30 reach x 40.
        if (fill(1) == 0) {
            setSetting(s(), "FillStyle", 0);
            s().box(x, y, x + v[4], y + v[5], colour(6), true);
        } else {
            setSetting(s(), "FillStyle", 1);
            s().box(x, y, x + v[4], y + v[5], colour(6), false);
            // The outline's style is put back to 0 so that later shapes do not inherit it.
            setSetting(s(), "FillStyle", 0);
        }
    }

    // Shared by discs and ellipses. The fill colour stays set on the surface afterwards, but fill
    // mode 1 is undone.
    void circle(double x, double y, double radius, gfx::Rgb c, int fillMode, double aspect)
    {
        setSetting(s(), "FillColor", static_cast<double>(c));
        setSetting(s(), "FillStyle", fillMode);
        s().circle(x, y, radius, c, std::nullopt, std::nullopt, aspect);
        if (fillMode == 1)
            setSetting(s(), "FillStyle", 0);
    }

    void disc()
    {
        if (read(6))
            circle(v[2] + offset, v[3], v[4], colour(5), fill(1), 1.0);
    }

    void ellipse()
    {
        if (!read(7))
            return;
        auto axis = [](double centre, double radius) {
            // Turns a centre and radius into the centre and half length of a span covering whole
            // pixels. Centre 50 and radius 10 give centre 49.5 and half 9.5, so 40 to 59. A radius
            // of -10 extends the other way, from 50 to 69.
            const double low = std::min(centre, centre - radius);
            const double half = std::abs(radius) - 0.5;
            return std::pair(low + half, half);
        };
        const auto [cx, w] = axis(v[2], v[4]);
        const auto [cy, h] = axis(v[3], v[5]);
        // The surface wants one radius and a height to width ratio, so the longer half axis is
        // passed: w 9.5 and h 19 give radius 19 and aspect 2.
        circle(cx + offset, cy, w > h ? w : h, colour(6), fill(1), h / w);
    }

    void quarter()
    {
        if (!read(7))
            return;
        // The page offset is converted to the same fixed-point form as the coordinates before it
        // is added, and goes to both x values but neither y.
        const gfx::Fixed4 pageShift = gfx::toFixed4(offset);
        const gfx::QuarterFigure f = gfx::quarterBetween(gfx::toFixed4(v[2]) + pageShift, gfx::toFixed4(v[3]),
            gfx::toFixed4(v[4]) + pageShift, gfx::toFixed4(v[5]), kiv::wholeInRange(v[1], 0, 1));
        // A reference, so the computed points remain in the drawing state after the statement
        // ends.
        gfx::QuarterPoints& points = drawingState(host).quarterPoints;
        points = gfx::quarterEllipsePoints(f.cx, f.cy, f.rx, f.ry, f.quadrant);
        setSetting(s(), "FillStyle", 0);
        // Joins neighbouring points, so n points make n - 1 lines. Writing j + 1 < size avoids the
        // unsigned wrap that size - 1 would give on an empty list.
        for (std::size_t j = 0; j + 1 < points.x.size(); ++j)
            s().line(static_cast<float>(gfx::fromFixed4(points.x[j])), static_cast<float>(gfx::fromFixed4(points.y[j])),
                static_cast<float>(gfx::fromFixed4(points.x[j + 1])), static_cast<float>(gfx::fromFixed4(points.y[j + 1])),
                colour(6));
    }

    void floodFill()
    {
        if (!read(5))
            return;
        const int x = i(1) + offset, y = i(2);
        setSetting(s(), "FillStyle", kiv::wholeInRange(v[4], 0, 6) + 2);
        setSetting(s(), "FillColor", static_cast<double>(colour(3)));
        s().setForeColor(colour(3));
        // The fill is given the colour now under the start point. If no colour can be read there,
        // nothing is filled, though the fill settings and fore colour have already changed.
        if (const auto seed = s().point(x, y))
            s().gdiFloodFill(x, y, *seed);
    }

    void moveTo()
    {
        if (!read(3))
            return;
        // The position before the move is what gets stored, x first, and y only if x could be
        // stored.
        const QPoint previous = s().gdiMoveTo(i(1) + offset, i(2));
        if (io.storeNumber(previous.x()))
            io.storeNumber(previous.y());
    }

    // Reads in two stages because the arc kind comes before the target.
    void arc()
    {
        const auto first = io.numbers(2, true);
        if (!first)
            return;
        const int kind = kiv::wholeInRange((*first)[0], 0, 1);
        choose((*first)[1]);
        const auto rest = io.numbers(8, true);
        if (!rest || !target.surface)
            return;
        // The vector now holds just the eight coordinates, so indexes start at 0 again. The even
        // ones are horizontal and take the page offset.
        v = *rest;
        s().gdiArc(i(0) + offset, i(1), i(2) + offset, i(3), i(4) + offset, i(5), i(6) + offset, i(7), kind == 1);
    }

    void point()
    {
        // Coordinates keep their fractions here, unlike in most options.
        if (!read(3, false))
            return;
        const auto c = s().point(v[1] + offset, v[2]);
        // A position with no colour to read answers -1.
        io.storeNumber(c ? static_cast<double>(static_cast<std::int32_t>(*c)) : -1.0);
    }

    void setting(const char* name, double value)
    {
        setSetting(s(), name, value);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': rectangle(); return;
        case 'B': disc(); return;
        case 'C': ellipse(); return;
        case 'D':
            if (read(6))
                s().line(v[1] + offset, v[2], v[3] + offset, v[4], colour(5));
            return;
        case 'E':
            if (read(5)) {
                s().gdiSetPixel(i(1) + offset, i(2), colour(4));
            }
            return;
        case 'F': floodFill(); return;
        case 'G': quarter(); return;
        case 'H':
            if (read(7)) {
                s().gdiRoundRect(i(1) + offset, i(2), i(3) + offset, i(4), i(5), i(6));
            }
            return;
        case 'I': moveTo(); return;
        case 'J':
            if (read(4)) {
                s().gdiLineTo(i(1) + offset, i(2));
            }
            return;
        case 'K': arc(); return;
        case 'L':
            if (read(5)) {
                s().gdiEllipse(i(1) + offset, i(2), i(3) + offset, i(4));
            }
            return;
        case 'M':
            if (read(5)) {
                s().gdiRectangle(i(1) + offset, i(2), i(3) + offset, i(4));
            }
            return;
        case 'N':
            // Read without truncation so that the coordinates keep their fractions; the colour
            // must therefore be truncated separately.
            if (read(4, false))
                s().pset(v[1] + offset, v[2], static_cast<gfx::Rgb>(toInt32(std::trunc(v[3]))));
            return;
        case 'O':
            if (read(2))
                s().setForeColor(colour(1));
            return;
        case 'P': point(); return;
        case 'Q':
            if (read(2))
                setting("FillColor", static_cast<double>(colour(1)));
            return;
        case 'R':
            if (read(2))
                setting("DrawWidth", kiv::wholeInRange(v[1], 0, 100));
            return;
        case 'S':
            if (read(2))
                setting("DrawStyle", kiv::wholeInRange(v[1], 0, 6));
            return;
        case 'T':
            // Operands count modes from 0 while the setting counts from 1, so 12 sets DrawMode 13.
            if (read(2))
                setting("DrawMode", kiv::wholeInRange(v[1], 0, 15) + 1);
            return;
        case 'U':
            if (read(2))
                setting("FillStyle", kiv::wholeInRange(v[1], 0, 7));
            return;
        default: return;
        }
    }
};

}

void execDessine(StatementIo& io, StatementHost& host)
{
    // The target starts out empty and is filled in when the chosen option reads its operands.
    Dessine statement { io, host, {}, 0, {} };
    statement.run(io.option());
}

}
