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
    R"(|(\.|->)(generic_)?(u8)?string\(\)|\bu8path\(|(\.|->)native\(\))");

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

// A text's bytes taken with bytes() and handed on where a path, a Qt string or a C library
// wants them: a path made of them or joined with them, a Qt string or URL built of them, or
// their characters passed as a C string. UTF-8 texts (base::Utf8) are what these want.
const std::regex bytesHandedOn(
    R"((fs|filesystem)::path(\s+\w+)?\s*[({]\s*[\w.>-]+(\([^()]*\))?(\.|->)bytes\(\))"
    R"(|/\s*[\w.>-]+(\([^()]*\))?(\.|->)bytes\(\))"
    R"(|\bQ(String|ByteArray|Url|Latin1String)\b[^;]*bytes\(\))"
    R"(|bytes\(\)\.(c_str|data)\(\))");
const std::regex utf8Bytes(R"(Utf8|utf8|\burl(\.|->)bytes\(\))");
// The bytes of the text a Qt string became: they come from Qt, they do not go to it.
const std::regex convertedFromQt(R"(fromQString\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)(\.|->)bytes\(\)(?!\.(c_str|data)\())");

bool handsBytesOn(const std::string& text)
{
    const std::string rest = std::regex_replace(text, convertedFromQt, "converted");
    return std::regex_search(rest, bytesHandedOn) && !std::regex_search(rest, utf8Bytes);
}

TEST(EncodingBoundary, NoTextsBytesGoToAPathQtOrALibrary)
{
    const auto handed = sources::linesWhere([](const sources::Line& line) {
        return !boundaryModule.contains(line.file.generic_string()) && line.text.find("bytes()") != std::string::npos
            && !isComment(line.text) && handsBytesOn(line.text);
    });
    EXPECT_TRUE(handed.empty()) << "a text's bytes handed on outside base/text_encoding and qttext/qt_text:\n"
                                << sources::listed(handed);
}

// The conversion rule sees a path's bytes however the path is reached.
TEST(EncodingBoundary, TheConversionRuleSeesAPathsBytesThroughAPointer)
{
    for (const char* flagged : { "run(program->string())", "store(found->native())", "folder.string() + name",
             "entry.path().filename().u8string()", "QString::fromStdString(name)" })
        EXPECT_TRUE(mayConvert(flagged) && std::regex_search(flagged, conversion)) << flagged;
    for (const char* allowed : { "run(base::pathUtf8(*program).bytes())", "store(base::fileNameText(*found))", "text.bytes()" })
        EXPECT_FALSE(mayConvert(allowed) && std::regex_search(allowed, conversion)) << allowed;
}

// A program's text made into a path without fileNamePath(): a text a conversion gave (a file
// name's, a Qt string's, a library's) that becomes a path or a part of one as it stands.
const std::regex textMadeAPath(
    R"((\bpath(\s+\w+)?\s*[({]|/)\s*(base::|kiv::|qttext::)?(fileNameText|pathText|fromQString|fromUtf8)\()");

TEST(EncodingBoundary, NoProgramTextBecomesAPathWithoutTheConversion)
{
    const auto made = sources::linesWhere([](const sources::Line& line) {
        return !boundaryModule.contains(line.file.generic_string()) && !isComment(line.text)
            && std::regex_search(line.text, textMadeAPath);
    });
    EXPECT_TRUE(made.empty()) << "program texts made into paths without base::fileNamePath():\n" << sources::listed(made);
}

TEST(EncodingBoundary, TheTextToPathRuleTellsAConvertedTextFromAPath)
{
    for (const char* flagged : { "const fs::path p(base::fileNameText(name));", "folder / kiv::pathText(found)",
             "std::filesystem::path { qttext::fromQString(edit->text()) }", "root / fromUtf8(reply)" })
        EXPECT_TRUE(std::regex_search(flagged, textMadeAPath)) << flagged;
    for (const char* allowed : { "folder / base::fileNamePath(base::fileNameText(name))", "in.storeText(kiv::pathText(found))",
             "const auto shown = qttext::fromQString(edit->text());" })
        EXPECT_FALSE(std::regex_search(allowed, textMadeAPath)) << allowed;
}

// The rule above finds what it is meant to find, and leaves UTF-8 texts alone.
TEST(EncodingBoundary, TheBytesRuleTellsATextFromUtf8)
{
    for (const char* flagged : { "const fs::path file(name.bytes());", "folder / text->bytes()",
             "std::filesystem::path { trimmed(x).bytes() }", "QString(name.bytes().c_str())",
             "QByteArray::fromStdString(text->bytes())", "open(name.bytes().c_str(), O_RDONLY)",
             "label->setText(QString(qttext::fromQString(shown).bytes().c_str()))" })
        EXPECT_TRUE(handsBytesOn(flagged)) << flagged;
    for (const char* allowed : { "open(base::toUtf8(name).c_str(), O_RDONLY)", "run(base::pathUtf8(file).bytes().c_str())",
             "QByteArray::fromStdString(url.bytes())", "store(name.bytes())", "fs::path() : found(x.bytes())",
             "return qttext::fromQString(m_edit->toPlainText().replace(QLatin1Char('\\n'), QLatin1String(\"\\r\\n\"))).bytes();" })
        EXPECT_FALSE(handsBytesOn(allowed)) << allowed;
}

// A program's text that left its type as bytes and is said to be a text again only to reach a
// path helper: the text itself is what the helper takes.
const std::regex textBytesMadeAPath(
    R"(\b(fileNamePath|confinedPath|entryPath|entryIgnoringCase|scriptPath|scriptDiskPath|lookup)\()"
    R"((?:[^;]*,\s*)?(base::)?TextView\(\s*[\w:.>-]+(\((?:[^()]|\([^()]*\))*\))?(\.|->)bytes\(\)\s*\))");

TEST(EncodingBoundary, NoProgramTextGoesToAPathHelperAsBytes)
{
    const auto untyped = sources::linesWhere([](const sources::Line& line) {
        return !boundaryModule.contains(line.file.generic_string()) && line.text.find("bytes()") != std::string::npos
            && !isComment(line.text) && std::regex_search(line.text, textBytesMadeAPath);
    });
    EXPECT_TRUE(untyped.empty()) << "program texts handed to a path helper as bytes:\n" << sources::listed(untyped);
}

TEST(EncodingBoundary, TheTextBytesToPathRuleTellsBytesFromATypedText)
{
    for (const char* flagged : { "base::fileNamePath(base::TextView(name.bytes()))",
             "base::confinedPath(root, start, base::TextView(qttext::fromQString(edit->text()).bytes()))",
             "kiv::scriptPath(engine, TextView(found->bytes()))", "entryPath(folder, base::TextView(base::fileNameText(part).bytes()))",
             "lookup(engine, base::TextView(trimmed(text).bytes()), Filter::File)" })
        EXPECT_TRUE(std::regex_search(flagged, textBytesMadeAPath)) << flagged;
    for (const char* allowed : { "base::fileNamePath(name)", "base::confinedPath(root, start, qttext::fromQString(edit->text()))",
             "base::fileNamePath(base::TextView(lineRead))", "io.storeText(base::TextView(text.bytes()))",
             "writeWholeFile(base::fileNamePath(name), text.bytes())" })
        EXPECT_FALSE(std::regex_search(allowed, textBytesMadeAPath)) << allowed;
}

}
