#pragma once

// Where AddItem puts a text in a list, and whether the list is known to be in
// case-blind order, so that a sorted place is found by halving the list rather
// than by reading it item by item.

#include "forms/folded_text.h"

namespace forms {

class ListOrder {
public:
    // Rows gives count(), foldedText(i) and partitionPoint(isBefore) over the folded texts.
    //
    // index, the end (-1) or, when sorted, before the first item whose text sorts after text;
    // -1 for a bad index.
    template <class Rows>
    int insertPosition(bool sorted, int index, const FoldedText& text, const Rows& rows) const
    {
        const int count = rows.count();
        const auto notAfter = [&](const FoldedText& row) { return !caseBlindLess(text, row); };
        if (sorted && m_inOrder)
            return rows.partitionPoint(notAfter);
        if (sorted) {
            int low = 0;
            while (low < count && notAfter(rows.foldedText(low)))
                ++low;
            return low;
        }
        if (index == -1)
            return count;
        return index >= 0 && index <= count ? index : -1;
    }

    // After the item at `at` was added or given a new text.
    template <class Rows>
    void placed(int at, const Rows& rows)
    {
        const auto textAt = [&](int i) -> const FoldedText& { return rows.foldedText(i); };
        if (m_inOrder)
            m_inOrder = (at == 0 || !caseBlindLess(textAt(at), textAt(at - 1)))
                && (at + 1 == rows.count() || !caseBlindLess(textAt(at + 1), textAt(at)));
    }

    void emptied() { m_inOrder = true; }

private:
    bool m_inOrder = true;
};

}
