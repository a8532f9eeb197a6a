#pragma once
// The text search of the micro databases: the first record of a text array,
// from a given record on, that holds, equals or differs from a text, letters
// compared without case.

#include "base/text_encoding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace database {

enum class TextMatch { Holds = 0, Equals = 1, Differs = 2 };

// The number of the first matching record of records 1 to size - 1 (element 0
// is unused) at or after start; 0 when none matches.
std::int64_t findMicroText(const std::vector<std::string>& records, std::int64_t start, TextMatch match, base::TextView text);

}
