#pragma once

// The hook the local web server runs before it sends a page (a script for its
// Lua module): an HTML or text page that names no charset goes out as UTF-8
// when its bytes are UTF-8, else in the server's default, Windows-1252; a page
// that names its own charset in a meta element goes out in that one. Pages a
// handler makes (PHP) name their charset themselves.

#include <filesystem>
#include <string>
#include <string_view>

namespace web {

// The script's text.
std::string_view pageCharsetScript();

// The configuration lines that load the module and run the script at path.
std::string pageCharsetConfiguration(const std::filesystem::path& script);

}
