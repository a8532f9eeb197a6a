// Each filter against a reference computed here, pixel by pixel, from its formula.

#include "gfx/filters/filter_context.h"
#include "gfx/filters/image_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <vector>

namespace {

using gfx::PixelArray;

// The reference pictures: 0-based, blue, green, red per pixel, and a fourth byte to keep.
struct Ref {
    int w = 0;
    int h = 0;
    // Row by row from the top, so pixel (x, y) sits at y * w + x. The accessors below check no
    // bounds; callers keep their neighbourhood reads inside the picture by shrinking the walked
    // box.
    std::vector<std::array<int, 4>> px;
    std::array<int, 4>& at(int x, int y) { return px[static_cast<std::size_t>(y * w + x)]; }
    const std::array<int, 4>& at(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
};

Ref randomPicture(int w, int h, unsigned seed)
{
    // A fixed seed gives the same picture on every run, so a failure can be repeated. The braces
    // evaluate their items left to right, which fixes which draw becomes which channel.
    std::mt19937 g(seed);
    Ref r { w, h, {} };
    for (int i = 0; i < w * h; ++i)
        r.px.push_back({ static_cast<int>(g() % 256), static_cast<int>(g() % 256), static_cast<int>(g() % 256),
            static_cast<int>(g() % 256) });
    return r;
}

PixelArray toArray(const Ref& r)
{
    // The array is filled as tightly packed rows of four bytes a pixel, in the same channel order
    // as Ref, so no swapping is needed.
    PixelArray p(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            for (int c = 0; c < 4; ++c)
                p.bytes[static_cast<std::size_t>((y * r.w + x) * 4 + c)] = static_cast<std::uint8_t>(r.at(x, y)[c]);
    return p;
}

void expectSame(const PixelArray& got, const Ref& want, const std::string& what)
{
    // Only the first five differences are reported, since one wrong formula would otherwise flood
    // the log with a message for nearly every byte. All four channels are compared, so a filter
    // that disturbs the fourth byte fails too. The size is taken from the expected picture; both
    // must have the same dimensions.
    int wrong = 0;
    for (int y = 0; y < want.h; ++y)
        for (int x = 0; x < want.w; ++x)
            for (int c = 0; c < 4; ++c) {
                const int g = got.bytes[static_cast<std::size_t>((y * want.w + x) * 4 + c)];
                if (g != want.at(x, y)[c] && wrong++ < 5)
                    ADD_FAILURE() << what << ": pixel " << x << "," << y << " channel " << c << " is " << g << ", want "
                                  << want.at(x, y)[c];
            }
}

int clampByte(int v) { return std::clamp(v, 0, 255); }
// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }
// Integer division drops the remainder, so 10, 20, 31 gives 61 / 3 = 20.
int greyOf(const std::array<int, 4>& p) { return (p[0] + p[1] + p[2]) / 3; }
// k for channel c (0 blue, 1 green, 2 red) of a colour with red in the low byte.
int colourByte(int colour, int c) { return c == 0 ? (colour >> 16 & 255) : c == 1 ? (colour >> 8 & 255) : colour % 256; }

// Rectangle as 0-based inclusive bounds.
struct Box {
    // Mind the order: both x bounds come first, then both y bounds. A picture of 11 x 9 is { 0,
    // 10, 0, 8 }.
    int x1, x2, y1, y2;
};

// A filter that reads the untouched source: every walked pixel from a function of the source.
Ref fromSource(const Ref& src, Box walk, const std::function<int(const Ref&, int c, int x, int y)>& value)
{
    // Starting from a copy keeps the pixels outside the walk and the fourth byte of those inside
    // it. The callback is handed src, never out, so the walking order has no effect on the result.
    Ref out = src;
    for (int y = walk.y1; y <= walk.y2; ++y)
        for (int x = walk.x1; x <= walk.x2; ++x)
            for (int c = 0; c < 3; ++c)
                out.at(x, y)[c] = value(src, c, x, y);
    return out;
}

// A filter that reads its own output: the values to the left and above are new.
Ref inPlace(const Ref& src, Box walk, const std::function<int(const Ref&, int c, int x, int y)>& value)
{
    // The callback is handed out while it is being written, so the order of the loops is part of
    // the expected result: at (x, y) the row above and the pixel to the left are already filtered,
    // those to the right and below are not.
    Ref out = src;
    for (int y = walk.y1; y <= walk.y2; ++y)
        for (int x = walk.x1; x <= walk.x2; ++x)
            for (int c = 0; c < 3; ++c)
                out.at(x, y)[c] = value(out, c, x, y);
    return out;
}

int n8(const Ref& p, int c, int x, int y)
{
    // Sums the eight neighbours without the centre. It reads one pixel out in each direction,
    // which is why its users walk inner(r, 1) or test for the edge first.
    int s = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy)
                s += p.at(x + dx, y + dy)[c];
    return s;
}

int b9(const Ref& p, int c, int x, int y, bool largest)
{
    // Starting from the centre makes the result cover all nine pixels; meeting the centre again in
    // the loop changes nothing.
    int v = p.at(x, y)[c];
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v = largest ? std::max(v, p.at(x + dx, y + dy)[c]) : std::min(v, p.at(x + dx, y + dy)[c]);
    return v;
}

struct Case {
    int filter;
    // Passed to the real filter only. The reference has its own constants worked out for this
    // strength, so changing one means changing the other.
    int strength;
    std::function<Ref(const Ref&, Box)> reference;
};

// On a box too small to shrink, the upper bound falls below the lower one and the walks over it do
// nothing.
Box inner(Box r, int by) { return { r.x1 + by, r.x2 - by, r.y1 + by, r.y2 - by }; }

const int colour = 0x204080; // red 0x80, green 0x40, blue 0x20

std::vector<Case> neighbourhoodCases()
{
    return {
        { gfx::Sharpen, 3, [](const Ref& s, Box r) { return inPlace(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              // For strength 3 the weights are 27 for the centre and -2 for each neighbour, 27 -
              // 16 = 11 in total, the divisor. A flat area therefore keeps its value: (2700 -
              // 1600) / 11 = 100.
              return clampByte((p.at(x, y)[c] * 27 - 2 * n8(p, c, x, y)) / 11); }); } },
        { gfx::Blur, 0, [](const Ref& s, Box r) { return inPlace(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              // The centre is left out of the mean. Eight bytes averaged cannot leave 0..255, so
              // no clamp is needed.
              return n8(p, c, x, y) / 8; }); } },
        { gfx::Smooth, 0, [](const Ref& s, Box r) { return inPlace(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              return (p.at(x, y)[c] + p.at(x - 1, y)[c] + p.at(x + 1, y)[c] + p.at(x, y - 1)[c] + p.at(x, y + 1)[c]) / 5; }); } },
        { gfx::EdgeEnhance, 2, [](const Ref& s, Box r) { return inPlace(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              // Centre 11 less eight neighbours leaves 3, the divisor, so flat areas stay as they
              // are here too.
              return clampByte((p.at(x, y)[c] * 11 - n8(p, c, x, y)) / 3); }); } },
        { gfx::Contour, colour, [](const Ref& s, Box r) { return fromSource(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              // In a flat area the eight differences cancel and the colour itself remains, for
              // instance 0x20 in blue.
              return clampByte(8 * p.at(x, y)[c] - n8(p, c, x, y) + colourByte(colour, c)); }); } },
        { gfx::Emboss, colour, [](const Ref& s, Box r) { return fromSource(s, { r.x1, r.x2 - 1, r.y1, r.y2 - 1 }, [](const Ref& p, int c, int x, int y) {
              // The comparison reaches one pixel right and down, so only the last column and row
              // are left out; the first ones are filtered. The absolute value rules out negative
              // results, hence just an upper limit.
              return std::min(std::abs(p.at(x, y)[c] - p.at(x + 1, y + 1)[c] + colourByte(colour, c)), 255); }); } },
        { gfx::Engrave, colour, [](const Ref& s, Box r) { return fromSource(s, { r.x1, r.x2 - 1, r.y1, r.y2 - 1 }, [](const Ref& p, int c, int x, int y) {
              return std::min(std::abs(p.at(x + 1, y + 1)[c] - p.at(x, y)[c] + colourByte(colour, c)), 255); }); } },
        { gfx::EmbossLeftRight, colour, [](const Ref& s, Box r) { return fromSource(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              // Three rows of left minus right are added to the colour, so a flat area shows the
              // plain colour and vertical edges show up lighter or darker depending on their
              // direction.
              int v = colourByte(colour, c);
              for (int dy = -1; dy <= 1; ++dy) v += p.at(x - 1, y + dy)[c] - p.at(x + 1, y + dy)[c];
              return clampByte(v); }); } },
        { gfx::EmbossRightLeft, colour, [](const Ref& s, Box r) { return fromSource(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              int v = colourByte(colour, c);
              for (int dy = -1; dy <= 1; ++dy) v += p.at(x + 1, y + dy)[c] - p.at(x - 1, y + dy)[c];
              return clampByte(v); }); } },
        { gfx::Relief, 0, [](const Ref& s, Box r) { return fromSource(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              // The six weights sum to zero, so d is 0 in a flat area and the result there is half
              // the value plus 50.
              const int d = 2 * p.at(x - 1, y - 1)[c] + p.at(x - 1, y)[c] + p.at(x, y - 1)[c] - p.at(x, y + 1)[c]
                  - p.at(x + 1, y)[c] - 2 * p.at(x + 1, y + 1)[c];
              return clampByte((p.at(x, y)[c] + d) / 2 + 50); }); } },
        { gfx::Dilate, 0, [](const Ref& s, Box r) { return fromSource(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              return b9(p, c, x, y, true); }); } },
        { gfx::Erode, 0, [](const Ref& s, Box r) { return fromSource(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              return b9(p, c, x, y, false); }); } },
        { gfx::MinusLocalMinimum, 0, [](const Ref& s, Box r) { return fromSource(s, inner(r, 1), [](const Ref& p, int c, int x, int y) {
              // The minimum includes the pixel itself, so the difference is never negative.
              return p.at(x, y)[c] - b9(p, c, x, y, false); }); } },
        { gfx::Watercolour, 0, [](const Ref& s, Box r) { return fromSource(s, inner(r, 2), [](const Ref& p, int c, int x, int y) {
              // Four 3 x 3 windows are tried, each having the pixel as one of its corners, and the
              // mean of the most even one wins. They reach two pixels out, hence inner(r, 2). The
              // starting value lies above the largest possible spread, 9 * 255 = 2295.
              int best = 99999, mean = 0;
              for (const auto& [qx, qy] : { std::pair(-2, -2), std::pair(0, -2), std::pair(-2, 0), std::pair(0, 0) }) {
                  int sum = 0;
                  for (int j = 0; j < 9; ++j) sum += p.at(x + qx + j % 3, y + qy + j / 3)[c];
                  int spread = 0;
                  for (int j = 0; j < 9; ++j) spread += std::abs(p.at(x + qx + j % 3, y + qy + j / 3)[c] - sum / 9);
                  // The strict comparison lets the earlier window win a tie, in the order upper
                  // left, upper right, lower left, lower right.
                  if (spread < best) { best = spread; mean = sum / 9; }
              }
              return mean; }); } },
        { gfx::Pixelate, 3, [](const Ref& s, Box r) {
              // Blocks on a 3 x 3 grid from the picture's corner, columns and rows past the rectangle left
              // out; a pixel before the first block of its row keeps the last average taken (0 at first).
              Ref out = s;
              // Declared outside the row loop because the average is carried from one row into the
              // next. With columns 2 to 8, pixel (2, 1) comes before any block and gets 0, while
              // (2, 2) gets the average of the block at columns 6 to 8 taken in row 1.
              int avg[3] = { 0, 0, 0 };
              for (int y = r.y1; y <= r.y2; ++y)
                  for (int x = r.x1; x <= r.x2; ++x) {
                      if (x % 3 == 0) {
                          int sum[3] = { 0, 0, 0 }, n = 0;
                          // A block starts at its grid row even when that lies above the
                          // rectangle: for y = 1 it covers rows 0 to 2. It is cut at the lower and
                          // right bounds, so n can be below 9, but it holds at least the pixel (x,
                          // y), so the division below never meets zero.
                          for (int yy = y / 3 * 3; yy < y / 3 * 3 + 3 && yy <= r.y2; ++yy)
                              for (int xx = x; xx < x + 3 && xx <= r.x2; ++xx, ++n)
                                  for (int c = 0; c < 3; ++c) sum[c] += s.at(xx, yy)[c];
                          for (int c = 0; c < 3; ++c) avg[c] = sum[c] / n;
                      }
                      for (int c = 0; c < 3; ++c) out.at(x, y)[c] = avg[c];
                  }
              return out; } },
    };
}

std::vector<Case> pointCases()
{
    // Turns a formula for one channel, given its value, its number and the whole pixel, into a
    // reference that walks the full rectangle. f is captured by value because the cases are used
    // after this function has returned.
    auto each = [](std::function<int(int v, int c, const std::array<int, 4>& p)> f) {
        return [f](const Ref& s, Box r) { return fromSource(s, r, [f](const Ref& p, int c, int x, int y) { return f(p.at(x, y)[c], c, p.at(x, y)); }); };
    };
    // Percentages are single precision factors widened to double, and the difference shows at
    // halves: 15 * 1.3 is 19.5 and would round to 20, but 1.3f is slightly less than 1.3 and gives
    // 19. Writing 1.3 in its place would change the expected pixels.
    return {
        { gfx::Invert, 0, each([](int v, int, const auto&) { return 255 - v; }) },
        { gfx::Grey, 0, each([](int, int, const auto& p) { return greyOf(p); }) },
        { gfx::Brightness, 30, each([](int v, int, const auto&) { return clampByte(roundHalfEven(v * static_cast<double>(1.3f))); }) },
        { gfx::Brightness, -100, each([](int, int, const auto&) { return 0; }) },
        { gfx::ChannelSwap, 1, each([](int, int c, const auto& p) { return c == 0 ? p[1] : c == 1 ? p[2] : p[0]; }) },
        { gfx::ChannelSwap, 5, each([](int, int c, const auto& p) { return c == 0 ? p[0] : c == 1 ? p[2] : p[1]; }) },
        { gfx::ChannelSwap, 6, each([](int v, int, const auto&) { return v; }) },
        { gfx::Threshold, 0xB4B4B4, each([](int, int, const auto& p) { return p[0] < 180 && p[1] < 180 && p[2] < 180 ? 0 : 255; }) },
        { gfx::Saturation, 40, each([](int v, int, const auto& p) { return clampByte(roundHalfEven(v + static_cast<double>(0.4f) * (v - greyOf(p)))); }) },
        { gfx::Saturation, -100, each([](int, int, const auto& p) { return greyOf(p); }) },
        { gfx::Gamma, 110, each([](int v, int, const auto&) { return roundHalfEven(std::pow(v / 255.0, 1 / static_cast<double>(1.1f)) * 255); }) },
        { gfx::AverageWithColour, colour, each([](int v, int c, const auto&) { return roundHalfEven((v + colourByte(colour, c)) / 2.0); }) },
        { gfx::HalfDifferenceFromColour, colour, each([](int v, int c, const auto&) { return clampByte(roundHalfEven((v - colourByte(colour, c)) / 2.0)); }) },
        { gfx::Contrast, 40, [](const Ref& s, Box r) {
              long long sum = 0;
              for (int y = r.y1; y <= r.y2; ++y) for (int x = r.x1; x <= r.x2; ++x) sum += greyOf(s.at(x, y));
              // The pivot is the mean grey of the rectangle alone, cut to an integer, so the same
              // pixel can come out differently under another rectangle.
              const int m = static_cast<int>(sum / ((r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1)));
              Ref out = s;
              for (int y = r.y1; y <= r.y2; ++y)
                  for (int x = r.x1; x <= r.x2; ++x) {
                      int v[3];
                      for (int c = 0; c < 3; ++c) v[c] = roundHalfEven((s.at(x, y)[c] - m) * static_cast<double>(1.4f) + m);
                      // Pass the overflow, halved, to the other two channels, until all fit.
                      auto out_ = [&](int c) { return v[c] < 0 || v[c] > 255; };
                      // Channels are handled in order and each sees what the earlier ones passed
                      // on: 300, 100, 50 spills (300 - 255) / 2 = 22 and becomes 255, 122, 72. A
                      // spill can push a channel already settled out of range again, so the pass
                      // is repeated.
                      while (out_(0) || out_(1) || out_(2)) {
                          if (v[0] <= 0 && v[1] <= 0 && v[2] <= 0) v[0] = v[1] = v[2] = 0;
                          // Needed for the loop to end when no channel has room left. From 255,
                          // 255, 260 the passes would otherwise reach 257, 256, 255 and come back
                          // to those same three values each time.
                          if (v[0] >= 255 && v[1] >= 255 && v[2] >= 255) v[0] = v[1] = v[2] = 255;
                          for (int c = 0; c < 3; ++c) {
                              // Halving cuts toward zero, so an overflow of 1 spills nothing and
                              // is simply dropped.
                              const int spill = v[c] < 0 ? v[c] / 2 : v[c] > 255 ? (v[c] - 255) / 2 : 0;
                              if (v[c] < 0 || v[c] > 255) {
                                  for (int o = 0; o < 3; ++o) if (o != c) v[o] += spill;
                                  v[c] = v[c] < 0 ? 0 : 255;
                              }
                          }
                      }
                      for (int c = 0; c < 3; ++c) out.at(x, y)[c] = v[c];
                  }
              return out; } },
        { gfx::LevelStretch, 0, [](const Ref& s, Box r) {
              // The limits start at the opposite ends so that the first pixel replaces both. Each
              // channel is stretched on its own.
              int lo[3] = { 255, 255, 255 }, hi[3] = { 0, 0, 0 };
              for (int y = r.y1; y <= r.y2; ++y)
                  for (int x = r.x1; x <= r.x2; ++x)
                      for (int c = 0; c < 3; ++c) { lo[c] = std::min(lo[c], s.at(x, y)[c]); hi[c] = std::max(hi[c], s.at(x, y)[c]); }
              return fromSource(s, r, [lo, hi](const Ref& p, int c, int x, int y) {
                  // With lo = 50 and hi = 150, a value of 75 becomes 25 * 255 / 100 = 63.75,
                  // rounded to 64. The formula needs hi above lo, since a channel with a single
                  // value would divide 0 by 0.
                  return roundHalfEven((p.at(x, y)[c] - lo[c]) * 255.0 / (hi[c] - lo[c])); }); } },
    };
}

int meanGrey(const Ref& s, Box r)
{
    long long sum = 0;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            sum += greyOf(s.at(x, y));
    // Both bounds are inclusive, hence the + 1 in each factor. The remainder is cut here as well
    // as in each grey.
    return static_cast<int>(sum / ((r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1)));
}

Ref errorDiffused(const Ref& s, Box r, int strength, int divisor, const std::vector<std::array<int, 3>>& weights /* row, dx, w */)
{
    // Greys and the threshold come from the untouched source; what earlier pixels contribute
    // arrives only through err. The divisor passed in equals the sum of the weights, for example 7
    // + 3 + 5 + 1 = 16.
    Ref out = s;
    const int m = meanGrey(s, r);
    // Errors by (row, column), rows counted from the current one.
    std::vector<std::vector<int>> err(static_cast<std::size_t>(r.y2 + 3), std::vector<int>(static_cast<std::size_t>(s.w), 0));
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) {
            // Strength counts in tenths and weakens the error as it grows: 10 applies it in full,
            // 20 by half. Multiplying first matters in integers, as 7 * 10 / 15 is 4 while 10 / 15
            // alone would be 0.
            const int level = clampByte(greyOf(s.at(x, y)) + err[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] * 10 / strength);
            const int v = level < m ? 0 : 255;
            out.at(x, y)[0] = out.at(x, y)[1] = out.at(x, y)[2] = v;
            // Level 100 under a mean of 120 turns black and leaves an error of 100. With the
            // weights 7, 3, 5, 1 over 16 the neighbours get 43, 18, 31 and 6; the 2 lost to
            // cutting are not made up for.
            const int e = level - v;
            for (const auto& [row, dx, w] : weights) {
                const int col = x + dx;
                // Shares past the right or lower bound are dropped, not handed to other pixels. On
                // the left the limit is the picture's edge, so a share may land left of the
                // rectangle, where the walk never reads it.
                if (col < 0 || col > r.x2 || y + row > r.y2)
                    continue;
                err[static_cast<std::size_t>(y + row)][static_cast<std::size_t>(col)] += e * w / divisor;
            }
        }
    return out;
}

std::vector<Case> ditherAndGeometryCases()
{
    return {
        { gfx::OrderedDither, 0, [](const Ref& s, Box r) {
              // The table is indexed by picture coordinates, so the pattern does not shift with
              // the rectangle. Grey / 16 + 1 runs from 1 to 16: grey 100 gives 7 and turns white
              // on the seven cells holding 1 to 7.
              static constexpr int t[4][4] = { { 1, 13, 4, 16 }, { 9, 5, 12, 8 }, { 3, 15, 2, 14 }, { 11, 7, 10, 6 } };
              return fromSource(s, r, [](const Ref& p, int, int x, int y) { return greyOf(p.at(x, y)) / 16 + 1 >= t[y % 4][x % 4] ? 255 : 0; }); } },
        { gfx::EnhancedBlackWhite, 0, [](const Ref& s, Box r) {
              Ref out = s;
              const int m = meanGrey(s, r);
              // Not reset between rows, so the last pixel of a row still influences the first one
              // of the next.
              int carry = 0;
              for (int y = r.y1; y <= r.y2; ++y)
                  for (int x = r.x1; x <= r.x2; ++x) {
                      int sum = 0;
                      // Sharpens with weights 10 and -1 over 2 before the grey is taken. The raw
                      // value is used on the picture's first column and row but on the rectangle's
                      // last ones, so the left edge of an inner rectangle is sharpened using
                      // pixels outside it.
                      for (int c = 0; c < 3; ++c)
                          sum += x > 0 && y > 0 && x < r.x2 && y < r.y2 ? clampByte((10 * s.at(x, y)[c] - n8(s, c, x, y)) / 2) : s.at(x, y)[c];
                      const int level = clampByte(sum / 3 + carry);
                      const int v = level < m ? 0 : 255;
                      out.at(x, y)[0] = out.at(x, y)[1] = out.at(x, y)[2] = v;
                      // A quarter of the error goes to the next pixel walked: level 100 turned
                      // black carries 25, level 200 turned white carries -55 / 4 = -13.
                      carry = (level - v) / 4;
                  }
              return out; } },
        { gfx::FloydSteinberg, 10, [](const Ref& s, Box r) { return errorDiffused(s, r, 10, 16, { { 0, 1, 7 }, { 1, -1, 3 }, { 1, 0, 5 }, { 1, 1, 1 } }); } },
        { gfx::FloydSteinberg, 15, [](const Ref& s, Box r) { return errorDiffused(s, r, 15, 16, { { 0, 1, 7 }, { 1, -1, 3 }, { 1, 0, 5 }, { 1, 1, 1 } }); } },
        { gfx::Burkes, 10, [](const Ref& s, Box r) { return errorDiffused(s, r, 10, 32,
              { { 0, 1, 8 }, { 0, 2, 4 }, { 1, -2, 2 }, { 1, -1, 4 }, { 1, 0, 8 }, { 1, 1, 4 }, { 1, 2, 2 } }); } },
        { gfx::Stucki, 20, [](const Ref& s, Box r) { return errorDiffused(s, r, 20, 42,
              { { 0, 1, 8 }, { 0, 2, 4 }, { 1, -2, 2 }, { 1, -1, 4 }, { 1, 0, 8 }, { 1, 1, 4 }, { 1, 2, 2 },
                { 2, -2, 1 }, { 2, -1, 2 }, { 2, 0, 4 }, { 2, 1, 2 }, { 2, 2, 1 } }); } },
        { gfx::MirrorLeftRight, 0, [](const Ref& s, Box r) { return fromSource(s, r, [r](const Ref& p, int c, int x, int y) { return p.at(r.x1 + r.x2 - x, y)[c]; }); } },
        { gfx::FlipTopBottom, 0, [](const Ref& s, Box r) { return fromSource(s, r, [r](const Ref& p, int c, int x, int y) { return p.at(x, r.y1 + r.y2 - y)[c]; }); } },
        { gfx::ReflectRightHalf, 0, [](const Ref& s, Box r) { return fromSource(s, r, [r](const Ref& p, int c, int x, int y) {
              // For columns 2 to 8, column 2 takes column 8 and column 4 takes column 6, while the
              // middle column 5 fails the strict test and keeps its own value.
              return x - r.x1 < r.x2 - x ? p.at(r.x1 + r.x2 - x, y)[c] : p.at(x, y)[c]; }); } },
        { gfx::ReflectBottomHalf, 0, [](const Ref& s, Box r) { return fromSource(s, r, [r](const Ref& p, int c, int x, int y) {
              // For rows 1 to 6, row 3 takes row 4; with an even count there is no middle row, and
              // rows 4 to 6 stay.
              return y - r.y1 < r.y2 - y ? p.at(x, r.y1 + r.y2 - y)[c] : p.at(x, y)[c]; }); } },
    };
}

// Each case on the whole picture and on a rectangle away from the edges.
void runCases(const std::vector<Case>& cases)
{
    const Ref picture = randomPicture(11, 9, 7);
    struct Area { int x, w, y, h; Box box; };
    // The call counts from 1 and the box from 0, and the width is added to the start: x = 3, w = 6
    // means columns 3 to 9, which is 2 to 8 in the box. Four zeros select the whole picture.
    for (const Area a : { Area { 0, 0, 0, 0, { 0, 10, 0, 8 } }, Area { 3, 6, 2, 5, { 2, 8, 1, 6 } } })
        for (const Case& c : cases) {
            // The filter overwrites its array, so each case gets a fresh one while the reference
            // reads the same untouched picture.
            PixelArray p = toArray(picture);
            gfx::applyImageFilter(c.filter, p, c.strength, a.x, a.w, a.y, a.h);
            expectSame(p, c.reference(picture, a.box), "filter " + std::to_string(c.filter) + " strength " + std::to_string(c.strength)
                    + " at " + std::to_string(a.x));
        }
}

TEST(ImageFilter, NeighbourhoodFiltersFollowTheirFormulas) { runCases(neighbourhoodCases()); }
TEST(ImageFilter, PointAndColourFiltersFollowTheirFormulas) { runCases(pointCases()); }
TEST(ImageFilter, DitheringAndGeometricFiltersFollowTheirFormulas) { runCases(ditherAndGeometryCases()); }

TEST(ImageFilter, RandomFiltersDrawFromTheGenerator)
{
    const Ref picture = randomPicture(8, 6, 3);
    std::vector<double> draws;
    std::mt19937 g(1);
    gfx::FilterHooks hooks;
    // Every number handed out is also recorded, so the references below can replay the exact
    // sequence. They must use it up in the filter's own order: rows, then columns, then channels.
    hooks.random = [&] { draws.push_back(std::uniform_real_distribution<double>(0, 1)(g)); return draws.back(); };
    // Noise: one draw per channel, v + (2s + 1) r - s.
    PixelArray p = toArray(picture);
    // Strength 20 gives the factor 2 * 20 + 1 = 41, so a draw of 0 moves a channel by -20 and a
    // draw near 1 by almost 21. The draw is narrowed to float before use, and the reference does
    // the same.
    gfx::applyImageFilter(gfx::Noise, p, 20, 0, 0, 0, 0, hooks);
    std::size_t i = 0;
    Ref want = picture;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                want.at(x, y)[c] = clampByte(roundHalfEven(picture.at(x, y)[c] + 41.0 * static_cast<float>(draws[i++]) - 20));
    expectSame(p, want, "noise");
    // Diffuse: two draws a pixel, displacements kept inside the picture and short of x2, y2.
    draws.clear();
    p = toArray(picture);
    gfx::applyImageFilter(gfx::Diffuse, p, 4, 0, 0, 0, 0, hooks);
    want = picture;
    i = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Strength 4 gives shifts from -2 to 2: a draw of 0.9 gives 1.6, rounded to 2. Both
            // draws are used up even when a shift is cancelled below, which keeps i in step.
            int dx = roundHalfEven(4 * static_cast<float>(draws[i]) - 2.0f), dy = roundHalfEven(4 * static_cast<float>(draws[i + 1]) - 2.0f);
            i += 2;
            // A shift that would leave the picture is cancelled, not shortened to the edge, and
            // each axis is judged separately.
            if (x + dx < 0 || x + dx > 7) dx = 0;
            if (y + dy < 0 || y + dy > 5) dy = 0;
            // Reads want and not picture, because the filter works in place: a shift up or left
            // fetches a pixel that has already been diffused.
            for (int c = 0; c < 3; ++c) want.at(x, y)[c] = want.at(x + dx, y + dy)[c];
        }
    expectSame(p, want, "diffuse");
}

// The filters' rounding is nearbyint's: halves to even, on both sides of zero and far from it.
TEST(ImageFilter, RoundingGivesHalvesToTheEvenNeighbour)
{
    std::mt19937 g(3);
    // 0.49999999999999994 is the double just below 0.5; adding 0.5 and cutting would wrongly give
    // 1. The last two values round to even results that still fit an int, 2147483646 and
    // -2147483648.
    std::vector<double> values { 0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 254.5, 255.5, -0.0, 0.49999999999999994,
        1000000000.5, 1000000001.5, 2147483646.5, -2147483647.5 };
    for (int k = -2000; k <= 2000; ++k)
        values.push_back(k / 8.0);
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::uniform_real_distribution<double>(-400, 400)(g));
    for (const double v : values)
        EXPECT_EQ(gfx::filters::roundEven(v), static_cast<int>(std::nearbyint(v))) << v;
}

// Without a source of the caller's, noise draws the engine's own numbers, k / 2^24, and follows
// the same formula with them.
TEST(ImageFilter, NoiseFromTheEnginesOwnNumbersFollowsItsFormula)
{
    const Ref picture = randomPicture(9, 7, 5);
    for (const int strength : { 1, 20, 100 }) {
        // Reseeded for each strength, since every run uses up numbers. The twin starts from the
        // same seed and has to be asked once per channel in walking order to stay level with the
        // filter.
        gfx::filters::ownUniforms() = gfx::filters::OwnUniforms(42);
        gfx::filters::OwnUniforms twin(42);
        PixelArray p = toArray(picture);
        gfx::applyImageFilter(gfx::Noise, p, strength, 0, 0, 0, 0);
        Ref want = picture;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                for (int c = 0; c < 3; ++c)
                    want.at(x, y)[c] = clampByte(roundHalfEven(
                        picture.at(x, y)[c] + (2.0 * strength + 1) * static_cast<float>(twin.next()) - strength));
        expectSame(p, want, "noise " + std::to_string(strength));
    }
}

TEST(ImageFilter, RectanglesAreClippedAndEmptyOnesChangeNothing)
{
    struct Case { int x, w, y, h; gfx::FilterRect want; };
    // Results count from 1 with inclusive ends on a 20 x 10 picture. The end is start plus width,
    // cut at the picture, and a start of 0 is then raised to 1: so x = 0, w = 0 gives 1 to 0, an
    // empty range, unless all four values are 0. A width of 0 at x = 5 still covers one column.
    for (const Case c : { Case { 0, 0, 0, 0, { 1, 20, 1, 10 } }, Case { 0, 20, 0, 10, { 1, 20, 1, 10 } },
             Case { 5, 100, 3, 100, { 5, 20, 3, 10 } }, Case { 5, 0, 1, 2, { 5, 5, 1, 3 } }, Case { 0, 0, 1, 2, { 1, 0, 1, 3 } },
             Case { 4, -2, 1, 2, { 4, 2, 1, 3 } } }) {
        const gfx::FilterRect r = gfx::filterRect(20, 10, c.x, c.w, c.y, c.h);
        EXPECT_EQ(r.x1, c.want.x1);
        EXPECT_EQ(r.x2, c.want.x2);
        EXPECT_EQ(r.y1, c.want.y1);
        EXPECT_EQ(r.y2, c.want.y2);
    }
    const Ref picture = randomPicture(6, 6, 9);
    for (const int filter : { 0, 38, static_cast<int>(gfx::Invert) }) {
        PixelArray p = toArray(picture);
        // Invert gets x = 3, w = -1, hence columns 3 to 2, which is empty. Numbers 0 and 38 lie
        // just outside the filter numbers 1 to 37.
        gfx::applyImageFilter(filter, p, 0, filter == gfx::Invert ? 3 : 0, filter == gfx::Invert ? -1 : 0, 0, 0);
        expectSame(p, picture, "filter " + std::to_string(filter));
        // The mark must also be cleared when nothing was done, or the next call would be turned
        // away as a second one.
        EXPECT_FALSE(gfx::filterBusy());
    }
}

TEST(ImageFilter, ASecondCallWhileOneRunsReturnsAtOnce)
{
    const Ref picture = randomPicture(5, 4, 2);
    PixelArray outer = toArray(picture);
    int pumps = 0;
    gfx::FilterHooks hooks;
    hooks.pump = [&] {
        ++pumps;
        EXPECT_TRUE(gfx::filterBusy());
        // A separate array, which shows that the refusal covers any filtering during the run and
        // not just the picture being worked on.
        PixelArray inner = toArray(picture);
        gfx::applyImageFilter(gfx::Invert, inner, 0, 0, 0, 0, 0);
        expectSame(inner, picture, "inner call");
    };
    std::vector<int> progress;
    hooks.progress = [&](int value, int maximum) { progress.push_back(value); EXPECT_EQ(maximum, 3); };
    gfx::applyImageFilter(gfx::Invert, outer, 0, 0, 0, 0, 0, hooks);
    EXPECT_EQ(pumps, 5); // once a row and once at the end
    // One 0 comes first, then the values 0 to 3 for the four rows, so the last value equals the
    // maximum.
    EXPECT_EQ(progress, (std::vector<int> { 0, 0, 1, 2, 3 }));
    EXPECT_FALSE(gfx::filterBusy());
    // PixelArray::at counts from 1 and Ref from 0, so both sides name the first channel of the
    // first pixel. It also shows that the outer run finished in spite of the calls inside it.
    EXPECT_EQ(outer.at(1, 1, 1), 255 - picture.at(0, 0)[0]);
}

TEST(ImageFilter, FiltersAQImageInPlace)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 31));
    gfx::applyImageFilter(gfx::Grey, image, 0, 0, 0, 0, 0);
    EXPECT_EQ(image.pixel(2, 1), qRgb(20, 20, 20));
    // The documented flat-area results: relief (v \ 2) + 50, filter 27 gives 0.
    image.fill(qRgb(100, 100, 100));
    // The differences cancel in a flat area, leaving 100 / 2 + 50 = 100. The corner is outside the
    // walk and keeps its 100.
    gfx::applyImageFilter(gfx::Relief, image, 0, 0, 0, 0, 0);
    EXPECT_EQ(qRed(image.pixel(1, 1)), 100);
    EXPECT_EQ(qRed(image.pixel(0, 0)), 100);
}

}

namespace {

// The strengths the image editor and the statements give, one a filter.
int strengthOf(int filter)
{
    static const std::map<int, int> strengths { { gfx::Sharpen, 2 }, { gfx::Diffuse, 4 }, { gfx::EdgeEnhance, 1 },
        { gfx::Contour, 0x808080 }, { gfx::Emboss, 0x808080 }, { gfx::Brightness, 10 }, { gfx::Pixelate, 3 },
        { gfx::ChannelSwap, 2 }, { gfx::Contrast, 10 }, { gfx::Threshold, 0xB4B4B4 }, { gfx::FloydSteinberg, 15 },
        { gfx::Burkes, 15 }, { gfx::Stucki, 15 }, { gfx::Noise, 25 }, { gfx::Saturation, 15 }, { gfx::Gamma, 110 },
        { gfx::AverageWithColour, 0xFFFFFF }, { gfx::HalfDifferenceFromColour, 0x404040 } };
    const auto found = strengths.find(filter);
    // Filters absent from the table get 0.
    return found == strengths.end() ? 0 : found->second;
}

QImage pictureOf(const Ref& r, QImage::Format format)
{
    // Copying the bytes straight into ARGB32 relies on a little-endian machine, where such a pixel
    // lies in memory as blue, green, red, alpha. Other formats are then reached by conversion,
    // which drops the fourth byte's value for those without alpha.
    const PixelArray p = toArray(r);
    QImage image(r.w, r.h, QImage::Format_ARGB32);
    for (int y = 0; y < r.h; ++y)
        std::memcpy(image.scanLine(y), p.bytes.data() + 4 * static_cast<std::size_t>(r.w) * y, 4 * static_cast<std::size_t>(r.w));
    return image.convertToFormat(format);
}

// The same picture's filtered pixels on an array, the randomness drawn alike.
PixelArray filteredArray(const QImage& image, int filter, int x, int w, int y, int h)
{
    PixelArray p = gfx::toPixelArray(image);
    // The seed and the distribution must match those in the test that calls this, or Noise and
    // Diffuse would draw different numbers on the two sides.
    std::mt19937 g(3);
    gfx::FilterHooks hooks;
    hooks.random = [&] { return std::uniform_real_distribution<double>(0, 1)(g); };
    gfx::applyImageFilter(filter, p, strengthOf(filter), x, w, y, h, hooks);
    return p;
}

}

TEST(ImageFilter, AQImageGetsThePixelsOfItsArrayAndACopySharingItKeepsItsOwn)
{
    const Ref picture = randomPicture(13, 10, 4);
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888 })
        for (int filter = 1; filter <= 37; ++filter)
            for (const std::array<int, 4> area : { std::array { 0, 0, 0, 0 }, std::array { 3, 7, 2, 5 } }) {
                QImage image = pictureOf(picture, format);
                // This copy shares its pixel data with image, while before is a deep copy with
                // data of its own. A filter writing without detaching first would change shared as
                // well, and the last check would find it different from before.
                const QImage shared = image;
                const QImage before = image.copy();
                std::mt19937 g(3);
                gfx::FilterHooks hooks;
                hooks.random = [&] { return std::uniform_real_distribution<double>(0, 1)(g); };
                gfx::applyImageFilter(filter, image, strengthOf(filter), area[0], area[1], area[2], area[3], hooks);
                const std::string what = "filter " + std::to_string(filter) + " format " + std::to_string(format);
                // RGB888 has three bytes a pixel and comes back as RGB32; the two formats with
                // four bytes keep theirs.
                EXPECT_EQ(image.format(), format == QImage::Format_ARGB32 ? QImage::Format_ARGB32 : QImage::Format_RGB32) << what;
                EXPECT_TRUE(gfx::toPixelArray(image).bytes == filteredArray(before, filter, area[0], area[1], area[2], area[3]).bytes)
                    << what;
                EXPECT_EQ(shared, before) << what;
            }
}

TEST(ImageFilter, AMessageRunThatDrawsOnTheImageOrReplacesItLeavesTheFilterWhole)
{
    const Ref picture = randomPicture(9, 7, 6);
    const QImage original = pictureOf(picture, QImage::Format_RGB32);
    // The expected picture comes from an undisturbed run on a deep copy, so original stays
    // available as the start of both parts.
    QImage wanted = original.copy();
    gfx::applyImageFilter(gfx::MirrorLeftRight, wanted, 0, 0, 0, 0, 0);

    // Drawn on meanwhile: the filtered picture goes over it, as it would over the old bytes.
    QImage image = original.copy();
    gfx::FilterHooks hooks;
    // The hook captures the very variable being filtered, so each message run paints over the
    // image in the middle of the work. Mirroring needs the far end of each row, so any red read
    // back would show in the result.
    hooks.pump = [&] { image.fill(Qt::red); };
    gfx::applyImageFilter(gfx::MirrorLeftRight, image, 0, 0, 0, 0, 0, hooks);
    EXPECT_EQ(image, wanted);

    // Replaced by one of another size: the replacement stays.
    image = original.copy();
    // The new image has a different size, so the filtered rows of the old one no longer fit, and
    // the result is expected to be dropped instead of written.
    hooks.pump = [&] { image = QImage(4, 4, QImage::Format_RGB32); image.fill(Qt::blue); };
    gfx::applyImageFilter(gfx::FlipTopBottom, image, 0, 0, 0, 0, 0, hooks);
    EXPECT_EQ(image.size(), QSize(4, 4));
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 255));
}
