#pragma once
// Names that become one part of a path: a name read from a program or a file
// is used in a path only when it names an entry of one folder.

#include <string_view>

namespace base {

// False for a name holding "\", "/", ":" or a NUL character, and for "." and "..". The empty
// name passes: callers that need a name test for it themselves.
bool isBareName(std::string_view name);

}
