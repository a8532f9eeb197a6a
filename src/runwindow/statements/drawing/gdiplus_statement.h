#pragma once

// GDIPLUS: anti-aliased drawing on a frame, the sheet or the sprite stage: lines, arcs, Bézier
// and cardinal curves, shapes and point-list polygons with solid or gradient pens and
// line-gradient fills (A to N), text (O), path-gradient fills (P to S), picture copies scaled,
// smoothed or turned (T to V), and the run's gradient points and alpha (W, X).

namespace runwindow {

class StatementHost;
class StatementIo;

void execGdiPlus(StatementIo& io, StatementHost& host);

}
