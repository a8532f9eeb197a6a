#include "base/replacing_file.h"

#include "support/file_size_limit.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A file written from an open file: from its position to its end, over more than one
// block; a write that fails there, or a file not open, keeps the old target whole.
TEST(ReplacingFile, WrittenFromAnOpenFileWholeOrNotAtAll)
{
    const auto folder = qaros::test::scratchFolder("replacing-file-from");
    std::string source = "en-tête|";
    for (int i = 0; source.size() < 200003; ++i)
        source += char('a' + i % 26);
    ASSERT_TRUE(base::writeWholeFile(folder / "Source É", source));
    const auto opened = [&] {
        base::FileDescriptor file(::open((folder / "Source É").c_str(), O_RDONLY | O_CLOEXEC));
        ::lseek(file.get(), 8, SEEK_SET);
        return file;
    };
    ASSERT_TRUE(base::writeWholeFile(folder / "Copie", "ancienne"));
    {
        const FileSizeLimit limit(100000);
        base::ReplacingFile cut(folder / "Copie");
        EXPECT_FALSE(cut.writeFrom(opened()));
        EXPECT_NE(cut.error().find("cannot write"), std::string::npos) << cut.error();
        EXPECT_FALSE(cut.commit());
    }
    base::ReplacingFile closed(folder / "Copie");
    EXPECT_FALSE(closed.writeFrom(base::FileDescriptor()));
    EXPECT_NE(closed.error().find("cannot read"), std::string::npos) << closed.error();
    EXPECT_FALSE(closed.commit());
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(folder / "Copie", bytes));
    EXPECT_EQ(bytes, "ancienne");

    base::ReplacingFile copy(folder / "Copie");
    ASSERT_TRUE(copy.writeFrom(opened()) && copy.commit());
    ASSERT_TRUE(base::readWholeFile(folder / "Copie", bytes));
    EXPECT_TRUE(bytes == source.substr(8)) << bytes.size();
}

// The work files of writes whose process was killed go; those of a writer still running, and
// files only named alike, stay.
TEST(ReplacingFile, TheWorkFilesOfKilledWritesAreRemoved)
{
    const auto folder = qaros::test::scratchFolder("replacing-file-killed");
    fs::create_directories(folder / "deeper");
    ASSERT_TRUE(base::writeWholeFile(folder / "deeper" / "kept", "old"));
    const pid_t writer = fork();
    if (writer == 0) {
        base::ReplacingFile file(folder / "deeper" / "kept");
        file.write(std::string(100000, 'x'));
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string leftover = ".kept.part-" + std::to_string(writer) + "-";
    const auto leftovers = [&] {
        int found = 0;
        for (const auto& entry : fs::directory_iterator(folder / "deeper"))
            found += entry.path().filename().string().starts_with(leftover);
        return found;
    };
    ASSERT_EQ(leftovers(), 1);

    base::ReplacingFile running(folder / "running");
    for (const char* alike : { "notes.part-1-2", ".notes.part-x-2", ".notes.part-", "..part-1-2" })
        ASSERT_TRUE(base::writeWholeFile(folder / alike, "mine"));

    EXPECT_EQ(base::removeInterruptedWrites(folder), 1);
    EXPECT_EQ(leftovers(), 0);
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(folder / "deeper" / "kept", bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6) << "deeper, 4 alike, 1 running";
    EXPECT_TRUE(running.write("still") && running.commit());
}

}
