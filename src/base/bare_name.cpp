#include "base/bare_name.h"

namespace base {

bool isBareName(std::string_view name)
{
    if (name == "." || name == "..")
        return false;
    return name.find_first_of("\\/:") == std::string_view::npos;
}

}
