#pragma once

// Reads RTF into a document. It takes what common word processors write:
// fonts, sizes, bold, italic, underline, strike, colours, alignment, bullets,
// paragraphs, PNG, JPEG and BMP pictures, code page 1252, \'hh and \uN.
// What it does not know it skips by the group rules; any bytes give a
// document, never a crash.

#include "richtext/document.h"

#include <string_view>

namespace richtext {

// True when the text begins, after blanks, with "{\rtf".
bool looksLikeRtf(std::string_view text);

Document readRtf(std::string_view rtf);

}
