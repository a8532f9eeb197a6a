#pragma once

// The script's numbered memory bitmaps (slot 0 always there, any slot may be
// empty) and the transparent colour of keyed block transfers, shared by the
// image statements and the image objects. Every run starts with one empty
// slot and white.

#include "gfx/color.h"
#include "gfx/memory_bitmap.h"

#include <memory>
#include <vector>

namespace runwindow {

class StatementHost;

struct MemoryDcs {
    std::vector<std::unique_ptr<gfx::GrowingBitmap>> entries = oneEmptySlot();
    gfx::Rgb transparentColor = 0xFFFFFF;

    // Slot n when it exists and holds a bitmap; nullptr otherwise.
    gfx::GrowingBitmap* slot(int n) const
    {
        return n >= 0 && static_cast<std::size_t>(n) < entries.size() ? entries[static_cast<std::size_t>(n)].get() : nullptr;
    }

private:
    static std::vector<std::unique_ptr<gfx::GrowingBitmap>> oneEmptySlot()
    {
        std::vector<std::unique_ptr<gfx::GrowingBitmap>> v;
        v.emplace_back();
        return v;
    }
};

MemoryDcs& memoryDcs(StatementHost& host);

}
