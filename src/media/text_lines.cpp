/*
 * Splits text into lines and lines into fields, copying each piece, so the results outlive the
 * text passed in.
 */
#include "media/text_lines.h"

namespace media {

std::vector<std::string> splitTextLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            // A moved-from string has no certain content, so it is cleared before reuse.
            line.clear();
            // CR LF counts as one line end; otherwise it would add an empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> splitFields(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Empty fields are kept: "a||b" gives three fields, and an empty line gives one.
    for (;;) {
        const auto at = line.find(separator, start);
        fields.emplace_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return fields;
        start = at + 1;
    }
}

}
