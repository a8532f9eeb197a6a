#pragma once

// The fractal renderer: Julia, Mandelbrot and selectable quadratic sets (escape time, 28 colour
// modes), the Lyapunov map of the logistic map and the formula maps, point by point over a
// plane walked by repeated addition. The points of each row go to a sink; nothing here knows
// about windows.

#include "base/text_encoding.h"
#include "gfx/gradient_table.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gfx {

enum class FractalKind { Julia = 0, Mandelbrot = 1, Quadratic = 2, Lyapunov = 3, FormulaMap = 4 };

struct FractalBounds {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
};

struct FractalWave {
    double freq = 8;
    double divisor = 100;
    int power = 1;
    int kind = 0; // 0 cosine, 1 sine, 2 arc cosine
    int invert = 0;
};

// The parameters the fractal statement keeps; the defaults are those every run starts with.
struct FractalParams {
    std::array<FractalBounds, 5> bounds {};
    std::array<double, 5> paramA {};
    std::array<double, 5> paramB {};
    int maxIterations = 0;
    int colourMode = 0;
    std::array<double, 6> channelMap { 0, 1, 2, 3, 2, 4 };
    int logBase = 0;
    std::array<FractalWave, 3> waves { FractalWave { 8, 100, 1, 0, 0 }, FractalWave { 4, 100, 1, 0, 0 },
        FractalWave { 2, 100, 1, 0, 0 } };
    base::Text lyapunovSequence { "0110" };
    double lyapunovStartX = 0.25;
    int lyapunovWarmup = 10;
    int lyapunovIterations = 40;
    double lyapunovSlope = 2;
    int lyapunovColourScale = 100;
    int lyapunovColourMin = 0;
    int lyapunovColourMax = 255;
    base::Text formulaSequence { "010" };
    double formulaCoefA = 0.666666;
    double formulaCoefB = 5;
    double formulaColourScale = 80;
    double formulaColourMin = 0;
    double formulaColourMax = 255;
    int formula = 0;

    // What the engine reset restores: everything but the bounds, the per-kind values, the
    // iteration limit.
    void resetDefaults();
};

struct FractalPoint {
    double x = 0;
    // Red in the low byte.
    std::uint32_t colour = 0;
    // Colour modes 0 to 5 of the escape-time kinds: the components they computed.
    bool ownComponents = false;
    double r = 0;
    double g = 0;
    double b = 0;
};

class FractalSink {
public:
    virtual ~FractalSink() = default;
    // Called before each row (row counted from 1).
    virtual void beginRow(int row) = 0;
    // The points of the row, col 1.. in order.
    virtual void row(int row, double y, const std::vector<FractalPoint>& points) = 0;
};

// The plane walk over a target of width x height pixels. Nothing is drawn when the kind's bounds
// do not increase or a step is 0.
void renderFractal(const FractalParams& params, FractalKind kind, const GradientTable& table, double width, double height,
    FractalSink& sink);

// The iteration count of one escape-time point (kinds 0 to 2).
int escapeIterations(const FractalParams& params, FractalKind kind, double x, double y);

// The arc cosine of the ray tracer's maths: 0 for x = 1 and for |x| > 1, pi for x = -1.
double arcCos(double x);

}
