#pragma once

// The effects of the tool menu: the key of each entry, its effect number, and
// what the effect does to a rectangle of the canvas or to the whole picture
// (a filter of the filter engine with a fixed strength, or a blend with the
// background colour).

#include <QImage>

#include <cstdint>
#include <string_view>

namespace imageeditor {

// The effect number of a tool-menu key; 0 when the key chooses no effect.
int effectNumber(std::string_view key);

struct EffectFilter {
    int filter = 0; // filter number, 0 for none
    int strength = 0;
};

// Effect 8 is the blend; the others a filter or nothing.
constexpr int BlendEffect = 8;

struct EffectStrengths {
    std::uint32_t background = 0xFFFFFF;
    int brighten = 10;
    int darken = -10;
};

EffectFilter effectFilter(int effect, const EffectStrengths& strengths);

// A dragged rectangle: top-left pixel (0-based) and its size less one pixel.
struct EffectRect {
    int left = 0;
    int top = 0;
    int width = -1;
    int height = -1;
};

// Applies the effect to the rectangle's pixels, both ends included; an empty rectangle changes
// nothing. A filter on the corner pixel's rectangle (all four zero) works on the whole picture.
void applyEffect(int effect, QImage& canvas, const EffectRect& rect, const EffectStrengths& strengths);
// Applies the effect to the whole picture.
void applyEffectToWhole(int effect, QImage& canvas, const EffectStrengths& strengths);

}
