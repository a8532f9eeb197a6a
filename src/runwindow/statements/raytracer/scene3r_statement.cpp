/*
 * Opens and closes the scene, sets and reads its view, starts the render and manages the progress
 * bar. Opening comes first: while the scene is closed the view setters read their operands without
 * effect and the getters store zeros. The view settings stay in the shared state until option Q
 * has renderIntoTarget copy them into a camera. The progress bar options work without a scene.
 */
#include "runwindow/statements/raytracer/raytracer_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/raytracer/scene_render.h"
#include "runwindow/statements/statement_io.h"

#include "common/window_shape.h"
#include "forms/progress_bar.h"

#include <QProgressBar>

namespace runwindow {

namespace raytrace {
namespace {

// Opening an already open scene also empties it, since the old one is dropped first. View and bump
// weights return to their defaults on opening; definition slots, texture slots and a polyhedron
// under construction are not touched.
void openScene(bool open)
{
    RayTracerState& s = rayTracer();
    s.scene.reset();
    if (!open)
        return;
    s.scene.emplace();
    s.view = ViewSettings {};
    s.bump.build(s.view.bumpFactor, static_cast<int>(s.view.bumpCount), s.view.bumpBase);
}

// A setter that acts only while the scene is open.
void setWhenOpen(StatementIo& io, double& field)
{
    // The operand is read before the scene is tested, so a closed scene still consumes it.
    if (const auto x = io.number(); x && rayTracer().open())
        field = *x;
}

void getWhenOpen(StatementIo& io, double field)
{
    io.storeNumber(rayTracer().open() ? field : 0);
}

// The nine operands are left, top, width, height, appearance, border style, orientation and two
// colours. Nothing is made or changed unless all nine were read.
void placeProgressBar(StatementIo& io, StatementHost& host)
{
    const auto v = io.numbers(9, true);
    if (!v)
        return;
    forms::ProgressBar& bar = progressBar(host);
    const auto& a = *v;
    bar.setProperty("Orientation", a[6]);
    bar.setProperty("Appearance", a[4]);
    bar.setProperty("BorderStyle", a[5]);
    bar.setProperty("Left", a[0]);
    bar.setProperty("Top", a[1]);
    bar.setProperty("Width", a[2]);
    bar.setProperty("Height", a[3]);
    bar.setProperty("Max", 1);
    bar.setProperty("Min", 0);
    bar.setProperty("Value", 0);
    bar.raise();
    // The colours are cut to 32-bit integers, and a value that cannot be converted counts as 0.
    common::SetProgressBarColours(*bar.bar(), static_cast<std::uint32_t>(kiv::truncateToInt32(a[7]).value_or(0)),
        static_cast<std::uint32_t>(kiv::truncateToInt32(a[8]).value_or(0)));
    bar.setVisible(true);
    bar.raise();
    host.repaintWindow();
}

}
}

void execScene3r(StatementIo& io, StatementHost& host)
{
    using namespace raytrace;
    RayTracerState& s = rayTracer();
    ViewSettings& view = s.view;
    switch (io.option()) {
    case 'A':
        if (const auto flag = io.number())
            openScene(kiv::wholeInRange(*flag, 0, 1) == 1);
        return;
    case 'B': io.storeNumber(s.open() ? 1 : 0); return;
    case 'C':
        if (const auto v = io.numbers(3, false); v && s.open()) {
            view.bumpFactor = (*v)[0];
            view.bumpCount = (*v)[1];
            view.bumpBase = (*v)[2];
            // The weights use the rounded count, while the view keeps the number as given: 4.6
            // builds with 5, and D stores 4.6 again.
            s.bump.build(view.bumpFactor, roundedInt16(view.bumpCount), view.bumpBase);
        }
        return;
    case 'D':
        if (s.open())
            storeNumbers(io, { view.bumpFactor, view.bumpCount, view.bumpBase });
        else
            storeNumbers(io, { 0, 0, 0 });
        return;
    case 'E':
        if (const auto v = io.numbers(4, false); v && s.open())
            (kiv::wholeInRange((*v)[0], 0, 1) == 0 ? view.eye : view.target) = { (*v)[1], (*v)[2], (*v)[3] };
        return;
    case 'F':
        if (const auto n = io.number()) {
            // A closed scene gives the point 0, 0, 0 whatever the selector.
            const raytracer::Vec3 p = !s.open() ? raytracer::Vec3 {} : kiv::wholeInRange(*n, 0, 1) == 0 ? view.eye : view.target;
            storeNumbers(io, { p.x, p.y, p.z });
        }
        return;
    case 'G': setWhenOpen(io, view.roll); return;
    case 'H': getWhenOpen(io, view.roll); return;
    case 'I': setWhenOpen(io, view.perspective); return;
    case 'J': getWhenOpen(io, view.perspective); return;
    case 'K': setWhenOpen(io, view.maxDepth); return;
    case 'L': getWhenOpen(io, view.maxDepth); return;
    case 'M': setWhenOpen(io, view.minWeight); return;
    case 'N': getWhenOpen(io, view.minWeight); return;
    case 'O': setWhenOpen(io, view.pixelScale); return;
    case 'P': getWhenOpen(io, view.pixelScale); return;
    case 'Q':
        // 0 to 24 are picture frames and 25 is the pixel buffer.
        if (const auto n = io.number())
            renderIntoTarget(host, kiv::wholeInRange(*n, 0, 25));
        return;
    case 'R': placeProgressBar(io, host); return;
    case 'S':
        // Showing the bar also decides whether the next render reports its progress, as the render
        // checks this once at its start.
        if (const auto flag = io.number()) {
            forms::ProgressBar& bar = progressBar(host);
            const bool show = kiv::wholeInRange(*flag, 0, 1) == 1;
            bar.setVisible(show);
            if (show)
                bar.raise();
        }
        return;
    default: return;
    }
}

}
