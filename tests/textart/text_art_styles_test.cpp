#include "textart/text_art_styles.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using namespace textart;
namespace fs = std::filesystem;

std::string read(const fs::path& file)
{
    std::string bytes;
    base::readWholeFile(file, bytes);
    return bytes;
}

TextArtStyle titleStyle()
{
    TextArtStyle style;
    style.fontName = base::Text(" Arial ");
    style.stepY = -6;
    style.size = 24;
    style.secondary = { 255, 255, 255 };
    style.main = { 0, 0, 0 };
    style.mainColour = 0;
    style.secondaryColour = 16777215;
    style.bold = true;
    return style;
}

const char* const TitleRecord = "titre\r\nArial\r\n0\r\n-6\r\n10\r\n24\r\n255\r\n255\r\n255\r\n0\r\n0\r\n0\r\n0\r\n16777215\r\n1\r\n0\r\n0\r\n";

TEST(TextArtStyles, StoringWritesSeventeenLineRecordsAndReplacesAStyleInItsPlace)
{
    const fs::path install = qaros::test::scratchFolder("textart-styles-store");
    const TextArtStyles styles(install);
    EXPECT_TRUE(styles.names().empty());
    EXPECT_FALSE(styles.store("   ", titleStyle()));
    EXPECT_FALSE(fs::exists(styles.file()));

    ASSERT_TRUE(styles.store(" Titre ", titleStyle()));
    EXPECT_EQ(read(styles.file()), TitleRecord);
    TextArtStyle other;
    other.fontName = base::Text("Courier New");
    other.italic = other.underline = true;
    ASSERT_TRUE(styles.store("Ombre", other));
    EXPECT_EQ(styles.names(), (std::vector<base::Text> { base::Text("titre"), base::Text("ombre") }));

    // One name whatever its case and blanks: the style is replaced where it stands.
    TextArtStyle bigger = titleStyle();
    bigger.size = 80;
    ASSERT_TRUE(styles.store("TITRE ", bigger));
    EXPECT_EQ(styles.names(), (std::vector<base::Text> { base::Text("titre"), base::Text("ombre") }));
    const auto values = styles.values("Titre");
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), 16u);
    EXPECT_EQ((*values)[4], "80");
    EXPECT_EQ((*styles.values("ombre"))[0], "Courier New");
    EXPECT_EQ((*styles.values("ombre"))[15], "1");
    EXPECT_FALSE(styles.values("absent"));
}

TEST(TextArtStyles, DeletingKeepsTheOtherRecordsAsTheyWereAndTheLastOneTakesTheFile)
{
    const fs::path install = qaros::test::scratchFolder("textart-styles-delete");
    const TextArtStyles styles(install);
    // Records written by hand: a blank line before a name is passed over, values stay as written.
    const std::string ombre = "ombre\r\n Times \r\n1\r\n2\r\n5\r\n12\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n394500\r\n197121\r\n 1 \r\nx\r\n0\r\n";
    ASSERT_TRUE(base::writeWholeFile(styles.file(), std::string(TitleRecord) + "\r\n" + ombre));
    EXPECT_EQ(styles.names(), (std::vector<base::Text> { base::Text("titre"), base::Text("ombre") }));
    EXPECT_EQ((*styles.values("ombre"))[0], "Times");
    EXPECT_FALSE(styles.remove("absent"));
    EXPECT_FALSE(styles.remove(""));

    ASSERT_TRUE(styles.remove("Titre"));
    EXPECT_EQ(read(styles.file()), ombre);
    EXPECT_FALSE(fs::exists(install / "temp.dat"));
    ASSERT_TRUE(styles.remove("OMBRE"));
    EXPECT_FALSE(fs::exists(styles.file()));
    EXPECT_TRUE(styles.names().empty());
}

TEST(TextArtStyles, ValueLinesReadAsWholeNumbersAndChecks)
{
    struct Case {
        const char* line;
        int number;
        bool check;
    };
    for (const Case& c : { Case { "12", 12, false }, Case { " -6 ", -6, false }, Case { "2.5", 2, false },
             Case { "3.5x", 4, false }, Case { "abc", 0, false }, Case { "", 0, false }, Case { " 1 ", 1, true },
             Case { "1.0", 1, false } }) {
        EXPECT_EQ(styleNumber(c.line), c.number) << c.line;
        EXPECT_EQ(styleCheck(c.line), c.check) << c.line;
    }
}

}
