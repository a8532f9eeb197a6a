#pragma once

// ANIMATION and FANIMATION: AVI clips Animation(0..127) on the sheet and Animation1(0..127) on the
// fixed layer, placed, opened, played, stopped, closed and queried. An element's Tag holds the
// path of the clip it has open.

namespace runwindow {

class StatementHost;
class StatementIo;

void execAnimation(StatementIo& io, StatementHost& host, bool fixed);

}
