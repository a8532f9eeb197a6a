#pragma once

// IMAGEDC: the script's numbered memory bitmaps: made, sized, filled from a frame, a picture
// base or a picture file, measured, and drawn whole or in part, plainly, keyed or scaled, onto
// frames and picture bases; parts of a picture copied into them.

namespace runwindow {

class StatementHost;
class StatementIo;

void execImageDc(StatementIo& io, StatementHost& host);

}
