#pragma once

// Creates the elements of the run window's control arrays on demand and keeps their upper
// bounds and side arrays.

#include "base/text_encoding.h"
#include "runwindow/control_kind.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace runwindow {

// The arrays the pool fills: element 0 of each exists from the start, elements are only added.
class ControlArrays {
public:
    virtual ~ControlArrays() = default;
    virtual int elementCount(int kind) const = 0;
    // Adds element `index` (the current count) as a hidden copy of element 0; false when refused.
    virtual bool createElement(int kind, int index) = 0;
};

// Per-tab procedure key [0] and argument [1] of tabs 1..32 of one tab strip (tab 0 unused).
using TabHandlerTable = std::array<std::array<std::int16_t, 2>, 33>;

struct ToolboxRecord {
    base::Text barText1;
    base::Text barText2;
    std::int16_t barNumber = 0;
    base::Text itemText1;
    base::Text itemText2;
    std::int16_t itemNumber = 0;
};

struct TreeSide {
    int lastNode = -1; // the node last added, -1 = none
    std::int16_t nodeTagMode = 0;
};

struct ControlSideArrays {
    std::vector<std::int16_t> toolbLastButton, fToolbLastButton;
    std::vector<TabHandlerTable> ongletTabHandlers, sOngletTabHandlers;
    std::vector<ToolboxRecord> listB, flistB;
    std::vector<TreeSide> tree, fTree;
    std::vector<std::array<std::int16_t, 2>> chartSelections;

    ControlSideArrays() { reset(); }
    // Every array emptied and given one element, index 0.
    void reset();
    // Grows the side arrays of a kind to `count` elements, contents kept, new entries 0.
    void grow(int kind, int count);
};

class ControlPool {
public:
    explicit ControlPool(ControlArrays& arrays)
        : m_arrays(arrays)
    {
    }

    // Makes element n (clamped to 0..127) of a kind exist, creating every missing element before
    // it, and returns the index to use: n, or the highest that exists when a creation failed.
    // A kind outside 0..81 returns 0 and changes nothing.
    int ensureElement(int kind, int n);

    // The highest element index written for a bound slot 0..83 (0 before any write).
    std::int16_t upperBound(int slot) const;
    std::int16_t upperBoundOfKind(int kind) const;

    ControlSideArrays& sideArrays() { return m_sides; }
    const ControlSideArrays& sideArrays() const { return m_sides; }

    // Run-time initialisation: every bound 0, every side array one element.
    void reset();

private:
    ControlArrays& m_arrays;
    std::array<std::int16_t, boundSlotCount> m_upperBounds {};
    ControlSideArrays m_sides;
};

}
