#pragma once

// Text put into generated HTML: every value passes through here, so that what
// a user typed stays one attribute value or one run of text.

#include <string>
#include <string_view>

namespace base {

// The text as an attribute value, quoted or not: "&", "<", ">", quotes, "=",
// "`" and blanks become character references, which an unquoted value keeps
// inside itself. Other characters stay as they are.
std::string htmlValue(std::string_view text);

}
