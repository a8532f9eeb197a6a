/*
 * Walks a text array in order and gives the position of the first element that passes a case-blind
 * comparison with the text.
 */
#include "database/micro_search.h"

#include "base/text.h"

#include <algorithm>

namespace database {

namespace {

bool matches(TextMatch match, std::string_view record, std::string_view text)
{
    switch (match) {
    case TextMatch::Holds: return base::containsIgnoringCase(record, text);
    case TextMatch::Equals: return base::equalsIgnoringCase(record, text);
    default: return !base::equalsIgnoringCase(record, text);
    }
}

}

std::int64_t findMicroText(const std::vector<std::string>& records, std::int64_t start, TextMatch match, base::TextView text)
{
    const auto count = static_cast<std::int64_t>(records.size());
    // A start of 0 or below begins at 1; an array of 0 or 1 elements gives 0.
    for (std::int64_t r = std::max<std::int64_t>(start, 1); r < count; ++r)
        if (matches(match, records[static_cast<std::size_t>(r)], text.bytes()))
            return r;
    return 0;
}

}
