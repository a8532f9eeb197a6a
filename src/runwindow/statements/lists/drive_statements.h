#pragma once

// LECTEUR (drive lists on the sheet) and FLECTEUR (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execDriveList(StatementIo& io, StatementHost& host, Layer layer);

}
