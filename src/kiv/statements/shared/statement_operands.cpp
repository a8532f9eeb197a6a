/*
 * Clamps before casting, since converting a double outside int's range is undefined behaviour.
 */
#include "kiv/statements/shared/statement_operands.h"

#include <cmath>

namespace kiv {

int wholeInRange(double value, int low, int high)
{
    // NaN makes every comparison false, so it needs its own test.
    if (std::isnan(value) || value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int>(std::trunc(value));
}

}
