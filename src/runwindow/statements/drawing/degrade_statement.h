#pragma once

// DEGRADE: two-colour rectangle gradients (frames, the sheet, the window, memory bitmaps),
// gradients of lines mixed from an edge colour to a centre colour, and the run's colour
// gradient table: ramps, entries, strips, shades, reversals, copies and exchanges of blocks.

namespace runwindow {

class StatementHost;
class StatementIo;

void execDegrade(StatementIo& io, StatementHost& host);

}
