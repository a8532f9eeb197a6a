#include "base/trash.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(Trash, MovesItemsWithARecordAndKeepsNamesApart)
{
    const auto root = qaros::test::scratchFolder("trash");
    const auto trash = root / "Trash";
    ASSERT_TRUE(base::writeWholeFile(root / "note d'\xC3\xA9t\xC3\xA9.txt", "one"));
    ASSERT_TRUE(base::moveToTrash(root / "note d'\xC3\xA9t\xC3\xA9.txt", trash));
    EXPECT_FALSE(fs::exists(root / "note d'\xC3\xA9t\xC3\xA9.txt"));
    EXPECT_TRUE(fs::exists(trash / "files" / "note d'\xC3\xA9t\xC3\xA9.txt"));
    std::string record;
    ASSERT_TRUE(base::readWholeFile(trash / "info" / "note d'\xC3\xA9t\xC3\xA9.txt.trashinfo", record));
    EXPECT_EQ(record.rfind("[Trash Info]\nPath=", 0), 0u);
    EXPECT_NE(record.find("note%20d%27%C3%A9t%C3%A9.txt\nDeletionDate="), std::string::npos);

    ASSERT_TRUE(base::writeWholeFile(root / "note d'\xC3\xA9t\xC3\xA9.txt", "two"));
    ASSERT_TRUE(base::moveToTrash(root / "note d'\xC3\xA9t\xC3\xA9.txt", trash));
    EXPECT_TRUE(fs::exists(trash / "files" / "note d'\xC3\xA9t\xC3\xA9.txt.2"));

    fs::create_directories(root / "folder" / "sub");
    EXPECT_TRUE(base::moveToTrash(root / "folder", trash));
    EXPECT_TRUE(fs::is_directory(trash / "files" / "folder" / "sub"));
    EXPECT_FALSE(base::moveToTrash(root / "missing", trash));

    EXPECT_TRUE(base::emptyTrash(trash));
    EXPECT_TRUE(fs::is_empty(trash / "files"));
}

TEST(Trash, ATrashTheUserMayNotWriteTakesNothingAndLosesNothing)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes every trash";
    const auto root = qaros::test::scratchFolder("trash-other");
    const auto trash = root / "Trash";
    fs::create_directories(trash / "files");
    fs::create_directories(trash / "info");
    ASSERT_TRUE(base::writeWholeFile(trash / "files" / "theirs.txt", "kept"));
    ASSERT_TRUE(base::writeWholeFile(root / "mine.txt", "mine"));
    // Another user's trash: readable, not writable.
    for (const char* folder : { "files", "info" })
        fs::permissions(trash / folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(base::moveToTrash(root / "mine.txt", trash));
    EXPECT_TRUE(fs::exists(root / "mine.txt")) << "the item stays in place";
    EXPECT_FALSE(base::emptyTrash(trash)) << "what stays in the trash is said";
    EXPECT_TRUE(fs::exists(trash / "files" / "theirs.txt")) << "their trash keeps its items";
    for (const char* folder : { "files", "info" })
        fs::permissions(trash / folder, fs::perms::owner_all);
}

}
