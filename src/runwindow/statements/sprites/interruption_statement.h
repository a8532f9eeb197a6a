#pragma once

// INTERRUPTION: the interruption timer and its 32 periodic-action slots, which move objects and
// animate sprite cells on every tick.

namespace runwindow {

class StatementHost;
class StatementIo;

void execInterruption(StatementIo& io, StatementHost& host);

}
