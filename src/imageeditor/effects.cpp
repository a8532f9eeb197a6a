/*
 * Turns a tool-menu key into an effect number, and that number into either a filter with its
 * strength or the blend with the background colour. effectNumber does the first step and
 * effectFilter the second, while applyEffect and applyEffectToWhole carry the result out on the
 * canvas in place. The blend is done here pixel by pixel; the filters run in the gfx engine, which
 * handles pending messages meanwhile. Unknown keys and numbers end as filter 0, which changes
 * nothing.
 */
#include "imageeditor/effects.h"

#include "common/pending_messages.h"
#include "gfx/color.h"
#include "gfx/filters/image_filter.h"
#include "gfx/rounding.h"

#include <array>
#include <utility>

namespace imageeditor {

namespace {

// The numbers are the cases of effectFilter, except 8, which is BlendEffect. They have gaps, so a
// position in the table is not an effect number, and the size of 38 must follow when an entry is
// added.
constexpr std::array<std::pair<std::string_view, int>, 38> EffectKeys { {
    { "sharpen", 1 }, { "sharpen1", 2 }, { "smooth", 3 }, { "kblur", 4 }, { "diffuse", 5 }, { "coloriser", 8 },
    { "diffuse1", 10 }, { "pixelize", 11 }, { "emboss", 12 }, { "engrave", 14 }, { "enrelief", 16 }, { "enedge", 17 },
    { "contour", 18 }, { "noirblanc", 20 }, { "nearest", 21 }, { "ehanced", 22 }, { "dither", 23 }, { "floyds", 24 },
    { "burke", 25 }, { "stucki", 26 }, { "negat1", 27 }, { "rbgbrg", 28 }, { "rgbgbr", 29 }, { "rgbrbg", 30 },
    { "rgbbgr", 31 }, { "rgbgrb", 32 }, { "aqua", 33 }, { "addnoise", 34 }, { "adgamma", 35 }, { "adbright", 36 },
    { "addarker", 37 }, { "incontrast", 38 }, { "decontrast", 39 }, { "dilate", 40 }, { "erode", 41 },
    { "cstretch", 42 }, { "insaturation", 43 }, { "desaturation", 44 },
} };

gfx::FilterHooks pumpingHooks()
{
    gfx::FilterHooks hooks;
    // Lets the window go on handling its events during a long filter run, so other editor code may
    // run before the filter returns.
    hooks.pump = common::runPendingMessages;
    return hooks;
}

// Replaces each pixel by the mean of itself and the background: a red of 100 over a background red
// of 200 becomes 150. Width and height are the size less one, so both end columns and rows are
// included and a width of 0 still covers one column.
void blend(QImage& canvas, int left, int top, int width, int height, std::uint32_t background)
{
    const int br = gfx::red(background), bg = gfx::green(background), bb = gfx::blue(background);
    for (int x = left; x <= left + width; ++x) {
        for (int y = top; y <= top + height; ++y) {
            // A rectangle may reach past the picture; the pixels outside are skipped.
            if (!canvas.valid(x, y))
                continue;
            const QRgb c = canvas.pixel(x, y);
            canvas.setPixel(x, y, qRgb(gfx::roundToInt((br + qRed(c)) / 2.0), gfx::roundToInt((bg + qGreen(c)) / 2.0),
                gfx::roundToInt((bb + qBlue(c)) / 2.0)));
        }
    }
}

}

int effectNumber(std::string_view key)
{
    // The match is exact, including case.
    for (const auto& [name, number] : EffectKeys)
        if (name == key)
            return number;
    return 0;
}

EffectFilter effectFilter(int effect, const EffectStrengths& s)
{
    using namespace gfx;
    // Keeps the three colour bytes only, so the strength handed to a filter is never negative.
    const int background = static_cast<int>(s.background & 0xFFFFFF);
    switch (effect) {
    case 1: return { Sharpen, 2 };
    case 2: return { Sharpen, 0 };
    case 3: return { Smooth, 0 };
    case 4: return { Blur, 0 };
    case 5: return { Diffuse, 4 };
    case 10: return { Diffuse, 12 };
    case 11: return { Pixelate, 4 };
    case 12: return { Emboss, background };
    case 14: return { Engrave, background };
    case 16: return { Relief, 0 };
    case 17: return { EdgeEnhance, 1 };
    case 18: return { Contour, background };
    case 20: return { Grey, 0 };
    case 21: return { Threshold, static_cast<int>(rgb(180, 180, 180)) };
    case 22: return { EnhancedBlackWhite, 0 };
    case 23: return { OrderedDither, 0 };
    case 24: return { FloydSteinberg, 15 };
    case 25: return { Burkes, 15 };
    case 26: return { Stucki, 15 };
    case 27: return { Invert, 0 };
    // The five channel orders are numbered from 1: effect 28 gives 1 and effect 32 gives 5.
    case 28: case 29: case 30: case 31: case 32: return { ChannelSwap, effect - 27 };
    case 33: return { Watercolour, 0 };
    case 34: return { Noise, 25 };
    case 35: return { Gamma, 110 };
    case 36: return { Brightness, s.brighten };
    // Darkening is the brightness filter with a negative strength, -10 by default.
    case 37: return { Brightness, s.darken };
    case 38: return { Contrast, 10 };
    case 39: return { Contrast, -10 };
    case 40: return { Dilate, 0 };
    case 41: return { Erode, 0 };
    case 42: return { Gamma, 90 };
    case 43: return { Saturation, 15 };
    case 44: return { Saturation, -20 };
    // Numbers without a filter land here, BlendEffect among them, so callers must test for the
    // blend before asking for a filter.
    default: return {};
    }
}

void applyEffect(int effect, QImage& canvas, const EffectRect& rect, const EffectStrengths& strengths)
{
    // A default EffectRect has a size of -1 and stops here. A size of 0 is one pixel and goes on.
    if (rect.width < 0 || rect.height < 0)
        return;
    if (effect == BlendEffect) {
        blend(canvas, rect.left, rect.top, rect.width, rect.height, strengths.background);
        return;
    }
    const EffectFilter f = effectFilter(effect, strengths);
    if (f.filter == 0)
        return;
    // A rectangle of one pixel at the corner gives the engine four zeros: the whole picture.
    if (rect.left == 0 && rect.top == 0 && rect.width == 0 && rect.height == 0) {
        gfx::applyImageFilter(f.filter, canvas, f.strength, 0, 0, 0, 0, pumpingHooks());
        return;
    }
    // The engine counts columns and rows from 1: the dragged pixels, both ends included.
    gfx::applyImageFilter(f.filter, canvas, f.strength, rect.left + 1, rect.width, rect.top + 1, rect.height, pumpingHooks());
}

void applyEffectToWhole(int effect, QImage& canvas, const EffectStrengths& strengths)
{
    if (effect == BlendEffect) {
        // The blend counts its end column and row in, hence the -1. A canvas of no size gives -1
        // and the loops do not run.
        blend(canvas, 0, 0, canvas.width() - 1, canvas.height() - 1, strengths.background);
        return;
    }
    const EffectFilter f = effectFilter(effect, strengths);
    // Four zeros stand for the whole picture in the engine.
    if (f.filter != 0)
        gfx::applyImageFilter(f.filter, canvas, f.strength, 0, 0, 0, 0, pumpingHooks());
}

}
