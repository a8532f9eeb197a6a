#pragma once

// ANIMEGIF and FANIMEGIF: animated pictures Animat(0..127) on the sheet and Animat1(0..127) on
// the fixed layer, placed, loaded, played, stopped and queried. An element's Tag holds the path
// of the picture it shows.

namespace runwindow {

class StatementHost;
class StatementIo;

void execAnimeGif(StatementIo& io, StatementHost& host, bool fixed);

}
