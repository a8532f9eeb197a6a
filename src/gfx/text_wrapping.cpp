/*
 * Wraps and justifies byte strings against a pixel width supplied by a callback. Paragraphs that
 * fit pass through unchanged; wider ones are rebuilt word by word, and their width-broken lines
 * can go through justifyTextLine.
 */
#include "gfx/text_wrapping.h"

namespace gfx {

namespace {

// Each part is copied, so the result does not depend on the viewed text staying alive.
std::vector<std::string> splitAt(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}

std::vector<std::string> wrapTextToWidth(std::string_view text, int limit, bool justify, const TextMeasure& measure)
{
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitAt(text, "\r\n")) {
        if (measure(paragraph) <= limit) {
            lines.push_back(paragraph);
            continue;
        }
        std::string current;
        for (const std::string& word : splitAt(paragraph, " ")) {
            const std::string candidate = current + " " + word;
            if (measure(candidate) > limit) {
                // Nothing is gathered yet when the very first word is too wide; without this test
                // an empty line would precede it.
                if (!current.empty())
                    lines.push_back(justify ? justifyTextLine(current, limit, measure) : current);
                current = word;
            } else {
                current = current.empty() ? word : current + " " + word;
            }
        }
        if (!current.empty())
            lines.push_back(current);
    }
    // Happens when a too-wide paragraph holds nothing but spaces, as all its words are empty.
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

std::string justifyTextLine(std::string_view text, int limit, const TextMeasure& measure)
{
    if (text.empty())
        return {};
    const int spaceWidth = measure(" ");
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    std::string line(text.substr(first, last - first + 1));
    int width = measure(line);
    if (width >= limit)
        return line;
    const size_t length = line.size();
    if (line.find(' ') == std::string::npos)
        return line;
    // Positions count from 0 here; p runs over the line's original length.
    size_t p = 0;
    // With one pixel per character, "a b" and limit 5 gains two spaces in its only gap and ends as
    // "a   b".
    do {
        const size_t q = line.find(' ', p);
        if (q == std::string::npos) {
            p = line.find_first_not_of(' ');
        } else {
            line.insert(q + 1, 1, ' ');
            p = q + 1;
            while (p < length && line[p] == ' ')
                ++p;
            // The bound is the length before any insertion, though the line grows. Gaps pushed to
            // the right are thus reached less often, and the left ones widen first.
            if (p >= length)
                p = 0;
            width = measure(line);
        }
    } while (width + spaceWidth <= limit);
    return line;
}

}
