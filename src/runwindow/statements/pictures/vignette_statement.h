#pragma once

// VIGNETTE: the thumbnails of the sheet (Vignette 0..127): placed, loaded from picture files,
// fitted, copied from other thumbnails or from picture frames, and queried.

namespace runwindow {

class StatementHost;
class StatementIo;

void execVignette(StatementIo& io, StatementHost& host);

}
