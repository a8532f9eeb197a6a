#pragma once

// PHP code survives the design surface: before a page goes into the web
// engine each "<?…?>" block becomes a comment the engine keeps as it is,
// and the blocks come back when the page is read out. Page text that reads
// like the start of such a comment is kept aside the same way, so every page
// comes back as it was.

#include <string>
#include <string_view>
#include <vector>

namespace pageeditor {

struct ProtectedPage {
    std::string html;                // the page with a comment for each block
    std::vector<std::string> blocks; // the blocks, in order
};

ProtectedPage protectPhpBlocks(std::string_view page);
std::string restorePhpBlocks(std::string_view html, const std::vector<std::string>& blocks);

}
