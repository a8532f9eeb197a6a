#pragma once

// The font list of the text-art designer.

#include "base/text_encoding.h"

#include <vector>

namespace common {

// The font families of the screen, each once, for the designer's font list.
std::vector<base::Text> textArtFontNames();

}
