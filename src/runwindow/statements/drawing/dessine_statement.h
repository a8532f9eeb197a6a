#pragma once

// DESSINE: figures on a frame, the sheet or the window, in its scale units (rectangles,
// circles, ellipses, lines, quarter ellipses, points) or in pixels on its device context
// (pixels, flood fill, rounded rectangles, lines from a current position, arcs, ellipses,
// rectangles), and its pen and brush settings.

namespace runwindow {

class StatementHost;
class StatementIo;

void execDessine(StatementIo& io, StatementHost& host);

}
