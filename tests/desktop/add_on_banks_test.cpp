#include "desktop/add_on_banks.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(AddOnBanks, MissingBankIsCreatedAndListsNothing)
{
    const auto bank = qaros::test::scratchFolder("bank-missing") / "projets" / "Bank-E";
    EXPECT_TRUE(desktop::listBankPrograms(bank).empty());
    EXPECT_TRUE(fs::is_directory(bank));
    EXPECT_TRUE(desktop::listBankPrograms(bank).empty());
}

TEST(AddOnBanks, ListsProgramsButNotPackages)
{
    const auto bank = qaros::test::scratchFolder("bank-names");
    for (const char* name : { "Jeu de dames.BIN", "outils-rla.bin", "Outils-RLA.BIN", "outils.bin", "lisez.txt" })
        ASSERT_TRUE(base::writeWholeFile(bank / name, "x"));
    const auto programs = desktop::listBankPrograms(bank);
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[0].text, "Jeu de dames");
    EXPECT_EQ(programs[0].tag, "Jeu de dames.BIN");
    EXPECT_EQ(programs[1].text, "Outils");
}

TEST(AddOnBanks, AtMostThirtyProgramsAreListed)
{
    const auto bank = qaros::test::scratchFolder("bank-full");
    for (int i = 0; i < 35; ++i)
        ASSERT_TRUE(base::writeWholeFile(bank / ("p" + std::to_string(100 + i) + ".bin"), "x"));
    const auto programs = desktop::listBankPrograms(bank);
    ASSERT_EQ(programs.size(), 30u);
    EXPECT_EQ(programs.front().tag, "p100.bin");
    EXPECT_EQ(programs.back().tag, "p129.bin");
    EXPECT_EQ(desktop::bankMenuPlaces(1).firstProgram, 20);
    EXPECT_EQ(desktop::bankMenuPlaces(2).separator, 38);
}

}
