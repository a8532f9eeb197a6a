#pragma once

// The message a run that ended on an error leaves: text 113, then the block, the line and
// the error's number and reason (Windows-1252).

#include <string>
#include <string_view>

namespace desktop {

// blockKey and line 0 when not known.
std::string runErrorReport(std::string_view text113, int error, int blockKey, int line);

}
