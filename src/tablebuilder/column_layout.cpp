/*
 * Holds the preset widths of the four layouts and maps numbers outside 0 to 2 to the last one,
 * keeping the lookup inside the table.
 */
#include "tablebuilder/column_layout.h"

namespace tablebuilder {

namespace {

constexpr std::array<ColumnPreset, LayoutCount> presets { {
    { 1, { "100", "0", "0", "0" } },
    { 2, { "50", "50", "0", "0" } },
    { 3, { "33", "34", "33", "0" } },
    { 4, { "25", "25", "25", "25" } },
} };

}

int layoutFromStored(int value)
{
    return value >= 0 && value <= 2 ? value : 3;
}

const ColumnPreset& columnPreset(int layout)
{
    return presets[static_cast<std::size_t>(layoutFromStored(layout))];
}

}
