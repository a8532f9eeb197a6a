#pragma once

// FICHIER (file lists on the sheet) and FFICHIER (on the window).

#include "runwindow/control_kind.h"

#include <string>
#include <string_view>

namespace runwindow {

class StatementHost;
class StatementIo;

void execFileList(StatementIo& io, StatementHost& host, Layer layer);

// A file list's pattern from a text: "*.x" as it is, ".x" as "*.x", any other text as "*.x";
// nothing for an empty text.
std::string completedPattern(std::string_view text);

}
