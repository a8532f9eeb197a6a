#include "base/replacing_file.h"

#include "support/file_size_limit.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(ReplacingFile, AFlushLeftForLaterStillReplacesTheFileWhole)
{
    const auto folder = qaros::test::scratchFolder("replacing-file-later");
    for (const auto flush : { base::Flush::Now, base::Flush::Later }) {
        ASSERT_TRUE(base::writeWholeFile(folder / "file", "old"));
        ASSERT_TRUE(base::writeWholeFile(folder / "file", "new bytes", nullptr, flush));
        std::string bytes;
        ASSERT_TRUE(base::readWholeFile(folder / "file", bytes));
        EXPECT_EQ(bytes, "new bytes");
        std::string error;
        EXPECT_FALSE(base::writeWholeFile(folder / "missing" / "file", "x", &error, flush));
        EXPECT_NE(error.find("missing"), std::string::npos) << error;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary file is left";

    EXPECT_TRUE(base::flushToDisc(folder / "file"));
    EXPECT_TRUE(base::flushToDisc(folder));
    EXPECT_FALSE(base::flushToDisc(folder / "missing"));
}

using qaros::test::FileSizeLimit;

TEST(ReplacingFile, AFailedWriteLeavesNoNewFileAndTheOldOneWhole)
{
    const auto folder = qaros::test::scratchFolder("replacing-file-full");
    ASSERT_TRUE(base::writeWholeFile(folder / "old", "kept"));
    for (const auto flush : { base::Flush::Now, base::Flush::Later }) {
        std::string error;
        {
            const FileSizeLimit limit(8);
            EXPECT_FALSE(base::writeWholeFile(folder / "new", std::string(4096, 'x'), &error, flush));
            EXPECT_FALSE(base::writeWholeFile(folder / "old", std::string(4096, 'x'), nullptr, flush));
        }
        EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(folder / "new"));
        std::string bytes;
        ASSERT_TRUE(base::readWholeFile(folder / "old", bytes));
        EXPECT_EQ(bytes, "kept");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary file is left";
}

}
