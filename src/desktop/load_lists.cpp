/*
 * Builds the desktop's start-up lists from what lies on disk. loadFontList passes an existing
 * file's bytes to readListItems and otherwise creates the file from the screen's fonts, so a later
 * load reads back what the first one wrote. listInstructionHelpFiles takes its names from a
 * folder, and a folder that cannot be opened gives an empty list, not an exception.
 */
#include "desktop/load_lists.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"

#include <algorithm>

namespace desktop {

namespace fs = std::filesystem;

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool endsItem(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

base::Text withoutAll(base::Text text, base::TextView part)
{
    for (auto at = text.find(part); at != base::Text::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

}

std::vector<base::Text> readListItems(std::string_view bytes)
{
    std::vector<base::Text> items;
    std::size_t i = 0;
    while (i < bytes.size()) {
        while (i < bytes.size() && isBlank(bytes[i]))
            ++i;
        base::Text item;
        if (i < bytes.size() && bytes[i] == '"') {
            const auto close = bytes.find('"', i + 1);
            // Without a closing quote the item runs to the end of the bytes; i then passes the
            // end, which the bounds tests below allow for.
            const auto end = close == std::string_view::npos ? bytes.size() : close;
            item = base::Text(bytes.substr(i + 1, end - i - 1));
            i = end + 1;
            // Text between the closing quote and the item's end is dropped: "A, B" x,C gives A, B
            // and then C.
            while (i < bytes.size() && !endsItem(bytes[i]))
                ++i;
        } else {
            const auto start = i;
            while (i < bytes.size() && !endsItem(bytes[i]))
                ++i;
            item = base::trimBlanks(bytes.substr(start, i - start));
        }
        // A line end written CR LF ends one item, not two.
        if (i < bytes.size() && bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        ++i;
        item = base::trimBlanks(item);
        if (!item.empty())
            items.push_back(std::move(item));
    }
    return items;
}

std::vector<base::Text> loadFontList(const fs::path& file, const std::vector<base::Text>& screenFonts)
{
    std::error_code error;
    if (fs::is_regular_file(file, error)) {
        std::string bytes;
        base::readWholeFile(file, bytes);
        return readListItems(bytes);
    }
    std::vector<base::Text> names;
    base::Text text;
    for (const auto& font : screenFonts) {
        if (font.starts_with('@'))
            continue;
        names.push_back(font);
        // The file gets trimmed names, while the returned list keeps them as the screen gave them.
        text += base::trimBlanks(font) + "\r\n";
    }
    base::writeWholeFile(file, text.bytes());
    return names;
}

std::vector<base::Text> listInstructionHelpFiles(const fs::path& folder)
{
    std::vector<base::Text> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const base::Text name = base::fileNameText(it->path().filename());
        // The length test leaves out a file named just ".txt". A failed type check skips that
        // entry alone, because a successful increment clears the error.
        if (name.size() > 4 && base::equalsIgnoringCase(name.substr(name.size() - 4), ".txt") && it->is_regular_file(error))
            files.push_back(name);
    }
    // Sorted by the names as spelled in the folder, before they are lower-cased.
    std::ranges::sort(files);
    std::vector<base::Text> names;
    for (const auto& file : files) {
        const base::Text name = withoutAll(base::lowerCase(base::trimBlanks(file)), ".txt");
        if (!name.empty())
            names.push_back(common::CapitalizeFirst(name));
    }
    return names;
}

}
