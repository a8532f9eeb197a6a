#include "source_files.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

// The files of the one module where a text changes encoding.
const std::set<std::string> boundaryModule = {
    "base/text_encoding.cpp", "base/windows1252.cpp", "base/windows1252.h", "qttext/qt_text.cpp",
};

// Conversions between Windows-1252 text, UTF-8 text and paths that only the
// module writes: Qt's own conversions (literals aside), the UTF-8 codec, and
// a path's bytes taken as a string.
const std::regex conversion(
    R"(QString::fromStdString\(|\.toStdString\(\)|QString::from(Utf8|Latin1)\([^"]|\.to(Utf8|Latin1)\(\)|Local8Bit)"
    R"(|\bwindows1252ToUtf8\(|\butf8ToWindows1252\()"
    R"(|\.(generic_)?(u8)?string\(\)|\bu8path\(|\.native\(\))");

// What every conversion above holds, looked for before the expression is tried.
bool mayConvert(const std::string& text)
{
    for (const char* needle : { "String", "Utf8", "Latin1", "Local8Bit", "string()", "u8path", "native()" })
        if (text.find(needle) != std::string::npos)
            return true;
    return false;
}

bool isComment(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    return first != std::string::npos && text.compare(first, 2, "//") == 0;
}

TEST(EncodingBoundary, NoConversionIsWrittenOutsideTheModule)
{
    const auto written = sources::linesWhere([](const sources::Line& line) {
        return !boundaryModule.contains(line.file.generic_string()) && mayConvert(line.text)
            && !isComment(line.text) && std::regex_search(line.text, conversion);
    });
    EXPECT_TRUE(written.empty()) << "conversions outside base/text_encoding and qttext/qt_text:\n"
                                 << sources::listed(written);
}

}
