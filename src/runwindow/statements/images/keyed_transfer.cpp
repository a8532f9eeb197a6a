/*
 * Copies colours between three pixel buffers, pixel by pixel: the table row chosen by kind names
 * the buffer written, the buffer tested against the first key and the source for each outcome.
 */
#include "runwindow/statements/images/buffer_passes.h"

namespace runwindow {

namespace {

constexpr int P1 = 0, C = 1, P2 = 2, none = -1;

struct TransferRow {
    int destination;
    int probe;
    int whereKey;
    int elsewhere;
};

constexpr std::array<TransferRow, 14> rows { {
    { P1, P1, C, none },
    { P1, C, none, C },
    { C, C, P1, none },
    { C, P1, none, P1 },
    { P2, P1, C, P1 },
    { P2, C, P1, C },
    { P1, P1, P2, none },
    { P1, P2, none, P2 },
    { C, C, P2, none },
    { C, P2, none, P2 },
    { P1, C, P2, C },
    { P1, P2, C, P2 },
    { C, P1, P2, P1 },
    { C, P2, P1, P2 },
} };

}

bool keyedNeedsSecond(int kind)
{
    // Rows 0 to 3 use only P1 and C, and each row from 4 on names P2; a reordered table must keep
    // that split.
    return kind >= 4;
}

void keyedTransfer(BufferArrays arrays, int kind, std::int32_t keyA, std::int32_t keyB)
{
    const TransferRow& row = rows[static_cast<std::size_t>(kind)];
    std::vector<std::uint8_t>& destination = arrays[row.destination].bytes;
    const std::vector<std::uint8_t>& probe = arrays[row.probe].bytes;
    // Probe and source are indexed by the destination's length, so they must be at least as long.
    for (std::size_t i = 0; i + 4 <= destination.size(); i += 4) {
        const int chosen = colourValue(&probe[i]) == keyA ? row.whereKey : row.elsewhere;
        if (chosen == none)
            continue;
        const std::uint8_t* source = &arrays[chosen].bytes[i];
        // With kind 0, a P1 pixel equal to keyA takes C's colour, unless that colour equals keyB.
        if (colourValue(source) == keyB)
            continue;
        for (std::size_t c = 0; c < 3; ++c)
            destination[i + c] = source[c];
    }
}

}
