#pragma once

// FRACTALE: the parameters of the five fractal kinds (kept for the process; the colour and map
// settings go back to their defaults at every engine reset), the progress bar Xfractal, a
// frame's scale set to a kind's plane, and renderings into a frame or the pixel buffer.

namespace gfx {
struct FractalParams;
}

namespace runwindow {

class StatementHost;
class StatementIo;

void execFractale(StatementIo& io, StatementHost& host);

// The process's fractal parameters.
gfx::FractalParams& fractalParams();

}
