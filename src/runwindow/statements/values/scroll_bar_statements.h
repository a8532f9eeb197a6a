#pragma once

// SCROLLH and SCROLLV (scroll bars on the sheet), FSCROLLH and FSCROLLV (on the window).

#include "runwindow/control_kind.h"

#include <QtCore/qnamespace.h>

namespace runwindow {

class StatementHost;
class StatementIo;

void execScrollBar(StatementIo& io, StatementHost& host, Qt::Orientation orientation, Layer layer);

}
