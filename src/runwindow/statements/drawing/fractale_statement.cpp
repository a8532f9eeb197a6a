#include "runwindow/statements/drawing/fractale_statement.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/drawing/spare_bars.h"
#include "runwindow/statements/drawing/surface_settings.h"
#include "runwindow/statements/surfaces/pixel_buffers.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/number_text.h"
#include "forms/picture_box.h"
#include "gfx/fractal_renderer.h"

#include <QCoreApplication>

#include <cmath>

namespace runwindow {

gfx::FractalParams& fractalParams()
{
    static gfx::FractalParams params;
    return params;
}

namespace {

constexpr const char* barName = "Xfractal";

// Points of a rendering onto a frame (PSet in the frame's plane) or into the pixel buffer.
struct FractalOutput : gfx::FractalSink {
    forms::PictureSurface* surface = nullptr;
    gfx::PixelArray* pixels = nullptr;
    forms::Control* bar = nullptr;
    int progress = 0;

    void beginRow(int) override
    {
        if (bar)
            setProperty(bar, "Value", progress++);
        QCoreApplication::processEvents();
    }

    void row(int row, double y, const std::vector<gfx::FractalPoint>& points) override
    {
        if (surface) {
            for (const gfx::FractalPoint& p : points)
                surface->pset(p.x, y, p.colour);
            return;
        }
        if (row > pixels->height)
            return;
        const int columns = std::min(static_cast<int>(points.size()), pixels->width);
        for (int col = 1; col <= columns; ++col) {
            const gfx::FractalPoint& p = points[static_cast<std::size_t>(col - 1)];
            auto put = [&](int channel, double v) {
                if (v >= 0 && v <= 255)
                    pixels->at(channel, col, row) = static_cast<std::uint8_t>(v);
            };
            if (p.ownComponents) {
                put(1, std::trunc(p.b));
                put(2, std::trunc(p.g));
                put(3, std::trunc(p.r));
            } else {
                put(1, p.colour >> 16 & 0xFF);
                put(2, p.colour >> 8 & 0xFF);
                put(3, p.colour & 0xFF);
            }
        }
    }
};

struct Fractale {
    StatementIo& io;
    StatementHost& host;
    gfx::FractalParams& p = fractalParams();
    bool progressOn = false;

    static int held(double v, int low, int high) { return kiv::wholeInRange(v, low, high); }

    void defaults(int kind, bool reset)
    {
        static constexpr gfx::FractalBounds planes[] = { { -2, 2, -2, 2 }, { -2.5, 1.5, -2, 2 }, { -2, 2, -2, 2 },
            { 0.3, 4, 0.3, 4 }, { -5, 5, -5, 5 } };
        const auto k = static_cast<std::size_t>(kind);
        p.bounds[k] = planes[k];
        if (!reset)
            return;
        p.paramA[k] = kind == 0 || kind == 2 ? -0.745 : 0;
        p.paramB[k] = kind == 0 || kind == 2 ? 0.2 : 0;
        if (kind <= 2)
            p.maxIterations = 300;
        if (kind == 3) {
            p.lyapunovWarmup = 10;
            p.lyapunovIterations = 40;
            p.lyapunovStartX = 0.5;
            p.lyapunovSequence = "00101001";
            p.lyapunovColourScale = 100;
            p.lyapunovSlope = 2;
            p.lyapunovColourMin = 0;
            p.lyapunovColourMax = 255;
        }
        if (kind == 4) {
            p.formulaSequence = "101";
            p.formulaCoefA = 0.666666;
            p.formulaCoefB = 5;
            p.formulaColourScale = 80;
            p.formulaColourMin = 0;
            p.formulaColourMax = 255;
        }
    }

    void render()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        const int t = held((*a)[0], 0, 25);
        const auto kind = static_cast<gfx::FractalKind>(held((*a)[1], 0, 4));
        const DrawingTarget target = drawingTarget(host, targets::withPixelBuffer, t);
        FractalOutput output;
        double width = 0, height = 0;
        forms::Control* bar = spareBar(host, barName);
        double barMax = 0;
        if (target.kind == SurfaceKind::Frame && target.surface) {
            auto* frame = static_cast<forms::PictureBox*>(target.control);
            frame->surface().setAutoRedraw(true);
            setSetting(frame->surface(), "DrawStyle", 0);
            frame->setPicture(QImage());
            output.surface = target.surface;
            barMax = frame->height();
        } else if (target.pixels) {
            output.pixels = target.pixels;
            barMax = target.pixels->height;
        } else {
            return;
        }
        progressOn = false;
        if (bar && bar->isShownFlag()) {
            setProperty(bar, "min", 0);
            setProperty(bar, "max", barMax);
            setProperty(bar, "Value", 0);
            progressOn = true;
            output.bar = bar;
        }
        QCoreApplication::processEvents();
        const gfx::GradientTable& table = drawingState(host).gradients();
        const gfx::FractalBounds& b = p.bounds[static_cast<std::size_t>(kind)];
        if (!(b.xMin < b.xMax && b.yMin < b.yMax))
            return;
        if (output.surface) {
            setSetting(*output.surface, "ScaleMode", 3);
            width = output.surface->width();
            height = output.surface->height();
            output.surface->setScale(b.xMin, b.yMin, b.xMax, b.yMax);
        } else {
            width = output.pixels->width;
            height = output.pixels->height;
        }
        gfx::renderFractal(p, kind, table, width, height, output);
    }

    void numbers(int count, bool truncate, const std::function<void(const std::vector<double>&)>& use)
    {
        if (const auto a = io.numbers(count, truncate))
            use(*a);
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            numbers(2, true, [&](const std::vector<double>& a) {
                const int which = held(a[0], 0, 5);
                const bool reset = held(a[1], 0, 1) == 1;
                for (int k = 0; k < 5; ++k)
                    if (which == 0 || which == k + 1)
                        defaults(k, reset);
            });
            return;
        case 'B':
            numbers(1, true, [&](const std::vector<double>& k) {
                numbers(4, false, [&](const std::vector<double>& a) {
                    p.bounds[static_cast<std::size_t>(held(k[0], 0, 4))] = { a[0], a[2], a[1], a[3] };
                });
            });
            return;
        case 'C':
            numbers(1, true, [&](const std::vector<double>& k) {
                numbers(2, false, [&](const std::vector<double>& a) {
                    p.paramA[static_cast<std::size_t>(held(k[0], 0, 4))] = a[0];
                    p.paramB[static_cast<std::size_t>(held(k[0], 0, 4))] = a[1];
                });
            });
            return;
        case 'D':
            numbers(1, true, [&](const std::vector<double>& a) {
                if (const int n = held(a[0], 10, 65535); n <= 32767)
                    p.maxIterations = n;
            });
            return;
        case 'E': numbers(1, true, [&](const std::vector<double>& a) { p.colourMode = held(a[0], 0, 27); }); return;
        case 'F': render(); return;
        case 'G':
            numbers(1, true, [&](const std::vector<double>& a) {
                const auto k = static_cast<std::size_t>(held(a[0], 0, 4));
                if (io.storeNumber(p.paramA[k]))
                    io.storeNumber(p.paramB[k]);
            });
            return;
        case 'H':
            numbers(1, true, [&](const std::vector<double>& a) {
                const gfx::FractalBounds& b = p.bounds[static_cast<std::size_t>(held(a[0], 0, 4))];
                if (io.storeNumber(b.xMin) && io.storeNumber(b.yMin) && io.storeNumber(b.xMax))
                    io.storeNumber(b.yMax);
            });
            return;
        case 'I':
            numbers(2, true, [&](const std::vector<double>& a) {
                const DrawingTarget t = drawingTarget(host, targets::framesOnly, held(a[0], 0, 24));
                const int kind = held(a[1], 0, 5);
                if (!t.surface)
                    return;
                if (kind == 5) {
                    setSetting(*t.surface, "ScaleMode", 3);
                } else {
                    const gfx::FractalBounds& b = p.bounds[static_cast<std::size_t>(kind)];
                    t.surface->setScale(b.xMin, b.yMin, b.xMax, b.yMax);
                }
            });
            return;
        case 'J':
            numbers(9, true, [&](const std::vector<double>& a) {
                if (forms::Control* bar = spareBar(host, barName))
                    placeSpareBar(host, *bar, a);
            });
            return;
        case 'K':
            numbers(1, true, [&](const std::vector<double>& a) {
                if (forms::Control* bar = spareBar(host, barName))
                    showSpareBar(*bar, held(a[0], 0, 1) == 1);
            });
            return;
        case 'L':
            numbers(6, false, [&](const std::vector<double>& a) {
                gfx::FractalWave& w = p.waves[static_cast<std::size_t>(held(std::trunc(a[0]), 0, 2))];
                w.invert = held(std::trunc(a[1]), 0, 1);
                w.kind = held(std::trunc(a[2]), 0, 2);
                w.freq = a[3];
                w.divisor = a[4];
                w.power = held(std::trunc(a[5]), 0, 16);
            });
            return;
        case 'M':
            numbers(6, false, [&](const std::vector<double>& a) {
                for (std::size_t i = 0; i < 4; ++i)
                    p.channelMap[i] = held(std::trunc(a[i]), 0, 3);
                p.channelMap[4] = kiv::ClampValue(a[4], -1, 1) + 2;
                p.channelMap[5] = kiv::ClampValue(a[5], 1, 4);
            });
            return;
        case 'N':
            numbers(7, false, [&](const std::vector<double>& a) {
                const auto text = io.text();
                p.lyapunovStartX = kiv::ClampValue(a[0], 0.000001, 2);
                p.lyapunovColourScale = held(std::trunc(a[1]), 1, 65535);
                p.lyapunovWarmup = held(std::trunc(a[2]), 1, 2000);
                p.lyapunovIterations = held(std::trunc(a[3]), 1, 2000);
                p.lyapunovSlope = kiv::ClampValue(a[4], 1, 32);
                p.lyapunovColourMin = held(std::trunc(a[5]), 0, 1024);
                p.lyapunovColourMax = held(std::trunc(a[6]), 0, 1024);
                if (p.lyapunovColourMin > p.lyapunovColourMax)
                    std::swap(p.lyapunovColourMin, p.lyapunovColourMax);
                if (text)
                    p.lyapunovSequence = kiv::trimSpaces(*text).bytes();
            });
            return;
        case 'O':
            if (io.storeNumber(p.lyapunovStartX) && io.storeNumber(p.lyapunovColourScale) && io.storeNumber(p.lyapunovWarmup)
                && io.storeNumber(p.lyapunovIterations) && io.storeNumber(p.lyapunovSlope)
                && io.storeNumber(p.lyapunovColourMin) && io.storeNumber(p.lyapunovColourMax))
                io.storeText(base::TextView(p.lyapunovSequence));
            return;
        case 'P':
            numbers(1, true, [&](const std::vector<double>& a) {
                const gfx::FractalWave& w = p.waves[static_cast<std::size_t>(held(a[0], 0, 2))];
                if (io.storeNumber(w.invert) && io.storeNumber(w.kind) && io.storeNumber(w.freq) && io.storeNumber(w.divisor))
                    io.storeNumber(w.power);
            });
            return;
        case 'Q':
            for (std::size_t i = 0; i < 6; ++i)
                if (!io.storeNumber(i == 4 ? p.channelMap[i] - 2 : p.channelMap[i]))
                    return;
            return;
        case 'R':
            if (io.storeNumber(p.maxIterations))
                io.storeNumber(p.colourMode);
            return;
        case 'S':
            numbers(5, false, [&](const std::vector<double>& a) {
                const auto text = io.text();
                p.formulaCoefA = std::abs(a[0]);
                p.formulaCoefB = std::abs(a[1]);
                p.formulaColourScale = std::abs(a[2]);
                p.formulaColourMin = held(std::trunc(a[3]), 0, 1020);
                p.formulaColourMax = held(std::trunc(a[4]), 0, 1023);
                if (text)
                    p.formulaSequence = kiv::trimSpaces(*text).bytes();
            });
            return;
        case 'T':
            if (io.storeNumber(p.formulaCoefA) && io.storeNumber(p.formulaCoefB) && io.storeNumber(p.formulaColourScale)
                && io.storeNumber(p.formulaColourMin) && io.storeNumber(p.formulaColourMax))
                io.storeText(base::TextView(p.formulaSequence));
            return;
        case 'U': numbers(1, true, [&](const std::vector<double>& a) { p.logBase = held(a[0], 0, 255); }); return;
        case 'V': io.storeNumber(p.logBase); return;
        case 'W': numbers(1, true, [&](const std::vector<double>& a) { p.formula = held(a[0], 0, 29); }); return;
        case 'X': io.storeNumber(p.formula); return;
        default: return;
        }
    }
};

}

void execFractale(StatementIo& io, StatementHost& host)
{
    Fractale statement { io, host };
    statement.run(io.option());
}

}
