#include "base/text_encoding.h"

#include "base/windows1252.h"

namespace base {

Utf8 toUtf8(TextView text)
{
    return Utf8(windows1252ToUtf8(text.bytes()));
}

Text fromUtf8(std::string_view utf8)
{
    return Text(utf8ToWindows1252(utf8));
}

std::filesystem::path fileNamePath(TextView text)
{
    return std::filesystem::path(windows1252ToUtf8(text.bytes()));
}

Text fileNameText(const std::filesystem::path& name)
{
    return Text(utf8ToWindows1252(name.native()));
}

Utf8 pathUtf8(const std::filesystem::path& path)
{
    return Utf8(path.native());
}

namespace {

// The length of the sequence that a lead byte starts; 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return lead < 0x80 ? 1 : 0;
}

// Where the unfinished sequence at the end of bytes starts; its size when there is none.
std::size_t unfinishedStart(std::string_view bytes)
{
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        return sequenceLength(byte) > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

}

std::string Utf8Stream::decode(std::string_view piece)
{
    m_kept += piece;
    const std::size_t end = unfinishedStart(m_kept);
    std::string text = utf8ToWindows1252(std::string_view(m_kept).substr(0, end));
    m_kept.erase(0, end);
    return text;
}

std::string Utf8Stream::finish()
{
    std::string text = utf8ToWindows1252(m_kept);
    m_kept.clear();
    return text;
}

}
