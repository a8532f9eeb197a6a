/*
 * Walks a rectangle of the plane row by row, works out a colour for each point and hands finished
 * rows to a sink. The escape-time kinds count iterations first and turn the count into a colour
 * through a cache; the other two kinds reduce a sum of logarithms to an index into the gradient
 * table. One Renderer serves the whole picture, and its last index and colour carry over when a
 * step fails. A point can therefore depend on the points before it, so the walk order is part of
 * the result.
 */
#include "gfx/fractal_renderer.h"

#include "gfx/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace gfx {

namespace {

constexpr double P = 3.14159265358979;

// A conversion to a 32-bit integer that fails for NaN and values out of range.
std::optional<std::int32_t> toInt(double v)
{
    if (!std::isfinite(v) || v < -2147483648.5 || v > 2147483647.5)
        return std::nullopt;
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// Mod of two numbers rounded to integers, the sign of the dividend; fails for a divisor of 0.
std::optional<std::int32_t> modulo(double a, double b)
{
    // Rounding comes before the remainder, so 7.6 and 2.4 become 8 and 2 and give 0, while a
    // divisor of 0.3 rounds to 0 and fails.
    const auto x = toInt(a), y = toInt(b);
    if (!x || !y || *y == 0)
        return std::nullopt;
    return *x % *y;
}

// Components rounded, above 255 held at 255; a negative one, or one that cannot be converted, fails.
std::optional<std::uint32_t> compose(double r, double g, double b)
{
    // Red ends up in the low byte: (300, 16, 0) gives 0x0010FF.
    const auto cr = toInt(r), cg = toInt(g), cb = toInt(b);
    if (!cr || !cg || !cb || *cr < 0 || *cg < 0 || *cb < 0)
        return std::nullopt;
    auto held = [](std::int32_t c) { return static_cast<std::uint32_t>(std::min(c, 255)); };
    return held(*cr) | held(*cg) << 8 | held(*cb) << 16;
}

// Holds references to the parameters and the table, so both must outlive it.
struct Renderer {
    const FractalParams& p;
    FractalKind kind;
    const GradientTable& table;
    // Natural logarithm of the base in the parameters, set before the walk starts; it stays 0, and
    // unused, when that base is 0.
    double logBase = 0;
    double a = 0;
    double b = 0;
    // Kept from one point to the next when a step fails.
    std::int32_t idx = 0;
    std::uint32_t colour = 0;

    std::optional<double> ln(double v) const
    {
        // Written as a negated test so that NaN fails along with zero and negative values.
        if (!(v > 0))
            return std::nullopt;
        return p.logBase != 0 ? std::log(v) / logBase : std::log(v);
    }

    // idx may lie outside the table; the clamp here turns it into the first or last entry.
    std::uint32_t entry(long long i) const { return static_cast<std::uint32_t>(table.clampedAt(i)); }

    // What colour mode gives for an iteration count: a function of n alone, so a rendering
    // works it out once per count. Steps that fail leave their optional empty, and the point
    // then keeps the index or colour of the point before.
    struct Shade {
        bool ownComponents = false;
        double r = 0;
        double g = 0;
        double b = 0;
        std::optional<std::int32_t> index; // mode 4
        std::optional<std::uint32_t> colour;
    };
    // Slot n holds the shade for iteration count n; an empty slot has not been worked out yet.
    std::vector<std::optional<Shade>> shades {};

    // Modes up to 5 fill the components and the packed colour, except mode 4, which gives just a
    // table index. Higher modes fill only the packed colour and leave the components at 0.
    Shade shadeOf(double n) const
    {
        Shade s;
        const int mode = p.colourMode;
        if (mode <= 5) {
            s.ownComponents = true;
            double r = 0, g = 0, bl = 0;
            auto cosPart = [&](double factor, double divisor) { return std::trunc(std::abs(std::cos(factor * P * n / divisor)) * 255); };
            switch (mode) {
            // At n = 25 the cosines are of pi/2, pi and pi/4, which gives red 0, green 255 and
            // blue 180.
            case 0: r = cosPart(2, 100); g = cosPart(4, 100); bl = cosPart(1, 100); break;
            case 1: r = cosPart(8, 200); g = cosPart(4, 200); bl = cosPart(2, 200); break;
            // The cosine is inverted, so its peaks are black: n = 0 and n = 50 both give 0.
            case 2: r = g = bl = std::trunc((1 - std::abs(std::cos(2 * P * n / 100))) * 255); break;
            case 3:
                r = g = std::trunc((1 - std::abs(std::cos(1 * P * n / 1000))) * 255);
                bl = cosPart(2, 75);
                break;
            case 4:
                // Scales the count to the table: 50 of 200 iterations gives 63.75, so index 64. A
                // limit of 0 makes the quotient NaN, and the index stays empty.
                if (const auto i = toInt(std::abs(n / p.maxIterations * 255)))
                    s.index = *i > 255 ? 255 - *i % 255 : *i;
                return s;
            default: {
                // Mode 5, and also negative modes: each channel has its own wave, written through
                // these pointers in red, green, blue order.
                double* out[3] = { &r, &g, &bl };
                for (std::size_t c = 0; c < 3; ++c) {
                    const FractalWave& w = p.waves[c];
                    const double theta = w.freq * P * n / w.divisor;
                    double v = 0;
                    // Kinds other than 0 and 1 use the arc cosine, and the order differs by
                    // channel: red and green raise the arc cosine to the power, blue takes the arc
                    // cosine of a power of the sine.
                    if (w.kind == 0)
                        v = std::abs(std::pow(std::cos(theta), w.power));
                    else if (w.kind == 1)
                        v = std::abs(std::pow(std::sin(theta), w.power));
                    else if (c < 2)
                        v = std::abs(std::pow(arcCos(theta), w.power));
                    else
                        v = arcCos(std::pow(std::sin(theta), w.power));
                    // An arc cosine can reach pi, so the inverted value may be negative; compose
                    // then fails and the point keeps the previous colour.
                    if (w.invert == 1)
                        v = 1 - v;
                    *out[c] = std::trunc(255 * v);
                }
                break;
            }
            }
            // The components leave here uncapped, unlike the packed colour: a wave value of 2
            // gives r = 510 beside a red byte of 255.
            s.r = r;
            s.g = g;
            s.b = bl;
            s.colour = compose(r, g, bl);
            return s;
        }
        // Each constant is its number times pi/1000, so the absolute cosine with k2 repeats every
        // 500 counts.
        static constexpr double k1 = 0.00314159265358979, k2 = 0.00628318530717958, k3 = 0.00942477796076937,
                                k4 = 0.01256637061435916, k6 = 0.01884955592153874, k8 = 0.02513274122871832,
                                k10 = 0.0314159265358979, k16 = 0.05026548245743664, k24 = 0.07539822368615497;
        auto ac = [&](double k) { return std::abs(std::cos(k * n)); };
        auto as = [&](double k) { return std::abs(std::sin(k * n)); };
        auto c2 = [&](double k) { return std::cos(k * n) * std::cos(k * n); };
        auto s2 = [&](double k) { return std::sin(k * n) * std::sin(k * n); };
        // Reaches up to 2, so after scaling by 255 the upper half is held at 255 by compose.
        auto oneMinusSin = [&](double k) { return std::abs(1 - std::sin(k * n)); };
        auto oneMinusCos = [&](double k) { return std::abs(1 - std::cos(k * n)); };
        double e[3] = {};
        switch (mode) {
        case 6: e[0] = e[1] = e[2] = ac(k2); break;
        case 7: e[0] = ac(k2); e[1] = c2(k2); e[2] = oneMinusSin(k2); break;
        case 8: e[0] = c2(k2); e[1] = oneMinusSin(k2); e[2] = ac(k2); break;
        case 9: e[0] = oneMinusSin(k2); e[1] = ac(k2); e[2] = c2(k2); break;
        case 10: e[0] = ac(k2); e[1] = c2(k4); e[2] = oneMinusSin(k1); break;
        case 11: e[0] = ac(k4); e[1] = c2(k1); e[2] = oneMinusSin(k2); break;
        case 12: e[0] = ac(k6); e[1] = ac(k4); e[2] = ac(k2); break;
        case 13: e[0] = as(k2); e[1] = s2(k3); e[2] = oneMinusCos(k1); break;
        case 14: e[0] = as(k2); e[1] = s2(k1); e[2] = oneMinusCos(k2); break;
        case 15: e[0] = as(k4); e[1] = as(k3); e[2] = as(k2); break;
        case 16: e[0] = e[1] = e[2] = as(k2); break;
        case 17: e[0] = e[1] = e[2] = ac(k10); break;
        case 18: e[0] = ac(k10); e[1] = c2(k10); e[2] = oneMinusSin(k10); break;
        case 19: e[0] = c2(k10); e[1] = oneMinusSin(k10); e[2] = ac(k10); break;
        case 20: e[0] = oneMinusSin(k10); e[1] = ac(k10); e[2] = c2(k10); break;
        case 21: e[0] = ac(k16); e[1] = c2(k16); e[2] = oneMinusSin(k4); break;
        case 22: e[0] = ac(k16); e[1] = c2(k4); e[2] = oneMinusSin(k8); break;
        case 23: e[0] = ac(k24); e[1] = ac(k16); e[2] = ac(k8); break;
        case 24: e[0] = as(k16); e[1] = s2(k10); e[2] = oneMinusCos(k4); break;
        case 25: e[0] = as(k10); e[1] = s2(k4); e[2] = oneMinusCos(k6); break;
        case 26: e[0] = as(k16); e[1] = as(k8); e[2] = as(k6); break;
        default: e[0] = e[1] = e[2] = as(k4); break;
        }
        // These modes round half to even where the lower ones truncate. The terms are never
        // negative, so compose does not fail here.
        s.colour = compose(gfx::roundHalfEven(255 * e[0]), gfx::roundHalfEven(255 * e[1]), gfx::roundHalfEven(255 * e[2]));
        return s;
    }

    void escapeColour(int n, FractalPoint& point)
    {
        const auto slot = static_cast<std::size_t>(std::max(n, 0));
        // Grows the cache for a count beyond the size set up by the caller.
        if (slot >= shades.size())
            shades.resize(slot + 1);
        if (!shades[slot])
            shades[slot] = shadeOf(n);
        // Taken after the resize, which could move the elements and leave the reference dangling.
        const Shade& s = *shades[slot];
        // The index is cached rather than the colour because an empty one must fall back on idx,
        // which changes from point to point. The components are then unpacked from the table
        // entry.
        if (p.colourMode == 4) {
            if (s.index)
                idx = *s.index;
            colour = entry(idx);
            point.r = colour & 0xFF;
            point.g = colour >> 8 & 0xFF;
            point.b = colour >> 16 & 0xFF;
            point.ownComponents = true;
            return;
        }
        point.ownComponents = s.ownComponents;
        point.r = s.r;
        point.g = s.g;
        point.b = s.b;
        // The components above are replaced even when this step fails, so they can differ from the
        // colour that is kept.
        if (s.colour)
            colour = *s.colour;
    }

    // Iterates v = r * v * (1 - v) with r switching between x and y as the sequence says, then
    // averages the logarithm of the slope's size over the counted iterations. The average, scaled,
    // becomes the table index.
    void lyapunov(double x, double y)
    {
        const base::Text& seq = p.lyapunovSequence;
        const auto length = static_cast<std::size_t>(seq.size());
        // Positions count from 1 and wrap, so "0110" uses x, y, y, x and starts again. An empty
        // sequence takes y each time.
        std::size_t pos = 1;
        double v = p.lyapunovStartX;
        double r = 0;
        auto step = [&] {
            const bool first = pos <= length && seq[pos - 1] == '0';
            r = first ? x : y;
            const double power = first ? a : b;
            v = r * v * (1 - v);
            if (power != 0) {
                const double e = 1 / std::abs(power);
                // A negative v with a fractional exponent would make pow return NaN, so v is left
                // as it is: a power of 2 gives exponent 0.5 and is skipped for v < 0.
                if (!(v < 0 && e != std::trunc(e)))
                    v = std::pow(v, e);
            }
            pos = pos < length ? pos + 1 : 1;
        };
        for (int i = 0; i < p.lyapunovWarmup; ++i)
            step();
        // Restarts the sequence but keeps v. After 10 warm-up steps of a 4-character sequence the
        // position would otherwise be 3.
        pos = 1;
        double s = 0;
        for (int i = 0; i < p.lyapunovIterations; ++i) {
            step();
            // A slope of 0 or NaN adds nothing, yet the iteration still counts in the divisor
            // below.
            if (const auto term = ln(std::abs(r - p.lyapunovSlope * r * v)))
                s += *term;
        }
        if (s < 0)
            s = -s;
        // A sum of -20 over 40 iterations at scale 100 gives 50, to which the minimum is added. An
        // infinite sum, or 0 iterations giving NaN, leaves idx from the previous point.
        if (const auto i = toInt(std::abs(s / p.lyapunovIterations * p.lyapunovColourScale)))
            idx = static_cast<std::int32_t>(std::clamp<long long>(static_cast<long long>(*i) + p.lyapunovColourMin, INT32_MIN, INT32_MAX));
        // Folds back down from the maximum: 300 with limits 0 and 255 leaves 45 and becomes 210.
        // Equal limits make the divisor 0, and idx stays.
        if (idx > p.lyapunovColourMax)
            if (const auto m = modulo(idx, static_cast<std::int16_t>(p.lyapunovColourMax - p.lyapunovColourMin)))
                idx = p.lyapunovColourMax - *m;
        colour = entry(idx);
    }

    // Runs one pass per sequence character, moving X and Y and summing logarithms in s. The group
    // picks how d is formed and the variant picks which terms enter the sum.
    void formulaMap(double x, double y)
    {
        const base::Text& seq = p.formulaSequence;
        const auto length = static_cast<double>(seq.size());
        // Splits the formula number in two: 15 gives group 2 and variant 3.
        const int group = p.formula / 6, variant = p.formula - 6 * group;
        const double ca = p.formulaCoefA, cb = p.formulaCoefB;
        double X = x, Y = y, s = 0, n = 0;
        auto add = [&](std::optional<double> term) {
            if (term)
                s += *term;
        };
        while (length > n) {
            n += 1;
            const double xx = X * X, yy = Y * Y;
            double d = xx - yy;
            switch (group) {
            case 1: d = std::abs((X - Y) * d * (1 - d)); break;
            case 2: d = std::abs(((X - Y) / d) * (1 - d)); break;
            case 3: d = std::abs((X - d) * X * (1 - d)); break;
            case 4: d = std::abs((Y - d) * Y * (1 - d)); break;
            default: break;
            }
            double q = (d * d + cb * xx * yy) * cb;
            // q is a divisor below, so zero, negative and NaN values are replaced by a tiny
            // positive one.
            if (!(q > 0))
                q = 0.0000001;
            X = ca * X + d / q + a / q;
            // X already holds its new value here; swapping these two lines would change the
            // picture.
            Y = ca * Y - (cb * X * Y) / (q * cb) + b / q;
            // n has already been advanced, so the first pass looks at the second character. The
            // last pass finds none and uses Y: "010" gives Y, X, Y.
            const auto at = static_cast<std::size_t>(n) + 1;
            const bool xTerm = at <= seq.size() && seq[at - 1] == '0';
            double& own = xTerm ? X : Y;
            const double point = xTerm ? x : y;
            // Adds the logarithm to X or Y itself, so unlike add it also affects the following
            // passes.
            auto shift = [&](double f) {
                if (const auto t = ln(std::abs(f)))
                    own += *t;
            };
            switch (variant) {
            case 0: break;
            case 1: add(ln(std::abs(point / own * d))); break;
            case 2: add(ln(std::abs(point * std::cos(own) / own * d))); break;
            case 3: shift(point * std::cos(own) / own * d); break;
            case 4: shift(point * std::sin(own) / own * d); break;
            default: shift((std::cos(own) + std::sin(own)) / 2 * point / own * d); break;
            }
            // Comes after the shift, so variants 3 and up log the shifted value; variants 1 and 2
            // have already added their term.
            if (variant == 0 || variant >= 3)
                add(ln(std::abs(xTerm ? X * Y : X / Y)));
        }
        if (s < 0)
            s = -s;
        // An empty sequence makes this 0 / 0, which toInt rejects, so idx keeps its previous
        // value.
        if (const auto i = toInt(std::abs(s / length * p.formulaColourScale)))
            if (const auto j = toInt(*i + p.formulaColourMin))
                idx = *j;
        // The same fold as in lyapunov, but the limits are doubles, so the span is rounded first.
        if (idx > p.formulaColourMax)
            if (const auto m = modulo(idx, std::nearbyint(p.formulaColourMax - p.formulaColourMin)))
                if (const auto j = toInt(p.formulaColourMax - *m))
                    idx = *j;
        colour = entry(idx);
    }
};

}

void FractalParams::resetDefaults()
{
    const FractalParams fresh;
    // Saved before the assignment replaces every field; another field meant to survive a reset
    // must be saved and put back the same way.
    const auto keptBounds = bounds;
    const auto keptA = paramA;
    const auto keptB = paramB;
    const int keptIterations = maxIterations;
    *this = fresh;
    bounds = keptBounds;
    paramA = keptA;
    paramB = keptB;
    maxIterations = keptIterations;
}

double arcCos(double x)
{
    // Both ends are handled first because the formula below would divide by 0 there.
    if (x == 1)
        return 0;
    if (x == -1)
        return 4 * std::atan(1.0);
    if (std::abs(x) > 1 || std::isnan(x))
        return 0;
    // Uses acos(x) = atan(-x / sqrt(1 - x * x)) + pi/2; x = 0 gives pi/2.
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

int escapeIterations(const FractalParams& params, FractalKind kind, double x, double y)
{
    const std::size_t k = static_cast<std::size_t>(kind);
    const double a = params.paramA[k], b = params.paramB[k];
    double zx = x, zy = y, cx = a, cy = b, m = 2, bail = 4;
    // Mandelbrot starts from the parameters and adds the point at each step; Julia, the default
    // set above, does the reverse.
    if (kind == FractalKind::Mandelbrot) {
        zx = a;
        zy = b;
        cx = x;
        cy = y;
    } else if (kind == FractalKind::Quadratic) {
        // Selectors are truncated to integers, and values other than 0, 1 and 2 pick b. The
        // default map 0, 1, 2, 3 with factor 2 and bound 4 gives the same iteration as Julia.
        auto pick = [&](double selector) {
            switch (static_cast<int>(selector)) {
            case 0: return x;
            case 1: return y;
            case 2: return a;
            default: return b;
            }
        };
        zx = pick(params.channelMap[0]);
        zy = pick(params.channelMap[1]);
        cx = pick(params.channelMap[2]);
        cy = pick(params.channelMap[3]);
        m = params.channelMap[4];
        bail = params.channelMap[5];
    }
    int n = 0;
    const int limit = params.maxIterations;
    double xx = zx * zx, yy = zy * zy;
    // The bound is compared with the squared distance, so 4 means a radius of 2. A start already
    // at the bound returns 0, and a point that never escapes returns the limit.
    while (limit > n && xx + yy < bail) {
        // Needs the old zx, so it must run before zx is updated; xx and yy still hold the old
        // squares.
        zy = m * zx * zy + cy;
        zx = xx - yy + cx;
        xx = zx * zx;
        yy = zy * zy;
        ++n;
    }
    return n;
}

void renderFractal(const FractalParams& params, FractalKind kind, const GradientTable& table, double width, double height,
    FractalSink& sink)
{
    const FractalBounds& bounds = params.bounds[static_cast<std::size_t>(kind)];
    // The negated form also turns away NaN bounds.
    if (!(bounds.xMin < bounds.xMax && bounds.yMin < bounds.yMax))
        return;
    const double dx = (bounds.xMax - bounds.xMin) / width;
    const double dy = (bounds.yMax - bounds.yMin) / height;
    // A width or height of 0 gives an infinite step and ends here.
    if (dx == 0 || dy == 0 || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    Renderer r { params, kind, table };
    if (params.logBase != 0)
        r.logBase = std::log(static_cast<double>(params.logBase));
    r.a = params.paramA[static_cast<std::size_t>(kind)];
    r.b = params.paramB[static_cast<std::size_t>(kind)];
    // The escape-time kinds come first in the enum. Counts run from 0 to the limit, hence the
    // extra slot.
    if (kind <= FractalKind::Quadratic)
        r.shades.resize(static_cast<std::size_t>(std::max(params.maxIterations, 0)) + 1);
    std::vector<FractalPoint> points;
    int row = 0;
    // Both edges are included, so bounds 0 to 1 over 4 pixels visit 5 rows: 0, 0.25, 0.5, 0.75 and
    // 1. For steps that are not exact in binary, accumulated rounding decides whether the last one
    // is reached.
    for (double y = bounds.yMin; y <= bounds.yMax; y += dy) {
        ++row;
        sink.beginRow(row);
        // The vector is reused, so a sink must copy points it wants beyond its row call.
        points.clear();
        for (double x = bounds.xMin; x <= bounds.xMax; x += dx) {
            FractalPoint point;
            point.x = x;
            switch (kind) {
            case FractalKind::Lyapunov: r.lyapunov(x, y); break;
            case FractalKind::FormulaMap: r.formulaMap(x, y); break;
            default: r.escapeColour(escapeIterations(params, kind, x, y), point); break;
            }
            point.colour = r.colour;
            points.push_back(point);
        }
        sink.row(row, y, points);
    }
}

}
