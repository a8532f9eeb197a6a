/*
 * Repaints rectangles of a picture in place, reading each pixel, computing new components as
 * doubles and writing them back. Grid and frame go through shift(), which adds or takes away an
 * amount; the gradient computes its own colour and may mix it with the old one. Both check
 * inside() before touching a pixel, so a rectangle may stick out of the picture, and put() rounds
 * and clamps at the end.
 */
#include "gfx/area_painting.h"

#include "gfx/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gfx {

namespace {

bool inside(const QImage& picture, int x, int y)
{
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height();
}

std::array<double, 3> componentsAt(const QImage& picture, int x, int y)
{
    const Rgb c = fromQRgb(picture.pixel(x, y));
    return { static_cast<double>(red(c)), static_cast<double>(green(c)), static_cast<double>(blue(c)) };
}

// Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The clamp keeps a shifted
// component from wrapping: 40 - 64 is stored as 0.
int component(double v)
{
    return std::clamp(static_cast<int>(roundHalfEven(v)), 0, 255);
}

void put(QImage& picture, int x, int y, const std::array<double, 3>& c)
{
    picture.setPixel(x, y, toQRgb(rgb(component(c[0]), component(c[1]), component(c[2]))));
}

// Every component moved by amount: taken away when darkening, added otherwise.
void shift(QImage& picture, int x, int y, double amount, bool darken)
{
    if (!inside(picture, x, y))
        return;
    std::array<double, 3> c = componentsAt(picture, x, y);
    for (double& v : c)
        v = darken ? v - amount : v + amount;
    put(picture, x, y, c);
}

}

void paintGridLines(QImage& picture, int left, int top, double width, double height, const GridLines& grid)
{
    const int o = grid.style;
    // At least 1, since a spacing of 0 would keep the loops below from advancing.
    const int s = std::max(grid.spacing, 1);
    if ((o == 6 || o == 7 || o == 10 || o == 11) && s < height) {
        const bool darken = o == 6 || o == 10;
        for (int x = left; x <= left + width; ++x)
            for (int y = top; y <= top + height; y += s)
                shift(picture, x, y, grid.rate, darken);
    }
    // Styles 10 and 11 run both blocks, so a pixel where a row and a column cross is shifted
    // twice: 200 darkened at rate 64 becomes 136, then 72.
    if ((o == 8 || o == 9 || o == 10 || o == 11) && s < width) {
        const bool darken = o == 8 || o == 10;
        for (int x = left; x <= left + width; x += s)
            for (int y = top; y <= top + height; ++y)
                shift(picture, x, y, grid.rate, darken);
    }
}

int paintFadingFrame(QImage& picture, int left, int top, double width, double height, int style, int border)
{
    int b = border;
    if (b > width)
        b = static_cast<int>(roundHalfEven(width));
    if (b > height)
        b = static_cast<int>(roundHalfEven(height));
    const bool darken = style == 6;
    // The amount falls from 125 at the edge to 0 at the inner end. A band of 5 has step 25 and
    // shifts its six lines by 125, 100, 75, 50, 25 and 0. With a band of 0 one line is still
    // shifted by the full 125.
    const float step = b != 0 ? 125.0f / static_cast<float>(b) : 0.0f;
    auto fade = [](float amount, float by) {
        const float next = amount - by;
        return next < 1 ? 0.0f : next;
    };
    const int right = static_cast<int>(std::floor(left + width));
    const int bottom = static_cast<int>(std::floor(top + height));
    float amount = 125;
    // The four sides are painted one after another on the same picture, so corner pixels, lying in
    // two bands, are shifted twice.
    for (int x = left; x <= left + b; ++x, amount = fade(amount, step))
        for (int y = top; y <= top + height; ++y)
            shift(picture, x, y, amount, darken);
    amount = 125;
    for (int x = right; x >= right - b; --x, amount = fade(amount, step))
        for (int y = top; y <= top + height; ++y)
            shift(picture, x, y, amount, darken);
    amount = 125;
    for (int y = top; y <= top + b; ++y, amount = fade(amount, step))
        for (int x = left; x <= left + width; ++x)
            shift(picture, x, y, amount, darken);
    amount = 125;
    for (int y = bottom; y >= bottom - b; --y, amount = fade(amount, step))
        for (int x = left; x <= left + width; ++x)
            shift(picture, x, y, amount, darken);
    return b;
}

void paintGradient(QImage& picture, int left, int top, double width, double height, const Gradient& gradient)
{
    const std::array<int, 3> c1 { red(gradient.from), green(gradient.from), blue(gradient.from) };
    const std::array<int, 3> c2 { red(gradient.to), green(gradient.to), blue(gradient.to) };
    const int o = gradient.style;
    const bool horizontal = o == 6 || o == 8;
    const bool vertical = o == 7 || o == 9;
    const bool halfTransparent = o == 8 || o == 9 || o == 11;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (int y = top; y <= top + height; ++y)
        for (int x = left; x <= left + width; ++x) {
            const auto dx = static_cast<float>(x - left), dy = static_cast<float>(y - top);
            // Horizontal and vertical divide by the full length: from 0 to 200 over width 100
            // gives 2 per pixel, so 100 at x offset 50. The diagonal divisor shrinks towards the
            // bottom right, so the value there can pass the end colour; put() clamps it. A divisor
            // of 0 leaves the start colour.
            const float divisor = horizontal ? w : vertical ? h : 2 * (h - dy) + (w - dx);
            const float distance = vertical ? dy : dx;
            std::array<double, 3> v {};
            for (std::size_t i = 0; i < 3; ++i) {
                const float d = c1[i] == c2[i] || divisor == 0 ? 0.0f : static_cast<float>(c2[i] - c1[i]) / divisor;
                v[i] = static_cast<float>(c1[i]) + d * distance;
            }
            if (!inside(picture, x, y))
                continue;
            // The test sees the colour from before the gradient, as each pixel is visited once and
            // written last.
            const Rgb read = fromQRgb(picture.pixel(x, y));
            if ((gradient.pixelChoice == 6 && read != gradient.foreground)
                || (gradient.pixelChoice == 7 && read != gradient.background))
                continue;
            if (halfTransparent) {
                const std::array<double, 3> p = componentsAt(picture, x, y);
                // Averaged before rounding: an old 100 and a gradient value of 200 give 150.
                for (std::size_t i = 0; i < 3; ++i)
                    v[i] = (p[i] + v[i]) / 2;
            }
            put(picture, x, y, v);
        }
}

}
