#pragma once

// The column layouts of the table builder: one to four columns, each with
// preset widths in percent.

#include <array>
#include <string_view>

namespace tablebuilder {

inline constexpr int LayoutCount = 4;

struct ColumnPreset {
    int columns;                              // columns in use, 1 to 4
    std::array<std::string_view, 4> widths;   // Text5, Text13, Text14, Text15
};

// Layout 0 to 3; a stored layout outside 0 to 2 stands for four columns.
int layoutFromStored(int value);
const ColumnPreset& columnPreset(int layout);

// The language texts of the layout buttons, by layout.
inline constexpr std::array<int, 4> LayoutCaptionTexts { 514, 516, 517, 518 };

inline constexpr int NoTitleText = 515;   // "Sans titre"
inline constexpr int WithTitleText = 528; // "Avec titre"

}
