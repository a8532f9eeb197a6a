#pragma once

// ECRIRE: text on a frame, the sheet or the window (plain, letter-stepped, outlined, extruded,
// at the current position), the target's font, measuring, current positions in pixels or
// character cells, and the run's list of wrapped lines.

namespace runwindow {

class StatementHost;
class StatementIo;

void execEcrire(StatementIo& io, StatementHost& host);

}
