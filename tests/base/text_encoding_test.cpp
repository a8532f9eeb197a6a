#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_set>

namespace {

namespace fs = std::filesystem;

// A text given where a path is meant, or a path where a text is meant, does not compile.
template <typename T>
concept NamesAFile = requires(const T& t) { base::fileNamePath(t); };
template <typename T>
concept IsAFileName = requires(const T& t) { base::fileNameText(t); };
template <typename T>
concept GoesToALibrary = requires(const T& t) { base::toUtf8(t); };

// Bytes in a std::string name a file only once said to be a text.
static_assert(!NamesAFile<std::string> && NamesAFile<base::TextView> && NamesAFile<base::Text> && NamesAFile<const char*>);
static_assert(!NamesAFile<fs::path>);
static_assert(IsAFileName<fs::path>);
static_assert(!IsAFileName<std::string> && !IsAFileName<std::string_view>);
static_assert(!GoesToALibrary<std::string> && GoesToALibrary<base::Text> && !GoesToALibrary<fs::path> && !GoesToALibrary<base::Utf8>);
static_assert(!std::is_convertible_v<base::Utf8, base::TextView> && !std::is_convertible_v<base::Utf8, std::string>);

// A program's text reaches a path through fileNamePath() (or the path rule), a library through
// toUtf8(): never a path, a std::string or a string_view unseen.
static_assert(!std::is_constructible_v<fs::path, base::Text> && !std::is_convertible_v<base::Text, fs::path>);
static_assert(!std::is_constructible_v<std::string, base::Text> && !std::is_convertible_v<base::Text, std::string>);
static_assert(!std::is_constructible_v<std::string_view, base::Text> && !std::is_convertible_v<base::Text, const char*>);
static_assert(!std::is_convertible_v<std::string, base::Text> && !std::is_constructible_v<base::Text, fs::path>);
static_assert(std::is_convertible_v<base::Text, base::TextView> && std::is_convertible_v<const base::Text&, base::TextView>);
static_assert(NamesAFile<base::Text> && GoesToALibrary<base::Text> && !IsAFileName<base::Text>);
// What a library or the disk says is a program's text from where it enters.
static_assert(std::is_same_v<decltype(base::fromUtf8("")), base::Text> && std::is_same_v<decltype(base::fileNameText(fs::path())), base::Text>);

// "Théâtre Été", "œuvre", "prix €", "«citation»" in Windows-1252.
const std::string names[] = { "Th\xE9\xE2tre \xC9t\xE9", "\x9C" "uvre", "prix \x80", "\xAB" "citation\xBB", "MAJUSCULES" };

TEST(TextEncoding, NamesGoToDiskAsUtf8AndComeBackAsThemselves)
{
    EXPECT_EQ(base::fileNamePath(base::TextView(names[0])).native(), "Th\u00e9\u00e2tre \u00c9t\u00e9");
    EXPECT_EQ(base::toUtf8(base::TextView(names[2])).bytes(), "prix \u20ac");
    for (const std::string& name : names) {
        EXPECT_EQ(base::fileNameText(base::fileNamePath(base::TextView(name))), base::Text(name));
        EXPECT_EQ(base::fromUtf8(base::toUtf8(base::TextView(name)).bytes()), base::Text(name));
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

// A program's text goes to the path rule, fileNamePath() or toUtf8() as a TextView, and its
// bytes only through bytes(), never straight into a path or a std::string.
TEST(ProgramText, ComparesJoinsAndSortsAsItsBytes)
{
    const base::Text name("Th\xE9\xE2tre \xC9t\xE9");
    EXPECT_TRUE(name == "Th\xE9\xE2tre \xC9t\xE9");
    EXPECT_TRUE("Th\xE9\xE2tre \xC9t\xE9" == name);
    EXPECT_TRUE(name == base::Text(std::string(name.bytes())));
    EXPECT_TRUE(name != base::TextView("th\xE9\xE2tre \xC9t\xE9")) << "letter case counts";
    EXPECT_EQ(base::TextView(name).bytes(), name.bytes());
    EXPECT_EQ(base::fileNamePath(name).native(), "Th\u00e9\u00e2tre \u00c9t\u00e9");

    const base::Text joined = name.substr(0, 7) + " " + base::Text("\x9C" "uvre") + '!';
    EXPECT_EQ(joined.bytes(), "Th\xE9\xE2tre \x9C" "uvre!");
    EXPECT_EQ(joined.find("\x9C"), 8u);
    EXPECT_EQ(joined.rfind('e'), 12u);
    base::Text built("prix");
    built += " \x80";
    EXPECT_EQ(built, "prix \x80");
    base::Text quoted("\"\xAB" "citation\xBB\"");
    EXPECT_EQ(erase(quoted, '"'), 2u);
    EXPECT_EQ(quoted, "\xAB" "citation\xBB");

    // Sorted by bytes: "MAJUSCULES" < "Mon Caf\xE9" < "\xC9t\xE9" (0xC9 above ASCII).
    const std::map<base::Text, int> sorted = { { base::Text("\xC9t\xE9"), 3 }, { base::Text("Mon Caf\xE9"), 2 }, { base::Text("MAJUSCULES"), 1 } };
    int expected = 1;
    for (const auto& [text, rank] : sorted)
        EXPECT_EQ(rank, expected++) << text.bytes();
    const std::unordered_set<base::Text> seen = { base::Text("\xC9t\xE9"), base::Text("\xC9t\xE9") };
    EXPECT_EQ(seen.size(), 1u);
}

}
