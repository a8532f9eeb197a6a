// The page editor's readers on any bytes: a page's PHP blocks set aside for the design surface
// come back as they were, and a font list gives names that are neither empty nor broken
// across lines.

#include "pageeditor/font_list.h"
#include "pageeditor/php_blocks.h"

#include "base/text.h"
#include "fuzz_files.h"

#include <cstdlib>

namespace {

void checkPage(std::string_view page)
{
    const pageeditor::ProtectedPage protectedPage = pageeditor::protectPhpBlocks(page);
    // The design surface never sees PHP.
    if (protectedPage.html.find("<?") != std::string::npos)
        std::abort();
    for (const std::string& block : protectedPage.blocks)
        if (!block.starts_with("<?") && block != "<!--qaros-php:")
            std::abort();
    if (pageeditor::restorePhpBlocks(protectedPage.html, protectedPage.blocks) != page)
        std::abort();
}

void checkFontList(const std::filesystem::path& file)
{
    const auto names = pageeditor::readFontList(file);
    if (!names)
        std::abort();
    for (const std::string& name : *names)
        if (name.empty() || name.find_first_of("\r\n") != std::string::npos || base::trimBlanks(base::TextView(name)) != base::TextView(name))
            std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const fuzz::ScratchFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        checkPage(bytes);
    else
        checkFontList(folder.write("listefonte.txt", data + 1, size - 1));
    return 0;
}
