#include "base/bare_name.h"

namespace base {

bool isBareName(std::string_view name)
{
    if (name == "." || name == "..")
        return false;
    // The system ends a file name at a NUL character: such a name would stand for another file.
    return name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

}
