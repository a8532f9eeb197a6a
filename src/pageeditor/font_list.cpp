/*
 * Splits a font list into names in one pass over its characters, with a quote flag deciding
 * whether a comma ends the current item.
 */
#include "pageeditor/font_list.h"

#include "base/replacing_file.h"
#include "base/text.h"

namespace pageeditor {

std::optional<std::vector<std::string>> readFontList(const std::filesystem::path& file)
{
    std::string text;
    if (!base::readWholeFile(file, text))
        return std::nullopt;
    std::vector<std::string> names;
    std::string item;
    bool quoted = false;
    auto finish = [&] {
        std::string name = base::trimBlanks(base::TextView(item)).bytes();
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = base::trimBlanks(base::TextView(name.substr(1, name.size() - 2))).bytes();
        if (!name.empty())
            names.push_back(name);
        item.clear();
        quoted = false;
    };
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        // A line end finishes the item even inside quotes, and finish() clears the flag, so an
        // unclosed quote reaches no further than its line.
        if (c == '\r' || c == '\n' || (c == ',' && !quoted))
            finish();
        else
            item += c;
    }
    // The last item may have no line end after it.
    finish();
    return names;
}

}
