#pragma once

// Where AddItem puts a text in a list, and whether the list is known to be in
// case-blind order, so that a sorted place is found by halving the list rather
// than by reading it item by item.

#include <QString>

namespace forms {

class ListOrder {
public:
    // index, the end (-1) or, when sorted, before the first item whose text sorts after text;
    // -1 for a bad index.
    template <class Texts>
    int insertPosition(bool sorted, int count, int index, const QString& text, Texts textAt) const
    {
        if (sorted) {
            int low = 0, high = count;
            if (m_inOrder) {
                while (low < high) {
                    const int middle = low + (high - low) / 2;
                    if (less(text, textAt(middle)))
                        high = middle;
                    else
                        low = middle + 1;
                }
                return low;
            }
            while (low < count && !less(text, textAt(low)))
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
            m_inOrder = (at == 0 || !less(textAt(at), textAt(at - 1))) && (at + 1 == count || !less(textAt(at + 1), textAt(at)));
    }

    void emptied() { m_inOrder = true; }

private:
    static bool less(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

    bool m_inOrder = true;
};

}
