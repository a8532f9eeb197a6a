#pragma once

#include "richtext/document.h"

#include <fstream>
#include <iterator>
#include <string>

namespace richtext::test {

// A file of tests/richtext/fixtures. The .rtf files there were written once by
// LibreOffice from the .html beside them:
//   soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf NAME.html
inline std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(QAROS_SOURCE_DIR) + "/tests/richtext/fixtures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline CharFormat sized(std::string font, int halfPoints)
{
    CharFormat format;
    format.font = std::move(font);
    format.halfPoints = halfPoints;
    return format;
}

}
