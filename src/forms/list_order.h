#pragma once

// Where AddItem puts a text in a list, and whether the list is known to be in
// case-blind order, so that a sorted place is found by halving the list rather
// than by reading it item by item.

#include "forms/folded_text.h"

namespace forms {

class ListOrder {
public:
    // index, the end (-1) or, when sorted, before the first item whose text sorts after text;
    // -1 for a bad index. textAt(i) gives the FoldedText of item i.
    template <class Texts>
    int insertPosition(bool sorted, int count, int index, const FoldedText& text, Texts textAt) const
    {
        if (sorted) {
            int low = 0, high = count;
            if (m_inOrder) {
                while (low < high) {
                    const int middle = low + (high - low) / 2;
                    if (caseBlindLess(text, textAt(middle)))
                        high = middle;
                    else
                        low = middle + 1;
                }
                return low;
            }
            while (low < count && !caseBlindLess(text, textAt(low)))
                ++low;
            return low;
        }
        if (index == -1)
            return count;
        return index >= 0 && index <= count ? index : -1;
    }

    // After the item at `at` of a list of `count` items was added or given a new text.
    template <class Texts>
    void placed(int at, int count, Texts textAt)
    {
        if (m_inOrder)
            m_inOrder = (at == 0 || !caseBlindLess(textAt(at), textAt(at - 1))) && (at + 1 == count || !caseBlindLess(textAt(at + 1), textAt(at)));
    }

    void emptied() { m_inOrder = true; }

private:
    bool m_inOrder = true;
};

}
