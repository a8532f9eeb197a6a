#pragma once

// COMMANDE (sheet buttons) and FCOMMANDE (buttons on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execButton(StatementIo& io, StatementHost& host, Layer layer);

}
