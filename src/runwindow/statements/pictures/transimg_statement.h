#pragma once

// TRANSIMG: picture files converted between BMP, JPEG, PNG, GIF and the compressed pictures,
// a frame's or the sheet's image saved as BMP or compressed, and such files loaded back.

namespace runwindow {

class StatementHost;
class StatementIo;

// The quality of every JPEG the statement writes, 10..100; 75 when a run starts.
int& transimgJpegQuality();

void execTransimg(StatementIo& io, StatementHost& host);

}
