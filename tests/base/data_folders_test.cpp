/*
 * Runs createDataFolders on real scratch folders and reads the result back from the disk. A fresh
 * folder must get the whole tree, a partly filled one only what it lacks, and a plain file in
 * place of the install folder must be left alone.
 */
#include "base/data_folders.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

int countEntries(const fs::path& root)
{
    // Folders on the way count too: "ressources/icones/128" alone adds three entries.
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(root))
        ++count;
    return count;
}

TEST(DataFolders, CreatesTheThirtyFoldersOfAFreshInstallFolder)
{
    const auto root = qaros::test::scratchFolder("folders-fresh");
    base::createDataFolders(base::InstallFolder(root));
    // The exact total also catches a folder too many, which the samples below would miss.
    EXPECT_EQ(countEntries(root), 30);
    for (const char* folder : { "musique", "media/son", "archive/modweb", "ressources/Commun", "ressources/icones/128", "temp" })
        EXPECT_TRUE(fs::is_directory(root / folder)) << folder;
}

TEST(DataFolders, LeavesWhatExistsAndFillsTheGaps)
{
    const auto root = qaros::test::scratchFolder("folders-partial");
    // The capital A matters: the existing folder must be reused whatever its letter case, with no
    // second "archive" made beside it.
    fs::create_directories(root / "Archive" / "bureau");
    ASSERT_TRUE(base::writeWholeFile(root / "Archive" / "bureau" / "keep.txt", "k"));
    // A file holding the name of a wanted folder stays a file.
    ASSERT_TRUE(base::writeWholeFile(root / "temp", "a file named temp"));
    base::createDataFolders(base::InstallFolder(root));
    EXPECT_TRUE(fs::is_directory(root / "Archive" / "theme"));
    EXPECT_FALSE(fs::exists(root / "archive"));
    EXPECT_TRUE(fs::is_regular_file(root / "Archive" / "bureau" / "keep.txt"));
    EXPECT_TRUE(fs::is_regular_file(root / "temp"));

    fs::remove(root / "ressources" / "icones" / "64");
    base::createDataFolders(base::InstallFolder(root));
    EXPECT_TRUE(fs::is_directory(root / "ressources" / "icones" / "64"));
}

TEST(DataFolders, AnInstallFolderThatCannotHoldFoldersIsSkippedQuietly)
{
    const auto scratch = qaros::test::scratchFolder("folders-blocked");
    ASSERT_TRUE(base::writeWholeFile(scratch / "plain", "x"));
    base::createDataFolders(base::InstallFolder(scratch / "plain"));
    EXPECT_TRUE(fs::is_regular_file(scratch / "plain"));
}

}
