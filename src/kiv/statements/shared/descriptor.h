#pragma once

// Descriptors: texts of fields separated by "|" (no escape, empty fields
// allowed, a final "|" optional), the records of the class, event, link and
// condition tables.

#include "base/text_encoding.h"

#include <vector>

namespace kiv {

// Splits text at every "|" after appending a final "|" to text itself when it
// lacks one. The parts end with the empty text after the final "|", so the
// number of fields is parts.size() - 1; an empty text gives no parts.
std::vector<base::Text> SplitDescriptor(base::Text& text);

}
