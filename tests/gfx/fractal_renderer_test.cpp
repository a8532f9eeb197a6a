#include "gfx/fractal_renderer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using gfx::FractalKind;

struct Collect : gfx::FractalSink {
    std::vector<std::vector<gfx::FractalPoint>> rows;
    std::vector<double> ys;
    void beginRow(int) override { }
    void row(int, double y, const std::vector<gfx::FractalPoint>& points) override
    {
        rows.push_back(points);
        ys.push_back(y);
    }
};

gfx::FractalParams mandelbrot(int iterations)
{
    gfx::FractalParams p;
    p.bounds[1] = { -2.5, 1.5, -2, 2 };
    p.maxIterations = iterations;
    return p;
}

// The plain escape-time loop the renderer must agree with.
int plainIterations(double cx, double cy, int limit)
{
    double zx = 0, zy = 0;
    int n = 0;
    while (n < limit && zx * zx + zy * zy < 4) {
        const double t = zx * zx - zy * zy + cx;
        zy = 2 * zx * zy + cy;
        zx = t;
        ++n;
    }
    return n;
}

TEST(FractalRenderer, EscapeCountsFollowTheIteration)
{
    const gfx::FractalParams p = mandelbrot(300);
    // Bounded points reach the limit; c = 1 stops at n = 2 (z = 0, 1, 2) and c = -2 at n = 1 (z = 0, -2):
    // |z|^2 = 4 is not below 4.
    EXPECT_EQ(gfx::escapeIterations(p, FractalKind::Mandelbrot, 0, 0), 300);
    EXPECT_EQ(gfx::escapeIterations(p, FractalKind::Mandelbrot, -1, 0), 300);
    EXPECT_EQ(gfx::escapeIterations(p, FractalKind::Mandelbrot, 0, 1), 300);
    EXPECT_EQ(gfx::escapeIterations(p, FractalKind::Mandelbrot, 1, 0), 2);
    EXPECT_EQ(gfx::escapeIterations(p, FractalKind::Mandelbrot, -2, 0), 1);
    for (double y = -2; y <= 2; y += 0.25)
        for (double x = -2.5; x <= 1.5; x += 0.25)
            ASSERT_EQ(gfx::escapeIterations(p, FractalKind::Mandelbrot, x, y), plainIterations(x, y, 300)) << x << "," << y;
}

TEST(FractalRenderer, TheSelectableSetWithDefaultSelectorsIsTheJuliaSet)
{
    gfx::FractalParams p;
    p.maxIterations = 100;
    p.colourMode = 3;
    for (const std::size_t k : { 0u, 2u }) {
        p.bounds[k] = { -2, 2, -2, 2 };
        p.paramA[k] = -0.745;
        p.paramB[k] = 0.2;
    }
    const gfx::GradientTable table;
    Collect julia, quadratic;
    gfx::renderFractal(p, FractalKind::Julia, table, 16, 16, julia);
    gfx::renderFractal(p, FractalKind::Quadratic, table, 16, 16, quadratic);
    ASSERT_FALSE(julia.rows.empty());
    ASSERT_EQ(julia.rows.size(), quadratic.rows.size());
    for (std::size_t r = 0; r < julia.rows.size(); ++r)
        for (std::size_t c = 0; c < julia.rows[r].size(); ++c)
            ASSERT_EQ(julia.rows[r][c].colour, quadratic.rows[r][c].colour);
}

TEST(FractalRenderer, TheWalkAddsStepsAndStopsPastTheEdge)
{
    gfx::FractalParams p = mandelbrot(0);
    Collect out;
    gfx::renderFractal(p, FractalKind::Mandelbrot, gfx::GradientTable {}, 4, 2, out);
    // dx = 1, dy = 2: columns -2.5 .. 1.5 (5 points), rows -2, 0, 2.
    ASSERT_EQ(out.rows.size(), 3u);
    EXPECT_EQ(out.rows[0].size(), 5u);
    // No iteration: n = 0 everywhere, mode 0 gives white.
    for (const auto& row : out.rows)
        for (const gfx::FractalPoint& point : row)
            EXPECT_EQ(point.colour, 0xFFFFFFu);
    // Bounds that do not increase draw nothing.
    Collect none;
    gfx::renderFractal(gfx::FractalParams {}, FractalKind::Julia, gfx::GradientTable {}, 4, 4, none);
    EXPECT_TRUE(none.rows.empty());
}

TEST(FractalRenderer, LyapunovOfTheFixedPointIsLnTwo)
{
    gfx::FractalParams p;
    p.bounds[3] = { 4, 5, 4, 5 };
    p.lyapunovStartX = 0.25;
    p.lyapunovSequence = base::Text("0");
    gfx::GradientTable table;
    table.set(69, 0x123456);
    Collect out;
    // One point at rate 4 (x = y = 4): every term is ln 2, the index round(69.3) = 69.
    gfx::renderFractal(p, FractalKind::Lyapunov, table, 1, 1, out);
    ASSERT_FALSE(out.rows.empty());
    EXPECT_EQ(out.rows[0][0].colour, 0x123456u);
}

TEST(FractalRenderer, ColourModesAndFailedConversions)
{
    gfx::FractalParams p = mandelbrot(0);
    gfx::GradientTable table;
    table.set(0, 0x0A0B0C);
    // Mode 4 with no iterations: 0 / 0 gives no index, every point keeps index 0.
    p.colourMode = 4;
    Collect four;
    gfx::renderFractal(p, FractalKind::Mandelbrot, table, 2, 2, four);
    EXPECT_EQ(four.rows[1][1].colour, 0x0A0B0Cu);
    // Mode 6 at n = 0: abs(cos 0) = 1 in every channel.
    p.colourMode = 6;
    Collect six;
    gfx::renderFractal(p, FractalKind::Mandelbrot, table, 2, 2, six);
    EXPECT_EQ(six.rows[0][0].colour, 0xFFFFFFu);
    EXPECT_FALSE(six.rows[0][0].ownComponents);
    // An empty formula sequence: s / 0 is no number, the picture is entry 0.
    p.bounds[4] = { -5, 5, -5, 5 };
    p.formulaSequence.clear();
    Collect formula;
    gfx::renderFractal(p, FractalKind::FormulaMap, table, 2, 2, formula);
    EXPECT_EQ(formula.rows[0][0].colour, 0x0A0B0Cu);
    EXPECT_DOUBLE_EQ(gfx::arcCos(-1), 4 * std::atan(1.0));
    EXPECT_EQ(gfx::arcCos(1), 0);
    EXPECT_EQ(gfx::arcCos(3), 0);
    EXPECT_NEAR(gfx::arcCos(0), std::acos(0.0), 1e-12);
}

}
