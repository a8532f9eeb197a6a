#pragma once

// STRIMAGE and FSTRIMAGE: place, show, hide and query the scrolled image viewers and their scroll
// bars. STRIMAGE reaches the sheet viewers 1 to 4 by a first operand 0..3, FSTRIMAGE the fixed
// viewer 0.

namespace runwindow {

class StatementHost;
class StatementIo;

void execStrImage(StatementIo& io, StatementHost& host, bool fixed);

}
