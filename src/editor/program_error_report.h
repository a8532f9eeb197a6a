#pragma once

// What a program that ended on an error, or that could not be loaded, says: the message's own
// text, then the block, the line and the error's number and reason (Windows-1252).

#include <string>
#include <string_view>

namespace editor {

// blockKey and line 0 when not known.
std::string programErrorReport(std::string_view text, int error, int blockKey, int line);

// A block that does not fit in a procedure: the text, then the block.
std::string blockFullReport(std::string_view text, int blockKey);

}
