#pragma once

// BITMAP: copies between the frames, the sheet and the memory bitmaps, whole or in part, at
// size, zoomed, stretched or painted magnified, opaque or leaving out the transparent colour;
// the size at which a picture fits a box; a picture file's size; screen captures to BMP or
// compressed files (refused in restricted mode); and the transparent colour itself.

namespace runwindow {

class StatementHost;
class StatementIo;

void execBitmap(StatementIo& io, StatementHost& host);

}
