#pragma once

// Everything the layout statements share: the frame list, the nine banks,
// the page and layer each picture box shows, and the layers hidden per box.

#include "layout/frame.h"

#include <array>
#include <cstdint>

namespace layout {

constexpr int boxCount = 25;  // picture boxes 0..24
constexpr int layerCount = 256;
constexpr int bankCount = 9;

// The page (0 none) and the layer (0 all) each picture box shows.
struct BoxPages {
    std::array<std::int16_t, boxCount> page {};
    std::array<std::int16_t, boxCount> layer {};
    void clear() { *this = {}; }
};

// 1 where a layer is hidden on a box.
class HiddenLayers {
public:
    bool hidden(int layer, int box) const { return inside(layer, box) && m_flags[index(layer, box)] != 0; }
    void set(int layer, int box, bool hidden)
    {
        if (inside(layer, box))
            m_flags[index(layer, box)] = hidden ? 1 : 0;
    }
    void clearBox(int box)
    {
        for (int layer = 0; layer < layerCount; ++layer)
            set(layer, box, false);
    }
    void clearAll() { m_flags.fill(0); }

private:
    static bool inside(int layer, int box) { return layer >= 0 && layer < layerCount && box >= 0 && box < boxCount; }
    static size_t index(int layer, int box) { return static_cast<size_t>(layer * boxCount + box); }
    std::array<std::uint8_t, layerCount * boxCount> m_flags {};
};

struct LayoutState {
    FrameList frames;
    std::array<FrameList, bankCount> banks;
    BoxPages boxPages;        // outlives runs
    HiddenLayers hiddenLayers; // outlives runs

    // The list emptied and every box shown as showing nothing.
    void clearFrameList()
    {
        boxPages.clear();
        frames.clear();
    }
    // Start and end of a run: no frames, no banks.
    void resetRun()
    {
        frames.clear();
        for (FrameList& bank : banks)
            bank.clear();
    }
};

}
