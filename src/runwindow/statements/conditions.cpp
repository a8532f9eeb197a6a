/*
 * Decides the text and number conditions by a mode number, with the last comparison of each
 * function serving any mode not listed.
 */
#include "runwindow/statements/conditions.h"

#include "base/text.h"

namespace runwindow {

bool textConditionHolds(int mode, const base::Text& a, const base::Text& b)
{
    const base::Text lowerA = base::lowerCase(a);
    const base::Text lowerB = base::lowerCase(b);
    switch (mode) {
    case 0: return lowerA == lowerB;
    case 1: return lowerA != lowerB;
    // The test on `a` comes first because an empty text would otherwise contain an empty `b`.
    default: return !lowerA.empty() && lowerA.contains(lowerB);
    }
}

bool valueConditionHolds(int mode, double value, double threshold)
{
    switch (mode) {
    case 0: return value != threshold;
    case 1: return value == threshold;
    case 2: return value > threshold;
    case 3: return value < threshold;
    case 4: return value >= threshold;
    default: return value <= threshold;
    }
}

}
