#pragma once

// What a program that ended on an error, or that could not be loaded, says: the message's own
// text, then the block, the line and the error's number and reason (Windows-1252).

#include "base/text_encoding.h"

#include <string>
#include <string_view>

namespace editor {

// blockKey and line 0 when not known.
base::Text programErrorReport(base::TextView text, int error, int blockKey, int line);

struct CompileOutcome;

// A block of a program file that did not compile or does not fit, as block blockKey of a file
// of the version of ours or not: the message of the load, then the block, the line as the
// editor numbers it and the reason.
base::Text loadFailureReport(const CompileOutcome& outcome, int blockKey, bool ownVersion);

}
