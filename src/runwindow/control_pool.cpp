/*
 * Grows control arrays on demand and keeps two records in step with them: the side arrays, indexed
 * by kind, and the upper bounds, indexed by bound slot. ensureElement creates the controls first
 * and then updates both records from the count really reached, so they never describe a control
 * that was refused.
 */
#include "runwindow/control_pool.h"

#include <algorithm>

namespace runwindow {

void ControlSideArrays::reset()
{
    toolbLastButton.assign(1, 0);
    fToolbLastButton.assign(1, 0);
    ongletTabHandlers.assign(1, TabHandlerTable {});
    sOngletTabHandlers.assign(1, TabHandlerTable {});
    listB.assign(1, ToolboxRecord {});
    flistB.assign(1, ToolboxRecord {});
    tree.assign(1, TreeSide {});
    fTree.assign(1, TreeSide {});
    chartSelections.assign(1, { 0, 0 });
}

void ControlSideArrays::grow(int kind, int count)
{
    // At least 1, so that element 0 exists whatever count is passed.
    const auto size = static_cast<std::size_t>(std::max(count, 1));
    auto growTo = [size](auto& array) {
        // Only ever enlarges; a smaller count leaves the array and its contents alone.
        if (array.size() < size)
            array.resize(size);
    };
    switch (kind) {
    case 13: growTo(toolbLastButton); break;
    case 14: growTo(fToolbLastButton); break;
    case 21: growTo(ongletTabHandlers); break;
    case 22: growTo(sOngletTabHandlers); break;
    case 37: growTo(listB); break;
    case 38: growTo(flistB); break;
    case 57: growTo(tree); break;
    case 58: growTo(fTree); break;
    case 63: growTo(chartSelections); break;
    default: break;
    }
}

int ControlPool::ensureElement(int kind, int n)
{
    n = std::clamp(n, 0, maxElementIndex);
    const auto info = controlKindInfo(kind);
    if (!info)
        return 0;
    const int highest = m_arrays.elementCount(kind) - 1;
    if (highest < 0)
        return 0; // no control of this kind in the window
    // An element that already exists returns here without writing the upper bound.
    if (n <= highest)
        return n;
    // Each pass creates at the current count, so a refused creation is retried at the same index.
    for (int pass = 0; pass < n - highest; ++pass)
        m_arrays.createElement(kind, m_arrays.elementCount(kind));
    // Counted again because creations may have been refused: with 3 elements and n = 5, three
    // passes should give 6, but one refusal gives 5 and the result is 4.
    const int count = m_arrays.elementCount(kind);
    m_sides.grow(kind, count);
    m_upperBounds[static_cast<std::size_t>(info->boundSlot)] = static_cast<std::int16_t>(count - 1);
    return count - 1;
}

std::int16_t ControlPool::upperBound(int slot) const
{
    if (slot < 0 || slot >= boundSlotCount)
        return 0;
    return m_upperBounds[static_cast<std::size_t>(slot)];
}

std::int16_t ControlPool::upperBoundOfKind(int kind) const
{
    const auto info = controlKindInfo(kind);
    return info ? upperBound(info->boundSlot) : 0;
}

void ControlPool::reset()
{
    m_upperBounds.fill(0);
    m_sides.reset();
}

}
