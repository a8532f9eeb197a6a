#pragma once

// The text a new program starts with: a name line, the standard opening of
// the run window and the end of the block, in the current keyword names.

#include <string>

namespace base {
class KeywordTable;
}

namespace editor {

std::string newProgramText(const base::KeywordTable& keywords);

}
