#pragma once

// FICHIER (file lists on the sheet) and FFICHIER (on the window).

#include "runwindow/control_kind.h"

#include "base/text_encoding.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execFileList(StatementIo& io, StatementHost& host, Layer layer);

// A file list's pattern from a text: "*.x" as it is, ".x" as "*.x", any other text as "*.x";
// nothing for an empty text.
base::Text completedPattern(base::TextView text);

}
