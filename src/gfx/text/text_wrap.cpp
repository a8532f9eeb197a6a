/*
 * Breaks text into lines that fit a pixel width and pads lines to that width. wrapTextToWidth cuts
 * the text into paragraphs and words with splitAt, gathers words greedily while they fit, and
 * hands each line closed by the width to justifyTextLine when asked.
 */
#include "gfx/text/text_wrap.h"

namespace gfx {

namespace {

// Empty parts are kept: two spaces in a row yield an empty word, and an empty text yields one
// empty part. The separator must not be empty, or the search would never advance.
std::vector<base::Text> splitAt(const base::Text& text, const base::Text& separator)
{
    std::vector<base::Text> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == base::Text::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

base::Text trimSpaces(const base::Text& text)
{
    const std::size_t first = text.find_first_not_of(" ");
    if (first == base::Text::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" ") - first + 1);
}

}

std::vector<base::Text> wrapTextToWidth(const TextMeasurer& measurer, base::TextView text, int limit, bool justify)
{
    std::vector<base::Text> lines;
    for (base::Text& paragraph : splitAt(base::Text(text), base::Text("\r\n"))) {
        if (measurer.width(paragraph) <= limit) {
            lines.push_back(std::move(paragraph));
            continue;
        }
        base::Text current;
        for (base::Text& word : splitAt(paragraph, base::Text(" "))) {
            // For the first word the candidate starts with a space, so the measured width includes
            // it. Both outcomes then store the bare word, so the line itself gets no leading
            // space.
            base::Text candidate = current + ' ';
            candidate += word;
            if (measurer.width(candidate) > limit) {
                if (!current.empty())
                    lines.push_back(justify ? justifyTextLine(measurer, current, limit) : current);
                current = std::move(word);
            } else if (current.empty()) {
                current = std::move(word);
            } else {
                current = std::move(candidate);
            }
        }
        if (!current.empty())
            lines.push_back(std::move(current));
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

base::Text justifyTextLine(const TextMeasurer& measurer, base::TextView text, int limit)
{
    if (text.empty())
        return {};
    const int spaceWidth = measurer.width(" ");
    base::Text line = trimSpaces(base::Text(text));
    int width = measurer.width(line);
    if (width >= limit)
        return line;
    const std::size_t length = line.size();
    if (!line.contains(' '))
        return line;
    // Positions count from 0 here; the scan restarts at the first gap once it passes the
    // original length, so the left gaps take more of the added spaces.
    std::size_t p = 0;
    // With every character one pixel wide, "a b c" and limit 8: the first gap gets a space, then
    // the second, then the first again, giving "a   b  c".
    do {
        const std::size_t q = line.find(' ', p);
        // No gap lies ahead: go back to the start of the line. The continue goes to the loop's
        // condition, which still holds because the width has not changed.
        if (q == base::Text::npos) {
            p = line.find_first_not_of(" ");
            continue;
        }
        line.insert(q + 1, " ");
        p = q + 1;
        while (p < length && line[p] == ' ')
            ++p;
        if (p >= length)
            p = 0;
        const int widened = measurer.width(line);
        // A space of no width would never fill the line.
        if (widened == width && spaceWidth <= 0)
            break;
        width = widened;
    } while (width + spaceWidth <= limit);
    return line;
}

}
