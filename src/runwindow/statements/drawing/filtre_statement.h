#pragma once

// FILTRE: the image filters run on a frame's or the sheet's image, the filter progress bar
// XFiltre, a picture file tiled into a rectangle, and a target's picture printed.

namespace runwindow {

class StatementHost;
class StatementIo;

void execFiltre(StatementIo& io, StatementHost& host);

}
