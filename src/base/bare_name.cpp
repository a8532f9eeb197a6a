#include "base/bare_name.h"

#include "base/text.h"

namespace base {

bool isBareName(TextView text)
{
    const std::string_view name = text.bytes(); // looked at byte by byte, as a path takes it
    if (name == "." || name == "..")
        return false;
    // The system ends a file name at a NUL character: such a name would stand for another file.
    return name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

Text plainFileName(TextView name)
{
    Text plain;
    for (const char c : name)
        plain += static_cast<unsigned char>(c) < 32 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos ? '_' : c;
    const auto start = plain.find_first_not_of(". ");
    plain = start == Text::npos ? Text() : trimBlanks(plain.substr(start));
    return plain.empty() ? Text("_") : plain;
}

}
