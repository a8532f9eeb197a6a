/*
 * Fills a ColourMemory, writes it to a scratch file and checks the stored values one by one
 * through DataFileReader, then loads that file into a second memory; a separate test gives read()
 * a file of only three values.
 */
#include "base/colour_memory.h"

#include "base/data_file.h"
#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourMemory, WritesTheLayoutAndReadsItBack)
{
    base::ColourMemory memory;
    memory.clear(0);
    memory.entry(1).channels[0] = { 10, 245, "245" };
    memory.entry(112).channels[2] = { -3, 7, "  sept " };
    memory.entry(2).colour = 0xABCDEF;
    const auto file = qaros::test::scratchFolder("couleur") / "couleur.dat";
    ASSERT_TRUE(memory.write(file));

    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(file, bytes));
    base::DataFileReader reader(bytes);
    std::vector<std::string> lines;
    for (std::string value; reader.read(value);)
        lines.push_back(value);
    ASSERT_EQ(lines.size(), 1120u);
    EXPECT_EQ(lines[0], "10");
    EXPECT_EQ(lines[1], "245");
    EXPECT_EQ(lines[2], "245");
    // Values go channel by channel, three per entry: 112 entries take 336 lines, so channel 2
    // starts at 672 and entry 112 at 672 + 333 = 1005. The colours follow from 1008, which puts
    // entry 2 at 1009.
    EXPECT_EQ(lines[336 * 2 + 3 * 111], "-3");
    EXPECT_EQ(lines[336 * 2 + 3 * 111 + 2], "sept");
    EXPECT_EQ(lines[1009], std::to_string(0xABCDEF));

    base::ColourMemory again;
    // A start value unlike the first memory's, so the 0 expected in entry 3 has to come from the
    // file.
    again.clear(16777215);
    ASSERT_TRUE(again.read(file));
    EXPECT_EQ(again.entry(1).channels[0].level, 245);
    EXPECT_EQ(again.entry(112).channels[2].scroll, -3);
    EXPECT_EQ(again.entry(112).channels[2].text, "sept");
    EXPECT_EQ(again.entry(2).colour, 0xABCDEF);
    EXPECT_EQ(again.entry(3).colour, 0);
}

TEST(ColourMemory, ReadsLeadingNumbersAndRepeatsTheLastValueOfAShortFile)
{
    const auto file = qaros::test::scratchFolder("couleur-short") / "couleur.dat";
    ASSERT_TRUE(base::writeWholeFile(file, "12.5\r\n 13.5 px\r\nabc\r\n"));
    base::ColourMemory memory;
    memory.clear(1);
    ASSERT_TRUE(memory.read(file));
    // Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
    EXPECT_EQ(memory.entry(1).channels[0].scroll, 12);
    EXPECT_EQ(memory.entry(1).channels[0].level, 14);
    EXPECT_EQ(memory.entry(1).channels[0].text, "abc");
    // From here on the repeated value is "abc", which has no leading number and so counts as 0.
    EXPECT_EQ(memory.entry(2).channels[0].scroll, 0);
    EXPECT_EQ(memory.entry(50).channels[1].text, "abc");
    EXPECT_EQ(memory.entry(112).colour, 0);
    EXPECT_FALSE(memory.read(file.parent_path() / "none.dat"));
}

}
