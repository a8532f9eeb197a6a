#pragma once

// NAVIGATEUR (browsers on the sheet) and FNAVIGATEUR (browsers on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execBrowser(StatementIo& io, StatementHost& host, Layer layer);

}
