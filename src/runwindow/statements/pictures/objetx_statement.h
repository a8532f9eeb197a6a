#pragma once

// OBJETX: the image objects of the sheet (Obimage 0..127): placed, given pictures from files,
// thumbnails, frames and each other, drawn into, copied to and from the frames, the sheet and
// the memory bitmaps, and their shared click procedure.

namespace runwindow {

class StatementHost;
class StatementIo;

void execObjetX(StatementIo& io, StatementHost& host);

}
