// Files opened through the held install folder: found whatever the case of their names, never
// reached outside it by "..", a link, a link swapped in during the open, or a hard link.

#include "base/confined_path.h"
#include "base/replacing_file.h"
#include "support/file_bytes.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"

#include "support/test_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <fstream>
#include <iostream>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using base::IfMissing;
using base::OpenFor;

std::string readAll(base::FileDescriptor file)
{
    const base::CFile stream = base::streamOver(std::move(file), "rb");
    std::string bytes;
    if (!stream)
        return bytes;
    for (int c; (c = std::fgetc(stream.get())) != EOF;)
        bytes += static_cast<char>(c);
    return bytes;
}

bool writeAll(base::FileDescriptor file, std::string_view bytes)
{
    const base::CFile stream = base::streamOver(std::move(file), "wb");
    return stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size();
}

// An install folder with accented names, and beside it a folder outside that links lead to.
struct Folders {
    fs::path top = qaros::test::scratchFolder("confined_folder");
    fs::path root = top / "Th\u00e9\u00e2tre \u00c9t\u00e9" / "Qaros";
    fs::path outside = top / "dehors";

    Folders()
    {
        fs::create_directories(root / "\u00c9t\u00e9");
        fs::create_directories(root / "Images");
        fs::create_directories(outside);
        std::ofstream(root / "\u00c9t\u00e9" / "Photo \u00c9t\u00e9.TXT") << "photo";
        std::ofstream(outside / "sentinelle.txt") << "SENTINELLE";
        fs::create_directory_symlink(outside, root / "lien");
        fs::create_directory_symlink("../../dehors", root / "relatif");
        fs::create_symlink(outside / "absent.txt", root / "pendant.txt");
        fs::create_symlink("../../dehors/absent.txt", root / "pendant-relatif.txt");
        fs::create_directory_symlink(root / "\u00c9t\u00e9", root / "vers-\u00e9t\u00e9");
        fs::create_directory_symlink("Images/..", root / "court");
        fs::create_hard_link(outside / "sentinelle.txt", root / "lie.txt");
    }
};

constexpr OpenFor AllUses[] = { OpenFor::Reading, OpenFor::Writing, OpenFor::Appending, OpenFor::Updating };

// What open() and path() answer that they should not: the table of cases for the
// kernel's lookup and for the walk that stands in for it.
std::vector<std::string> wrongAnswers(const Folders& f)
{
    std::vector<std::string> wrong;
    const base::ConfinedFolder folder(f.root);
    const auto expect = [&](bool holds, const std::string& what) {
        if (!holds)
            wrong.push_back(what);
    };

    // Found whatever the case of each name; the path keeps the names as they are on disk.
    const fs::path photo = f.root / "\u00c9t\u00e9" / "Photo \u00c9t\u00e9.TXT";
    for (const char* text : { "\xC9t\xE9/Photo \xC9t\xE9.TXT", "\xE9t\xE9/photo \xE9t\xE9.txt", "\xC9T\xC9\\PHOTO \xC9T\xC9.txt",
             "vers-\xE9t\xE9/photo \xE9t\xE9.txt", "court/\xE9t\xE9/PHOTO \xC9T\xC9.TXT", "Images/../\xE9t\xE9/photo \xE9t\xE9.txt" }) {
        expect(readAll(folder.open({}, text, OpenFor::Reading)) == "photo", std::string("read ") + text);
        expect(fs::equivalent(folder.path({}, text), photo), std::string("path ") + text);
    }
    expect(folder.path({}, "\xE9t\xE9/photo \xE9t\xE9.txt") == photo, "the path takes the names on disk");
    expect(readAll(folder.open(f.root / "Images", "../\xE9T\xE9/photo \xE9t\xE9.TXT", OpenFor::Reading)) == "photo",
        "relative to a start folder");

    // A new file keeps the case it was given, in the folder found whatever its case.
    expect(writeAll(folder.open({}, "\xE9t\xE9/Nouvelle \xC9t\xE9.txt", OpenFor::Writing), "neuve"), "create");
    expect(fileBytes(f.root / "\u00c9t\u00e9" / "Nouvelle \u00c9t\u00e9.txt") == "neuve", "created as named");
    expect(folder.path({}, "\xE9t\xE9/Autre.txt") == f.root / "\u00c9t\u00e9" / "Autre.txt", "a missing name as written");
    expect(!folder.open({}, "\xE9t\xE9/Absente.txt", OpenFor::Appending, IfMissing::Fail), "no file made when it must exist");
    expect(!fs::exists(f.root / "\u00c9t\u00e9" / "Absente.txt"), "nothing created");
    expect(writeAll(folder.open({}, "\xE9t\xE9/nouvelle \xE9t\xE9.TXT", OpenFor::Writing), "ok"), "rewrite");
    expect(fileBytes(f.root / "\u00c9t\u00e9" / "Nouvelle \u00c9t\u00e9.txt") == "ok", "writing empties the file first");

    // Every way out is refused for every use, and nothing outside is made or changed.
    const std::string outsideFile = (f.outside / "sentinelle.txt").string();
    for (const std::string& text : { std::string(".."), std::string("../../dehors/sentinelle.txt"), std::string("Images/../../../dehors/sentinelle.txt"),
             outsideFile, std::string("lien/sentinelle.txt"), std::string("relatif/sentinelle.txt"), std::string("pendant.txt"),
             std::string("pendant-relatif.txt"), std::string("court/../../dehors/sentinelle.txt"),
             std::string("absent/../../../dehors/sentinelle.txt"), std::string("Images/a\nb.txt"), std::string("") }) {
        for (const OpenFor use : AllUses) {
            errno = 0;
            expect(!folder.open({}, base::TextView(text), use), "opened " + text);
            expect(errno != 0, "no error for " + text);
        }
        expect(folder.path({}, base::TextView(text)).empty(), "path " + text);
    }
    expect(!fs::exists(f.outside / "absent.txt"), "a dangling link made its target");
    expect(fileBytes(f.outside / "sentinelle.txt") == "SENTINELLE", "the file outside changed");

    // A file written beside and renamed: its folder opened inside, its name as on disk.
    const auto entry = folder.openEntry({}, "\xE9T\xE9/photo \xE9t\xE9.txt");
    expect(entry.folder && entry.name == "Photo \u00c9t\u00e9.TXT" && entry.path == photo, "the entry of an existing file");
    base::ReplacingFile replaced(base::FileDescriptor(::dup(entry.folder.get())), entry.name, entry.path);
    expect(replaced.write("remplac\xE9" "e") && replaced.commit() && fileBytes(photo) == "remplac\xE9" "e", "replaced in its folder");
    expect(folder.openEntry({}, "\xE9t\xE9/Neuve.txt").name == "Neuve.txt", "a new name as written");
    for (const char* text : { "lien/sentinelle.txt", "pendant.txt", "relatif/x.txt", "..", "Images/..", "../x.txt" })
        expect(!folder.openEntry({}, text).folder, std::string("entry ") + text);

    // A hard link may be read, never written through.
    expect(readAll(folder.open({}, "lie.txt", OpenFor::Reading)) == "SENTINELLE", "read a hard link");
    for (const OpenFor use : { OpenFor::Writing, OpenFor::Appending, OpenFor::Updating }) {
        errno = 0;
        expect(!folder.open({}, "lie.txt", use), "wrote through a hard link");
        expect(errno == EMLINK, "the hard link's error");
    }
    expect(fileBytes(f.outside / "sentinelle.txt") == "SENTINELLE", "the file outside changed through its hard link");
    return wrong;
}

TEST(ConfinedFolder, FindsFilesWhateverTheirCaseAndOpensNothingOutside)
{
    const Folders f;
    const auto wrong = wrongAnswers(f);
    for (const auto& what : wrong)
        ADD_FAILURE() << what;
}

// Makes openat2 answer ENOSYS in this process, as a kernel without it does.
bool refuseOpenat2()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program { static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter };
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0
        && ::syscall(SYS_openat2, AT_FDCWD, ".", nullptr, 0) < 0 && errno == ENOSYS;
}

TEST(ConfinedFolder, WithoutOpenat2TheWalkGivesTheSameAnswers)
{
    const Folders f;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!refuseOpenat2())
            ::_exit(100);
        const auto wrong = wrongAnswers(f);
        for (const auto& what : wrong)
            std::cerr << what << "\n";
        ::_exit(static_cast<int>(std::min<std::size_t>(wrong.size(), 99)));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 100) << "openat2 could not be refused";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "wrong answers (listed above)";
}

// A folder inside swapped again and again for a link to the folder outside: an open that
// began on the folder never follows the link that replaces it.
TEST(ConfinedFolder, ALinkSwappedInDuringTheOpenIsNotFollowed)
{
    const Folders f;
    fs::create_directories(f.root / "bascule");
    std::ofstream(f.root / "bascule" / "sentinelle.txt") << "dedans";
    const base::ConfinedFolder folder(f.root);
    int opened = 0;
    {
        const qaros::test::FolderSwapper swapper(f.root / "bascule", f.outside);
        qaros::test::runRoundsUntilReached(20000, [&] {
            if (auto file = folder.open({}, "bascule/sentinelle.txt", OpenFor::Appending, IfMissing::Fail)) {
                ++opened;
                EXPECT_EQ(::write(file.get(), "+", 1), 1);
            }
        }, [&] { return opened > 0; });
    }
    EXPECT_TRUE(fileBytes(f.outside / "sentinelle.txt") == "SENTINELLE") << "appended outside";
    EXPECT_GT(opened, 0) << "the folder inside was never reached";
}


// A file held open as facts is opened again for reading only when it is a regular file: a named
// pipe answers none at once, where an open for reading would wait for a writer.
TEST(ConfinedFolder, OnlyARegularFileHeldOpenIsOpenedAgainForReading)
{
    const Folders f;
    ASSERT_EQ(::mkfifo((f.root / "Tube \u00c9t\u00e9").c_str(), 0600), 0);
    const base::ConfinedFolder folder(f.root);
    const auto facts = [&](const char* name) { return folder.open({}, name, OpenFor::Facts, IfMissing::Fail); };
    EXPECT_EQ(readAll(base::reopenForReading(facts("\xC9t\xE9/photo \xC9T\xC9.txt"))), "photo");
    EXPECT_FALSE(base::reopenForReading(facts("Tube \xC9t\xE9")));
    EXPECT_FALSE(base::reopenForReading(facts("Images")));
    EXPECT_FALSE(base::reopenForReading(facts("lien/sentinelle.txt")));
}

}
