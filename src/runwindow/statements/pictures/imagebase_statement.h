#pragma once

// IMAGEBASE: the picture boxes Imagebas(0..127) on the run window's fixed layer: placed, shown,
// coloured, loaded with picture files, drawn into with image files, exchanging pictures with
// the frames, the thumbnails and each other, each with a text of its own.

namespace runwindow {

class StatementHost;
class StatementIo;

void execImageBase(StatementIo& io, StatementHost& host);

}
