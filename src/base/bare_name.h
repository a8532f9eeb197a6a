#pragma once
// Names that become one part of a path: a name read from a program or a file
// is used in a path only when it names an entry of one folder.

#include "base/text_encoding.h"

#include <string>
#include <string_view>

namespace base {

// False for a name holding "\", "/", ":" or a NUL character, and for "." and "..". The empty
// name passes: callers that need a name test for it themselves.
bool isBareName(TextView name);

// A name typed by the user (an artist and a title) made the name of a file the
// user sees: the characters no file name may hold become "_", the blanks at
// both ends go, and so do dots at the start, which would hide the file; a name
// left empty becomes "_".
Text plainFileName(TextView name);

}
