#pragma once

// VIDEO: the run window's media player Video1 in its panel Pvideo1 on the fixed layer, placed,
// shown, given a file, played, paused, stopped and queried. Video1's Tag holds the file opened.

namespace runwindow {

class StatementHost;
class StatementIo;

void execVideo(StatementIo& io, StatementHost& host);

}
