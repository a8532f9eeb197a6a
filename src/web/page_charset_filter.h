#pragma once

// The filter the local web server runs on the pages it sends (a script for its
// Lua module): an HTML or text page that names no charset goes out as UTF-8
// when its first 64 KiB are UTF-8, else in the server's default,
// Windows-1252; a page that names its own charset, in a meta element or, from
// PHP, in its header, goes out in that one.

#include <filesystem>
#include <string>
#include <string_view>

namespace web {

// The script's text.
std::string_view pageCharsetScript();

// The configuration lines that load the module and filter the pages with the script at path.
std::string pageCharsetConfiguration(const std::filesystem::path& script);

}
