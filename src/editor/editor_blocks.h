#pragma once

// Text rules of the block on screen: bookmarks, the error line, the memory
// gauge and the listing shown in the editor. Positions count characters
// (Windows-1252 bytes) from 0.

#include "base/text_encoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The code area holds 0x50000 bytes.
inline constexpr int CodeAreaSize = 0x50000;

// A "!?" followed somewhere by a carriage return; its mark runs from after
// "!?" to before that carriage return, tabs removed, trimmed.
struct Bookmark {
    int start = 0;  // the "!"
    int length = 0; // up to, not including, the carriage return
    base::Text mark;
};

std::vector<Bookmark> findBookmarks(std::string_view text);

// The marks as the bookmark list shows them (first letter capitalised).
std::vector<base::Text> bookmarkList(std::string_view text);

// The first bookmark whose mark equals mark without regard to case.
std::optional<Bookmark> findBookmark(std::string_view text, base::TextView mark);

struct Selection {
    int start = 0;
    int length = 0;
};

// The whole line of index line (0 = the first, CR LF ending each line), up to
// its line break; nothing for line 0 (an error there selects nothing) or past the text.
std::optional<Selection> errorLineSelection(std::string_view text, int line);

// The gauge's tool tip: the whole percentage of the code area in use and "%".
std::string gaugeToolTip(int bytesUsed);

// A listing as the editor shows it: spaces at both ends trimmed and the
// closing CR LF dropped; nullopt for an empty listing.
std::optional<std::string> editorTextOfListing(std::string_view listing);

// The message of a compile error: text 114, " : " and the number of the line
// as the editor shows it (index + 1) with a blank for its sign.
base::Text compileErrorMessage(base::TextView text114, int line);

}
