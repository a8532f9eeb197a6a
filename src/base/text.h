#pragma once

#include <string>
#include <string_view>

namespace base {

// The text without the spaces and tabs at both ends.
std::string trimBlanks(std::string_view text);

}
