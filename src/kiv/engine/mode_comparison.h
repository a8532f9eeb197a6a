#pragma once
// The comparison modes of the conditional calls and returns and of the
// record searches, for the statements and for the call forms that the fetch
// loop runs alike.

namespace kiv {

// The comparison modes of GROUPE, TERMINE and the number searches of
// ENRBASE and MICROBASE: 0 =, 1 <>, 2 <, 3 <=, 4 >, 5 >=.
inline bool compareByMode(int mode, double a, double b)
{
    switch (mode) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a < b;
    case 3: return a <= b;
    case 4: return a > b;
    default: return a >= b;
    }
}

} // namespace kiv
