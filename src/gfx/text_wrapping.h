#pragma once

// Text laid out to a width in pixels, measured by the caller's font: wrapping
// at line breaks (CR LF) and single spaces, and full justification of a line
// by widening its gaps one space at a time, left gaps first.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// The width in pixels of a text in the target's current font.
using TextMeasure = std::function<int(std::string_view)>;

// The lines of text for limit pixels; with justify, every line ended by the
// width (not the last of a paragraph) goes through justifyTextLine. Never empty.
std::vector<std::string> wrapTextToWidth(std::string_view text, int limit, bool justify, const TextMeasure& measure);

// The line trimmed of spaces and widened until one more space would pass limit.
std::string justifyTextLine(std::string_view text, int limit, const TextMeasure& measure);

}
