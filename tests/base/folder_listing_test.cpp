#include "base/install_folder.h"

#include "support/test_output.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

void makeFile(const fs::path& path)
{
    std::ofstream(path) << "x";
}

// Dates the folder back, as a folder the user made long ago.
void dateBack(const fs::path& folder)
{
    const timespec times[2] = { { 1'600'000'000, 0 }, { 1'600'000'000, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

TEST(LetterCase, AKeptListingFollowsEveryChangeOfTheFolder)
{
    const auto root = qaros::test::scratchFolder("folder-listing");
    for (int i = 0; i < 300; ++i)
        makeFile(root / ("Photo " + std::to_string(i) + ".JPG"));
    dateBack(root);
    EXPECT_EQ(base::entryIgnoringCase(root, "photo 7.jpg"), root / "Photo 7.JPG");
    EXPECT_EQ(base::entryIgnoringCase(root, "photo 300.jpg"), std::nullopt);

    // A file added, renamed, then removed.
    makeFile(root / "Photo 300.JPG");
    EXPECT_EQ(base::entryIgnoringCase(root, "photo 300.jpg"), root / "Photo 300.JPG");
    dateBack(root);
    EXPECT_EQ(base::entryIgnoringCase(root, "photo 300.jpg"), root / "Photo 300.JPG");
    fs::rename(root / "Photo 300.JPG", root / "PHOTO 300.jpg");
    EXPECT_EQ(base::entryIgnoringCase(root, "photo 300.JPG"), root / "PHOTO 300.jpg");
    fs::remove(root / "PHOTO 300.jpg");
    EXPECT_EQ(base::entryIgnoringCase(root, "photo 300.JPG"), std::nullopt);

    // A change that leaves the folder's modification time as it was is seen too.
    dateBack(root);
    EXPECT_EQ(base::entryIgnoringCase(root, "nouveau.txt"), std::nullopt);
    makeFile(root / "Nouveau.TXT");
    dateBack(root);
    EXPECT_EQ(base::entryIgnoringCase(root, "nouveau.txt"), root / "Nouveau.TXT");

    // A folder made again under the same path is listed anew.
    fs::remove_all(root);
    fs::create_directories(root);
    makeFile(root / "Autre.txt");
    dateBack(root);
    EXPECT_EQ(base::entryIgnoringCase(root, "photo 7.jpg"), std::nullopt);
    EXPECT_EQ(base::entryIgnoringCase(root, "AUTRE.TXT"), root / "Autre.txt");
    // A relative folder, and a folder that is not there.
    EXPECT_EQ(base::entryIgnoringCase(fs::path(), "no such entry here"), std::nullopt);
    EXPECT_EQ(base::entryIgnoringCase(root / "absent", "x"), std::nullopt);
}

}
