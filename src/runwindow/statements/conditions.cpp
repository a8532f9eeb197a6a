#include "runwindow/statements/conditions.h"

#include "base/text.h"

namespace runwindow {

bool textConditionHolds(int mode, std::string_view a, std::string_view b)
{
    const std::string lowerA = base::lowerCase(a);
    const std::string lowerB = base::lowerCase(b);
    switch (mode) {
    case 0: return lowerA == lowerB;
    case 1: return lowerA != lowerB;
    default: return !lowerA.empty() && lowerA.find(lowerB) != std::string::npos;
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
