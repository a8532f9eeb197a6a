#pragma once

// Text put into page markup: the one escaping of values that dialogs and
// programs hand over, and colours as HTML writes them.

#include <cstdint>
#include <string>
#include <string_view>

namespace web {

// The text with &, <, >, " and ' written as entities, safe inside an
// element's text and inside a quoted attribute.
std::string escapeHtml(std::string_view text);

// A colour 0x00BBGGRR as six hexadecimal digits RRGGBB in capitals.
std::string colourToHtmlHex(std::int32_t colour);

}
