#pragma once

// Writes a document as RTF that readRtf reads back equal. The output is
// 7-bit: other characters go as \'hh (code page 1252) or \uN.

#include "richtext/document.h"

#include <string>

namespace richtext {

std::string writeRtf(const Document& document);

}
