#pragma once

// Lines and fields of the media centre's text files.

#include <string>
#include <string_view>
#include <vector>

namespace media {

// The lines of a text, ended by CR LF, LF or CR; a final line end adds no empty line.
std::vector<std::string> splitTextLines(std::string_view text);

// The fields of a line between separators, as they stand.
std::vector<std::string> splitFields(std::string_view line, char separator);

}
