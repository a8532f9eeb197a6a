#pragma once

// Lays text out to a width in pixels, measured by the caller's measurer: lines broken at CR LF
// and between words (single spaces), and lines fully justified by widening their gaps. Texts
// are Windows-1252. No Qt, so the page layout can use it as well.
//
//   std::vector<base::Text> lines = gfx::wrapTextToWidth(measurer, text, 200, true);

#include "base/text_encoding.h"

#include <vector>

namespace gfx {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The width of the text in pixels.
    virtual int width(base::TextView text) const = 0;
};

// The lines of text fitted to limit. A paragraph that fits comes back as it is; the lines that
// a too-wide paragraph breaks into lose the space at the break, and with justify all but the
// paragraph's last line are justified. A word wider than the limit stands alone on its line.
// Never empty: no line at all gives one empty line.
std::vector<base::Text> wrapTextToWidth(const TextMeasurer& measurer, base::TextView text, int limit, bool justify);

// The line without its outer spaces, its gaps widened one space at a time from the left until
// one more space would pass limit. A line as wide as the limit, or without a gap, comes back
// trimmed only.
base::Text justifyTextLine(const TextMeasurer& measurer, base::TextView text, int limit);

}
