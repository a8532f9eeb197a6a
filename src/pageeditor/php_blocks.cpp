#include "pageeditor/php_blocks.h"

#include <algorithm>

namespace pageeditor {

namespace {

constexpr std::string_view Opening = "<!--qaros-php:";
constexpr std::string_view Closing = "-->";

// Where the block starting at at ends: after its "?>" or at the end of the page, and right after
// the opening of a comment of ours.
std::size_t blockEnd(std::string_view page, std::size_t at)
{
    if (page.substr(at).starts_with(Opening))
        return at + Opening.size();
    const auto end = page.find("?>", at + 2);
    return end == std::string_view::npos ? page.size() : end + 2;
}

}

ProtectedPage protectPhpBlocks(std::string_view page)
{
    // Text of the page that reads like the start of a comment of ours is set aside as a block
    // too, so that it comes back as it was.
    auto nextBlock = [page](std::size_t from) { return std::min(page.find("<?", from), page.find(Opening, from)); };
    ProtectedPage result;
    std::size_t start = 0;
    for (auto at = nextBlock(0); at != std::string_view::npos; at = nextBlock(start)) {
        const std::size_t stop = blockEnd(page, at);
        result.html += page.substr(start, at - start);
        result.html += std::string(Opening) + std::to_string(result.blocks.size()) + std::string(Closing);
        result.blocks.emplace_back(page.substr(at, stop - at));
        start = stop;
    }
    result.html += page.substr(start);
    return result;
}

std::string restorePhpBlocks(std::string_view html, const std::vector<std::string>& blocks)
{
    std::string result;
    std::size_t start = 0;
    for (auto at = html.find(Opening); at != std::string_view::npos; at = html.find(Opening, start)) {
        const auto end = html.find(Closing, at + Opening.size());
        if (end == std::string_view::npos)
            break;
        const std::string number(html.substr(at + Opening.size(), end - at - Opening.size()));
        std::size_t index = blocks.size();
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos && number.size() < 9)
            index = std::stoul(number);
        result += html.substr(start, at - start);
        if (index < blocks.size())
            result += blocks[index];
        else
            result += html.substr(at, end + Closing.size() - at);
        start = end + Closing.size();
    }
    result += html.substr(start);
    return result;
}

}
