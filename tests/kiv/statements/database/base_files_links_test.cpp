// Bases made and deleted again and again while the bases' root is swapped for a link to a
// folder outside holding a base of the same name: the root held open is the one used, and
// nothing outside is made, changed or removed.

#include "database_program.h"

#include "base/replacing_file.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// The folder outside imitates a root that already holds a base zoo with a table, so a statement
// that followed the link would find files to change or delete.
class BaseFilesLinks : public database_program::DatabaseProgram {
protected:
    BaseFilesLinks()
    {
        fs::create_directories(m_outside / "zoo");
        base::writeWholeFile(m_outside / "zoo.bkv", "SENTINELLE");
        base::writeWholeFile(m_outside / "zoo" / "b\u00eates.tab", "SENTINELLE");
    }
    ~BaseFilesLinks() override
    {
        std::error_code ignored;
        fs::remove_all(m_outside, ignored);
    }

    fs::path m_outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
};

TEST_F(BaseFilesLinks, BasesMadeAndDeletedNeverReachARootLinkSwappedIn)
{
    // Opens the bases once before the swapping starts; n=0 shows that the root holds no base yet.
    ASSERT_NE(run("BASEKIV(A,1,n)\n").find("n=0\n"), std::string::npos);
    bool deleted = false;
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "jeu-rla" / "basekiv", m_outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            // Each turn makes the base and deletes it again, under names that differ in case, and
            // d counts the deletions that answered 1.
            report = run("BASEKIV(A,1,n)\nd=0\nREPETE(I,1500)\n\tBASEKIV(B,0,Zoo,c)\n\tBASEKIV(B,1,zoo,b)\n"
                         "\tSI(T,b=1)\n\t\td=d+1\n\tSI(F)\nREPETE(B)\n");
            deleted = deleted || report.find("d=0\n") == std::string::npos;
        }, [&] { return deleted; });
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(m_outside))
        names.push_back(entry.path().lexically_relative(m_outside).string());
    // The order of a directory listing is unspecified, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    // Comparing the whole list catches an entry added outside as well as one removed.
    EXPECT_EQ(names, (std::vector<std::string> { "zoo", "zoo.bkv", "zoo/b\u00eates.tab" }));
    std::string bytes;
    base::readWholeFile(m_outside / "zoo.bkv", bytes);
    EXPECT_EQ(bytes, "SENTINELLE");
    EXPECT_TRUE(deleted) << "no base was ever deleted\n" << report;
}

// A table copied into another base again and again while the root is swapped: its
// attachments are copied from and into the root held open, never through the link.
TEST_F(BaseFilesLinks, AttachmentsCopiedWithATableNeverReachARootLinkSwappedIn)
{
    const std::string made = run("BASEKIV(A,1,n)\nBASEKIV(B,0,Zoo,c)\nBASEKIV(G,0,Zoo,B\xEAtes,40,g)\n");
    ASSERT_NE(made.find("\ng=1\n"), std::string::npos) << made;
    const fs::path attachments = m_folder / "jeu-rla" / "basekiv" / "zoo" / "b\u00eates";
    ASSERT_TRUE(fs::is_directory(attachments));
    // The same file name holds dedans inside and SENTINELLE outside, so the bytes of a copy tell
    // which root it was read from.
    base::writeWholeFile(attachments / "photo \u00e9t\u00e9.txt", "dedans");
    fs::create_directories(m_outside / "zoo" / "b\u00eates");
    base::writeWholeFile(m_outside / "zoo" / "b\u00eates" / "photo \u00e9t\u00e9.txt", "SENTINELLE");
    // Gives the copy a target folder outside as well; without it a write through the link could
    // fail merely because autre was not there.
    fs::create_directories(m_outside / "autre");
    const auto outsideNames = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_outside))
            names.push_back(entry.path().lexically_relative(m_outside).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto before = outsideNames();
    bool copied = false;
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "jeu-rla" / "basekiv", m_outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            // The target base is made and deleted within each turn, so the next copy does not meet
            // the table left by the previous one. The sum m stays 0 only if no copy answered 1.
            report = run("BASEKIV(A,1,n)\nm=0\nREPETE(I,300)\n\tBASEKIV(B,0,Autre,c)\n\tGESBASE(M,Zoo,B\xEAtes,Autre,r)\n"
                         "\tm=m+r\n\tBASEKIV(B,1,autre,b)\nREPETE(B)\n");
            copied = copied || report.find("\nm=0\n") == std::string::npos;
        }, [&] { return copied; });
    }
    // Names show what was made outside; the loop below looks for the opposite leak, outside bytes
    // brought into the install folder.
    EXPECT_EQ(outsideNames(), before) << "made outside";
    for (const auto& entry : fs::recursive_directory_iterator(m_folder)) {
        // Links are skipped so that the search reads the install folder's own files and not the
        // sentinels through a link.
        if (entry.is_regular_file() && !entry.is_symlink()) {
            std::string bytes;
            base::readWholeFile(entry.path(), bytes);
            EXPECT_EQ(bytes.find("SENTINELLE"), std::string::npos) << "copied from outside: " << entry.path();
        }
    }
    EXPECT_TRUE(copied) << "no table was ever copied\n" << report;
}

}
