/*
 * Works out, from the text passed in alone, the positions and strings shown for a program block.
 * findBookmarks does the only bookmark parsing; bookmarkList and findBookmark each run it again
 * over the text they are given, so both see the same marks. Nothing is kept between calls, and a
 * thing that cannot be found comes back as nullopt or an empty list.
 */
#include "editor/editor_blocks.h"

#include "base/text.h"
#include "common/user_messages.h"

#include <algorithm>

namespace editor {

std::vector<Bookmark> findBookmarks(std::string_view text)
{
    std::vector<Bookmark> marks;
    // The search resumes just after "!?", not after the carriage return, so "!?a!?b\r" gives two
    // bookmarks, with the marks "a!?b" and "b".
    for (auto p = text.find("!?"); p != std::string_view::npos; p = text.find("!?", p + 2)) {
        const auto q = text.find('\r', p + 2);
        if (q == std::string_view::npos)
            continue;
        std::string mark(text.substr(p + 2, q - p - 2));
        mark.erase(std::remove(mark.begin(), mark.end(), '\t'), mark.end());
        marks.push_back({ static_cast<int>(p), static_cast<int>(q - p), base::trimBlanks(base::TextView(mark)).bytes() });
    }
    return marks;
}

std::vector<std::string> bookmarkList(std::string_view text)
{
    std::vector<std::string> list;
    for (const auto& bookmark : findBookmarks(text))
        list.push_back(common::CapitalizeFirst(base::TextView(bookmark.mark)).bytes());
    return list;
}

std::optional<Bookmark> findBookmark(std::string_view text, std::string_view mark)
{
    const auto wanted = base::trimBlanks(mark);
    if (wanted.empty())
        return std::nullopt;
    for (const auto& bookmark : findBookmarks(text))
        if (base::equalsIgnoringCase(base::TextView(bookmark.mark), wanted))
            return bookmark;
    return std::nullopt;
}

std::optional<Selection> errorLineSelection(std::string_view text, int line)
{
    if (line <= 0)
        return std::nullopt;
    std::size_t start = 0;
    for (int skipped = 0; skipped < line; ++skipped) {
        const auto lineEnd = text.find("\r\n", start);
        if (lineEnd == std::string_view::npos)
            return std::nullopt;
        start = lineEnd + 2;
    }
    auto end = text.find("\r\n", start);
    if (end == std::string_view::npos)
        end = text.size();
    return Selection { static_cast<int>(start), static_cast<int>(end - start) };
}

std::string gaugeToolTip(int bytesUsed)
{
    // Widened first so that the product cannot overflow an int; the division drops the fraction,
    // so 163839 bytes show as 49%.
    return std::to_string(static_cast<long long>(bytesUsed) * 100 / CodeAreaSize) + "%";
}

std::optional<std::string> editorTextOfListing(std::string_view listing)
{
    if (listing.empty())
        return std::nullopt;
    // A listing of blanks alone gives an empty string, not nullopt.
    const auto first = listing.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    const auto last = listing.find_last_not_of(' ');
    const auto trimmed = listing.substr(first, last - first + 1);
    const auto keep = listing.size() >= 2 ? listing.size() - 2 : 0;
    return std::string(trimmed.substr(0, std::min(keep, trimmed.size())));
}

std::string compileErrorMessage(std::string_view text114, int line)
{
    // The editor's lines are numbered from 1.
    const int shown = line < 0 ? line : line + 1;
    // Index 4 shows a blank and 5; index -1 stays -1, its minus taking the blank's place.
    return std::string(text114) + " : " + (shown < 0 ? "" : " ") + std::to_string(shown);
}

}
