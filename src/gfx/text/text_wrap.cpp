#include "gfx/text/text_wrap.h"

namespace gfx {

namespace {

std::vector<std::string_view> splitAt(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string_view trimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}

std::vector<std::string> wrapTextToWidth(const TextMeasurer& measurer, std::string_view text, int limit, bool justify)
{
    std::vector<std::string> lines;
    for (const std::string_view paragraph : splitAt(text, "\r\n")) {
        if (measurer.width(paragraph) <= limit) {
            lines.emplace_back(paragraph);
            continue;
        }
        std::string current;
        for (const std::string_view word : splitAt(paragraph, " ")) {
            std::string candidate = current + ' ';
            candidate += word;
            if (measurer.width(candidate) > limit) {
                if (!current.empty())
                    lines.push_back(justify ? justifyTextLine(measurer, current, limit) : current);
                current = word;
            } else if (current.empty()) {
                current = word;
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

std::string justifyTextLine(const TextMeasurer& measurer, std::string_view text, int limit)
{
    if (text.empty())
        return {};
    const int spaceWidth = measurer.width(" ");
    std::string line(trimSpaces(text));
    int width = measurer.width(line);
    if (width >= limit)
        return line;
    const std::size_t length = line.size();
    if (line.find(' ') == std::string::npos)
        return line;
    // Positions count from 0 here; the scan restarts at the first gap once it passes the
    // original length, so the left gaps take more of the added spaces.
    std::size_t p = 0;
    do {
        const std::size_t q = line.find(' ', p);
        if (q == std::string::npos) {
            p = line.find_first_not_of(' ');
            continue;
        }
        line.insert(q + 1, 1, ' ');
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
