// Renders the Mandelbrot set at 1920 x 1080 with 256 iterations through the fractal renderer
// (colour mode 0 included) and through a plain escape-time loop over the same grid, and prints
// both times and their ratio in one run.
//
//   build/benchmarks/fractal_benchmark [runs]

#include "gfx/fractal_renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int width = 1920;
constexpr int height = 1080;
constexpr int iterations = 256;

// The colours are summed rather than stored, so the renderer's timing covers handing over each row
// and one addition per point, with no picture to allocate or write. The sum later goes into the
// printed checksum.
struct Checksum : gfx::FractalSink {
    unsigned long long sum = 0;
    void beginRow(int) override { }
    void row(int, double, const std::vector<gfx::FractalPoint>& points) override
    {
        for (const gfx::FractalPoint& p : points)
            sum += p.colour;
    }
};

// The same walk and iteration, counts only.
unsigned long long plainLoop(const gfx::FractalBounds& b)
{
    // With the bounds set in main both steps come to 1/480: 4 / 1920 across and 2.25 / 1080 down,
    // so the pixels are square.
    const double dx = (b.xMax - b.xMin) / width, dy = (b.yMax - b.yMin) / height;
    unsigned long long sum = 0;
    // The steps are added up in floating point and the upper bounds are inclusive, so a row may
    // hold one point more than width, depending on rounding.
    for (double y = b.yMin; y <= b.yMax; y += dy)
        for (double x = b.xMin; x <= b.xMax; x += dx) {
            double zx = 0, zy = 0;
            int n = 0;
            // The squared modulus is compared with 4, which spares a square root. For x = 1, y =
            // 0, z goes 0, 1, 2 and the loop ends with n = 2; a point that never escapes costs all
            // 256 passes.
            while (n < iterations && zx * zx + zy * zy < 4) {
                // The new real part waits in t because the next line still needs the old zx.
                const double t = zx * zx - zy * zy + x;
                zy = 2 * zx * zy + y;
                zx = t;
                ++n;
            }
            sum += static_cast<unsigned>(n);
        }
    return sum;
}

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

}

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    gfx::FractalParams params;
    params.bounds[1] = { -2.5, 1.5, -1.125, 1.125 };
    params.maxIterations = iterations;
    const gfx::GradientTable table;
    double renderer = 1e9, plain = 1e9;
    unsigned long long keep = 0;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        Checksum sink;
        gfx::renderFractal(params, gfx::FractalKind::Mandelbrot, table, width, height, sink);
        renderer = std::min(renderer, seconds(start));
        start = Clock::now();
        // Adding the result to keep, which is printed at the end, stops the optimiser from
        // dropping the loop as unused work.
        keep += plainLoop(params.bounds[1]);
        plain = std::min(plain, seconds(start));
        keep += sink.sum;
    }
    std::printf("fractal renderer %.3f s, plain escape-time loop %.3f s, ratio %.2f (checksum %llu)\n", renderer, plain,
        renderer / plain, keep % 1000);
    return 0;
}
