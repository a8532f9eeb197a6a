#pragma once

// BUREAU (icon views on the sheet) and FBUREAU (on the window): items with a caption, a key and
// an icon, shown as large icons or as a list over a background picture.

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execIconView(StatementIo& io, StatementHost& host, Layer layer);

}
