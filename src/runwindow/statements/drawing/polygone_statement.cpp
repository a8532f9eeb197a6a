/*
 * Edits and draws numbered polygons that outlast the statement, since the list lives in the host's
 * drawing state. The list has to be sized before points can be set, because a polygon number
 * beyond it is ignored. Filling works on a moved copy, so the stored points stay unchanged.
 */
#include "runwindow/statements/drawing/polygone_statement.h"

#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/number_text.h"
#include "forms/picture_surface.h"
#include "gfx/rounding.h"

#include <QPoint>

#include <cmath>
#include <limits>

namespace runwindow {

namespace {

constexpr int maxNumber = 65535;

// Narrows to 32 bits by stopping at the limits, so a point moved too far lands on the edge of the
// range instead of wrapping to the other side.
std::int32_t heldTo32(long long v)
{
    return static_cast<std::int32_t>(std::clamp<long long>(v, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

struct Polygone {
    StatementIo& io;
    StatementHost& host;
    // Bound from host, which must therefore stay declared above it. An empty optional means that
    // no list has been sized.
    std::optional<std::vector<std::vector<PolygonPoint>>>& list = drawingState(host).polygons;

    std::optional<int> single(int low, int high)
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return kiv::wholeInRange(std::trunc(*n), low, high);
    }

    // Polygon numbers count from 1. The pointer leads into the list and is good until the list is
    // resized; null stands for no list or a number past its end.
    std::vector<PolygonPoint>* polygon(int n)
    {
        if (!list || n < 1 || static_cast<std::size_t>(n) > list->size())
            return nullptr;
        return &(*list)[static_cast<std::size_t>(n - 1)];
    }

    void resize()
    {
        const auto count = single(0, maxNumber);
        if (!count)
            return;
        // A count of 0 drops the list. Another count keeps the polygons that still fit: going from
        // 3 to 5 leaves 1 to 3 alone and adds 4 and 5 without points.
        if (*count == 0)
            list.reset();
        else {
            if (!list)
                list.emplace();
            list->resize(static_cast<std::size_t>(*count));
        }
    }

    void setPoint()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        std::vector<PolygonPoint>* points = polygon(kiv::wholeInRange((*a)[0], 1, maxNumber));
        if (!points)
            return;
        const auto p = static_cast<std::size_t>(kiv::wholeInRange((*a)[1], 1, maxNumber));
        // Writing past the end grows the polygon: setting point 5 of a polygon with 2 points also
        // makes points 3 and 4, with default values.
        if (p > points->size())
            points->resize(p);
        (*points)[p - 1] = { toInt32((*a)[2]), toInt32((*a)[3]) };
    }

    void readPoint()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        // Stored as it is when the polygon or the point does not exist, so both variables are
        // still written.
        PolygonPoint point;
        if (const std::vector<PolygonPoint>* points = polygon(kiv::wholeInRange((*a)[0], 1, maxNumber))) {
            const auto p = static_cast<std::size_t>(kiv::wholeInRange((*a)[1], 1, maxNumber));
            if (p <= points->size())
                point = (*points)[p - 1];
        }
        if (io.storeNumber(point.x))
            io.storeNumber(point.y);
    }

    void fill()
    {
        const auto a = io.numbers(6, false);
        if (!a)
            return;
        const int frame = kiv::wholeInRange(std::trunc((*a)[0]), 0, 24);
        const std::vector<PolygonPoint>* points = polygon(kiv::wholeInRange(std::trunc((*a)[1]), 1, maxNumber));
        if (!points || points->size() < 2)
            return;
        const auto colour = static_cast<gfx::Rgb>(toInt32(std::trunc((*a)[2])));
        // Kept in 64 bits so that adding the move to a scaled point cannot overflow before
        // heldTo32 narrows the sum.
        const long long dx = toInt32(std::trunc((*a)[3])), dy = toInt32(std::trunc((*a)[4]));
        // A positive scale multiplies, a negative one divides by its rounded size, and 0 counts as
        // 1. A coordinate of 7 becomes 10 at 1.5 (10.5 truncated) and 3 at -2.
        double scale = kiv::ClampValue((*a)[5], -100, 100);
        if (scale == 0)
            scale = 1;
        const long long divisor = scale < 0 ? gfx::roundHalfEven(-scale) : 0;
        // A scale such as -0.3 rounds to a divisor of 0, which cannot divide, so nothing is drawn.
        if (scale < 0 && divisor == 0)
            return;
        std::vector<QPoint> moved;
        moved.reserve(points->size());
        for (const PolygonPoint& p : *points) {
            const long long x = scale > 0 ? static_cast<long long>(std::trunc(p.x * scale)) : p.x / divisor;
            const long long y = scale > 0 ? static_cast<long long>(std::trunc(p.y * scale)) : p.y / divisor;
            moved.emplace_back(heldTo32(x + dx), heldTo32(y + dy));
        }
        if (const DrawingTarget t = drawingTarget(host, targets::framesOnly, frame); t.surface)
            t.surface->gdiFillPolygon(moved, colour);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': resize(); return;
        case 'B':
            if (const auto n = single(1, maxNumber))
                if (std::vector<PolygonPoint>* points = polygon(*n))
                    points->clear();
            return;
        case 'C': io.storeNumber(list ? static_cast<double>(list->size()) : 0.0); return;
        case 'D':
            if (const auto n = single(1, maxNumber)) {
                const std::vector<PolygonPoint>* points = polygon(*n);
                io.storeNumber(points ? static_cast<double>(points->size()) : 0.0);
            }
            return;
        case 'E': setPoint(); return;
        case 'F': readPoint(); return;
        case 'G': fill(); return;
        default: return;
        }
    }
};

}

void execPolygone(StatementIo& io, StatementHost& host)
{
    Polygone statement { io, host };
    statement.run(io.option());
}

}
