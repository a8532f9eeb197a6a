#include "base/text_encoding.h"

#include "base/windows1252.h"

namespace base {

Utf8 toUtf8(TextView text)
{
    return Utf8(windows1252ToUtf8(text.bytes()));
}

std::string fromUtf8(std::string_view utf8)
{
    return utf8ToWindows1252(utf8);
}

std::filesystem::path fileNamePath(TextView text)
{
    return std::filesystem::path(windows1252ToUtf8(text.bytes()));
}

std::string fileNameText(const std::filesystem::path& name)
{
    return utf8ToWindows1252(name.native());
}

Utf8 pathUtf8(const std::filesystem::path& path)
{
    return Utf8(path.native());
}

}
