/*
 * Exercises the file operations on real files in scratch folders: guarded deletion, renaming and
 * copying, finding and launching programs, and the text of a drive type. The deletion tests share
 * a fixture, because the deletable roots and the count of deleted files are state kept between
 * calls: the roots must be set before anything can be deleted and are cleared after each test. The
 * program lookups get their own config and data folders, and the opening test also swaps PATH and
 * puts it back.
 */
#include "base/file_operations.h"

#include "base/language_table.h"
#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void touch(const fs::path& file)
{
    // Parent folders are made first, so tests can name deep files directly. A failed ASSERT here
    // leaves only touch: the calling test is marked failed but runs on.
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(base::writeWholeFile(file, "x"));
}

// Gives each test an "install" folder that is the only deletable root and an "outside" folder
// beside it that deletions must not reach.
struct Guarded : ::testing::Test {
    void SetUp() override
    {
        // The name of the running test names its scratch folder, so the tests do not share files.
        root = qaros::test::scratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        install = root / "install";
        outside = root / "outside";
        fs::create_directories(install);
        fs::create_directories(outside);
        base::setDeletableRoots({ install });
        // The count adds up over calls, so each test starts it from zero.
        base::resetDeletedFileCount();
    }
    // Without this the root of one test would still be deletable in the next ones.
    void TearDown() override { base::setDeletableRoots({}); }
    fs::path root, install, outside;
};

TEST_F(Guarded, EmptyFolderDeletesEverythingInsideAndKeepsTheFolder)
{
    const auto folder = install / "archive" / "site";
    touch(folder / "a.txt");
    touch(folder / ".hidden");
    touch(folder / "sub" / "deep" / "b.txt");
    // Three files at three places, one of them hidden and one two folders down. The folders "sub"
    // and "deep" go as well but are not counted.
    EXPECT_EQ(base::emptyFolder(folder), 3);
    EXPECT_EQ(base::deletedFileCount(), 3);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    // An empty or missing folder gives 0 and leaves the running total at 3.
    EXPECT_EQ(base::emptyFolder(folder), 0);
    EXPECT_EQ(base::emptyFolder(install / "missing"), 0);
    EXPECT_EQ(base::deletedFileCount(), 3);
}

TEST_F(Guarded, TheWalkNeverFollowsSymbolicLinks)
{
    touch(outside / "precious.txt");
    const auto folder = install / "cache";
    touch(folder / "a.txt");
    // One link to a folder and one to a file: both links must go as entries of the folder, while
    // what they point to stays.
    fs::create_directory_symlink(outside, folder / "link");
    fs::create_symlink(outside / "precious.txt", folder / "file-link");
    base::emptyFolder(folder);
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));
    EXPECT_TRUE(fs::is_empty(folder));

    // Here the link is itself the folder to empty. Its path lies under the root but leads outside,
    // so a check of the path text alone would accept it.
    fs::create_directory_symlink(outside, install / "escape");
    EXPECT_FALSE(base::mayEmptyFolder(install / "escape"));
    EXPECT_EQ(base::emptyFolder(install / "escape"), 0);
    EXPECT_FALSE(base::removeFolderTree(install / "escape"));
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));
}

TEST_F(Guarded, FoldersOutsideTheRootsAreRefused)
{
    touch(outside / "keep.txt");
    touch(install / "keep.txt");
    // The root itself and its parent are refused, not only folders elsewhere. "install/../outside"
    // starts with the root's text but leaves it once the dots are resolved, and a relative path is
    // refused whatever it leads to.
    const fs::path refused[] = { outside, install, "/", install / ".." / "outside", "relative/folder", root };
    for (const auto& folder : refused) {
        EXPECT_FALSE(base::mayEmptyFolder(folder)) << folder;
        EXPECT_EQ(base::emptyFolder(folder), 0) << folder;
        EXPECT_FALSE(base::removeFolderTree(folder)) << folder;
    }
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(install / "keep.txt"));
    // An empty list of roots means nothing may be emptied, not that everything may: "sub" lies in
    // the folder that was a root until now.
    base::setDeletableRoots({});
    touch(install / "sub" / "x");
    EXPECT_EQ(base::emptyFolder(install / "sub"), 0);
}

TEST_F(Guarded, RemoveFolderTree)
{
    const auto folder = install / "theme";
    touch(folder / "a.txt");
    touch(folder / "sub" / "b.txt");
    // A read-only file does not stop removeFolderTree, whereas emptyFolder leaves such a file in
    // place.
    fs::permissions(folder / "a.txt", fs::perms::owner_read);
    EXPECT_TRUE(base::removeFolderTree(folder));
    EXPECT_FALSE(fs::exists(folder));

    // A hidden file deep in the tree turns the result to false and keeps its parent folders.
    // emptyFolder, by contrast, deletes hidden files.
    touch(folder / "sub" / ".hidden");
    touch(folder / "c.txt");
    EXPECT_FALSE(base::removeFolderTree(folder));
    EXPECT_TRUE(fs::exists(folder / "sub" / ".hidden"));
    EXPECT_TRUE(fs::is_directory(folder));
}

// A read-only file of the tree that is a hard link to one outside goes, and the one outside
// keeps its mode.
TEST_F(Guarded, RemoveFolderTreeLeavesTheModeOfAFileLinkedOutside)
{
    touch(outside / "Pr\u00e9cieux \u00c9t\u00e9.txt");
    fs::permissions(outside / "Pr\u00e9cieux \u00c9t\u00e9.txt", fs::perms::owner_read);
    const auto folder = install / "Th\u00e9\u00e2tre";
    fs::create_directories(folder);
    // Both names share one inode and so one mode: making the link writable before deleting it
    // would also change the file outside.
    fs::create_hard_link(outside / "Pr\u00e9cieux \u00c9t\u00e9.txt", folder / "li\u00e9.txt");
    EXPECT_TRUE(base::removeFolderTree(folder));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(fs::status(outside / "Pr\u00e9cieux \u00c9t\u00e9.txt").permissions(), fs::perms::owner_read);
}

TEST_F(Guarded, EmptyFolderLeavesFilesTheUserCannotWrite)
{
    // Root passes over the permission bits, so the locked file would not be locked for it and the
    // expected count of 1 would not hold.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write every file";
    const auto folder = install / "ro";
    touch(folder / "locked.txt");
    touch(folder / "free.txt");
    fs::permissions(folder / "locked.txt", fs::perms::owner_read);
    EXPECT_EQ(base::emptyFolder(folder), 1);
    EXPECT_TRUE(fs::exists(folder / "locked.txt"));
    EXPECT_TRUE(base::removeFolderTree(folder));
}

TEST_F(Guarded, RenameAndCopyNeverReplace)
{
    touch(install / "a.txt");
    ASSERT_TRUE(base::writeWholeFile(install / "b.txt", "b"));
    // The result is 0 on success and another value on failure. A taken target name is a failure
    // that leaves the source where it was, and so is a missing source.
    EXPECT_NE(base::renameWithShell(install / "a.txt", install / "b.txt"), 0);
    EXPECT_TRUE(fs::exists(install / "a.txt"));
    EXPECT_EQ(base::renameWithShell(install / "a.txt", install / "c.txt"), 0);
    EXPECT_TRUE(fs::exists(install / "c.txt"));
    EXPECT_NE(base::renameWithShell(install / "none", install / "d.txt"), 0);

    touch(install / "src" / "one.txt");
    touch(install / "src" / "sub" / "two.txt");
    fs::create_directories(install / "dest");
    ASSERT_TRUE(base::writeWholeFile(install / "dest" / "b.txt", "old"));
    // A destination that is an existing folder receives the source inside it, so the copy of "src"
    // lands in "dest/src".
    EXPECT_TRUE(base::shellFileOperation(install / "src", install / "dest", base::ShellOperation::Copy));
    EXPECT_TRUE(fs::exists(install / "dest" / "src" / "sub" / "two.txt"));
    // The same rule makes "dest/b.txt" the target here. It exists, so the copy fails and the old
    // content must still be there.
    EXPECT_FALSE(base::shellFileOperation(install / "b.txt", install / "dest", base::ShellOperation::Copy));
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(install / "dest" / "b.txt", bytes));
    EXPECT_EQ(bytes, "old");
    // A destination that does not exist yet is taken as the name of the copy.
    EXPECT_TRUE(base::shellFileOperation(install / "c.txt", install / "copy.txt", base::ShellOperation::Copy));
    EXPECT_TRUE(fs::exists(install / "copy.txt"));
    // Copying a folder into its own subfolder would keep meeting its own copy, so it is refused.
    EXPECT_FALSE(base::shellFileOperation(install / "src", install / "src" / "sub", base::ShellOperation::Copy));
}

TEST(FileOperations, FindsTheProgramOfADocumentType)
{
    const auto root = qaros::test::scratchFolder("associations");
    const base::ApplicationFolders folders { { root / "config" }, { root / "data" } };
    fs::create_directories(root / "data" / "mime");
    fs::create_directories(root / "data" / "applications");
    // The lookup for notes.TXT runs from the pattern *.txt, matched in any letter case, to
    // text/plain, then to the programs listed for that type. missing.desktop has no file and is
    // passed over, so editor.desktop answers. In its Exec line "env" and "LANG=C" only prepare the
    // start, which leaves "sh" as the program.
    ASSERT_TRUE(base::writeWholeFile(root / "data" / "mime" / "globs2",
        "# comment\n50:text/x-kiv:*.kiv\n50:text/plain:*.txt\n"));
    ASSERT_TRUE(base::writeWholeFile(root / "data" / "applications" / "editor.desktop",
        "[Desktop Entry]\nName=Editor\nExec=env LANG=C sh -c %f\n"));
    ASSERT_TRUE(base::writeWholeFile(root / "data" / "applications" / "mimeinfo.cache",
        "[MIME Cache]\ntext/plain=missing.desktop;editor.desktop;\n"));
    touch(root / "docs" / "notes.TXT");
    touch(root / "docs" / "prog.kiv");
    touch(root / "docs" / "picture.xyz");

    const auto program = base::findAssociatedProgram("notes.TXT", base::fileNameText(root / "docs"), folders);
    EXPECT_EQ(base::fileNamePath(program).filename(), "sh");
    // The Exec line says only "sh"; the answer is its full path.
    EXPECT_TRUE(base::fileNamePath(program).is_absolute());
    // Three ways to an empty answer: a known type without a program, a name that matches no
    // pattern, and a file that does not exist although its type has a program.
    EXPECT_EQ(base::findAssociatedProgram("prog.kiv", base::fileNameText(root / "docs"), folders), "");
    EXPECT_EQ(base::findAssociatedProgram("picture.xyz", base::fileNameText(root / "docs"), folders), "");
    EXPECT_EQ(base::findAssociatedProgram("absent.txt", base::fileNameText(root / "docs"), folders), "");
}

// A program of the terminal opens its file in the session's terminal, as the desktop opens it.
TEST(FileOperations, OpensAFileAsTheDesktopDoesInATerminalWhenItsProgramAsks)
{
    const auto root = qaros::test::scratchFolder("opening");
    const base::ApplicationFolders folders { { root / "config" }, { root / "data" } };
    fs::create_directories(root / "data" / "mime");
    fs::create_directories(root / "data" / "applications");
    fs::create_directories(root / "bin");
    ASSERT_TRUE(base::writeWholeFile(root / "data" / "mime" / "globs2", "50:text/plain:*.txt\n50:text/x-log:*.log\n"));
    ASSERT_TRUE(base::writeWholeFile(root / "data" / "applications" / "pager.desktop",
        "[Desktop Entry]\nName=Pager\nExec=cat %f\nTerminal=true\n"));
    ASSERT_TRUE(base::writeWholeFile(root / "data" / "applications" / "viewer.desktop",
        "[Desktop Entry]\nName=Viewer\nExec=true %f\n"));
    ASSERT_TRUE(base::writeWholeFile(root / "data" / "applications" / "mimeinfo.cache",
        "[MIME Cache]\ntext/plain=pager.desktop;\ntext/x-log=viewer.desktop;\n"));
    const fs::path notes = root / "Notes \u00c9t\u00e9.txt";
    const fs::path log = root / "journal.log";
    touch(notes);
    touch(log);
    ASSERT_TRUE(base::writeWholeFile(root / "bin" / "x-terminal-emulator", "#!/bin/sh\n"));
    fs::permissions(root / "bin" / "x-terminal-emulator", fs::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string path = std::getenv("PATH");
    // The scratch folder comes first so that its terminal is found before an installed one. The
    // old PATH stays behind it, since "cat" and "true" are looked up there.
    setenv("PATH", ((root / "bin").string() + ":" + path).c_str(), 1);

    // The results are only gathered here and checked once the old PATH is back, so a failed ASSERT
    // on them cannot leave the changed PATH to later tests.
    const auto inTerminal = base::openingCommand(notes, folders).command;
    const auto plain = base::openingCommand(log, folders);
    const auto none = base::openingCommand(root / "absent.txt", folders);
    // Without a terminal the program is still known, and the missing terminal is said.
    fs::create_directories(root / "Outils Été");
    ASSERT_TRUE(base::writeWholeFile(root / "Outils Été" / "cat", "#!/bin/sh\n"));
    fs::permissions(root / "Outils Été" / "cat", fs::perms::owner_all);
    // PATH is now this one folder, which holds "cat" but neither a terminal nor "true".
    setenv("PATH", (root / "Outils Été").c_str(), 1);
    const auto noTerminal = base::openingCommand(notes, folders);
    const auto plainWithoutTerminal = base::openingCommand(log, folders);
    setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(inTerminal.size(), 4u);
    EXPECT_EQ(inTerminal[0], (root / "bin" / "x-terminal-emulator").string());
    EXPECT_EQ(inTerminal[1], "-e");
    EXPECT_EQ(fs::path(inTerminal[2]).filename(), "cat");
    EXPECT_EQ(inTerminal[3], notes.string());
    ASSERT_EQ(plain.command.size(), 2u);
    EXPECT_EQ(fs::path(plain.command[0]).filename(), "true");
    EXPECT_EQ(plain.command[1], log.string());
    EXPECT_FALSE(plain.terminalMissingFor);
    EXPECT_TRUE(none.command.empty());
    EXPECT_FALSE(none.terminalMissingFor);
    // An empty command has two meanings, told apart by terminalMissingFor: it names the program
    // when only the terminal is lacking, and is unset when no program was found.
    EXPECT_TRUE(noTerminal.command.empty());
    EXPECT_EQ(noTerminal.terminalMissingFor, root / "Outils Été" / "cat");
    EXPECT_TRUE(plainWithoutTerminal.command.empty()) << "true is not on the path";
    EXPECT_FALSE(plainWithoutTerminal.terminalMissingFor);
}

TEST(FileOperations, LaunchesWithoutAShell)
{
    const auto root = qaros::test::scratchFolder("launch");
    // The space and the semicolon belong to the file name: the quoted argument must reach touch
    // whole, as one name.
    const auto marker = root / "made; touch injected";
    EXPECT_TRUE(base::launchProgram("touch \"" + marker.string() + "\""));
    // The started program may finish after launchProgram returns, so the file is awaited for up to
    // 200 pauses of 10 ms, about two seconds.
    for (int i = 0; i < 200 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_FALSE(base::launchProgram("no-such-program-qaros"));
    EXPECT_FALSE(base::launchProgram(""));
}

TEST(FileOperations, DriveTypeText)
{
    const base::LanguageTable texts;
    EXPECT_EQ(base::driveTypeText("/no/such/drive", texts), "Introuvable");
    EXPECT_EQ(base::driveTypeText("/dev/shm", texts), "Disque RAM");
    // The kind of the system drive depends on the machine, so each of the four known answers
    // passes. The accent is the single byte E9, not UTF-8.
    for (const char* drive : { "C", "C:", "C:\\", "/" }) {
        const auto text = base::driveTypeText(drive, texts);
        EXPECT_TRUE(text == "Fixe" || text == "Amovible" || text == "R\xE9seau" || text == "Disque RAM") << drive << ": " << text;
    }
}

}
