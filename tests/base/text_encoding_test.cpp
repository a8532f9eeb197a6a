#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>

namespace {

namespace fs = std::filesystem;

// A text given where a path is meant, or a path where a text is meant, does not compile.
template <typename T>
concept NamesAFile = requires(const T& t) { base::fileNamePath(t); };
template <typename T>
concept IsAFileName = requires(const T& t) { base::fileNameText(t); };
template <typename T>
concept GoesToALibrary = requires(const T& t) { base::toUtf8(t); };

static_assert(NamesAFile<std::string> && NamesAFile<std::string_view> && NamesAFile<const char*>);
static_assert(!NamesAFile<fs::path>);
static_assert(IsAFileName<fs::path>);
static_assert(!IsAFileName<std::string> && !IsAFileName<std::string_view>);
static_assert(GoesToALibrary<std::string> && !GoesToALibrary<fs::path> && !GoesToALibrary<base::Utf8>);
static_assert(!std::is_convertible_v<base::Utf8, base::TextView> && !std::is_convertible_v<base::Utf8, std::string>);

// "Théâtre Été", "œuvre", "prix €", "«citation»" in Windows-1252.
const std::string names[] = { "Th\xE9\xE2tre \xC9t\xE9", "\x9C" "uvre", "prix \x80", "\xAB" "citation\xBB", "MAJUSCULES" };

TEST(TextEncoding, NamesGoToDiskAsUtf8AndComeBackAsThemselves)
{
    EXPECT_EQ(base::fileNamePath(names[0]).native(), "Th\u00e9\u00e2tre \u00c9t\u00e9");
    EXPECT_EQ(base::toUtf8(names[2]).bytes(), "prix \u20ac");
    for (const std::string& name : names) {
        EXPECT_EQ(base::fileNameText(base::fileNamePath(name)), name);
        EXPECT_EQ(base::fromUtf8(base::toUtf8(name).bytes()), name);
    }
}

TEST(TextEncoding, WhatHasNoWindows1252CharacterBecomesAQuestionMark)
{
    EXPECT_EQ(base::fromUtf8("\u65e5 \xff"), "? ?");
}

// Output read in pieces: each split of "prix € œuvre" (two and three bytes a character) gives
// the text whole; a character cut off at the end, or a stray byte, gives '?'.
TEST(TextEncoding, TextArrivingInPiecesIsDecodedWholeWhereverItIsSplit)
{
    const std::string utf8 = "prix \u20ac \u0153uvre";
    for (std::size_t split = 0; split <= utf8.size(); ++split) {
        base::Utf8Stream stream;
        std::string text = stream.decode(std::string_view(utf8).substr(0, split));
        text += stream.decode(std::string_view(utf8).substr(split));
        text += stream.finish();
        EXPECT_EQ(text, "prix \x80 \x9C" "uvre") << split;
    }
    base::Utf8Stream byByte;
    std::string text;
    for (const char byte : std::string("\u00c9t\u00e9 \u20ac"))
        text += byByte.decode(std::string_view(&byte, 1));
    EXPECT_EQ(text + byByte.finish(), "\xC9t\xE9 \x80");

    base::Utf8Stream cut;
    EXPECT_EQ(cut.decode("caf\xC3"), "caf");
    EXPECT_EQ(cut.finish(), "?");
    EXPECT_EQ(cut.decode("\xA9" "a"), "?a") << "a stray byte is not kept back";
    EXPECT_EQ(cut.decode("b\xE2\x82"), "b");
    EXPECT_EQ(cut.decode("x"), "??x") << "a sequence that does not go on is malformed";
}

}
