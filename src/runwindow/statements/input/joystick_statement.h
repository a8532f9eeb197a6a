#pragma once

// JOYSTICK: the first joystick of the machine, polled on the run window's
// timer jeux: its direction and buttons, and procedures bound to directions
// and to button combinations.

namespace runwindow {

class StatementHost;
class StatementIo;

void execJoystick(StatementIo& io, StatementHost& host);

}
