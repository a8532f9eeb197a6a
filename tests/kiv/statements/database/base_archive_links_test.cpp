// Base archives packed and restored again and again while the archives' folder is swapped
// for a link to a folder outside holding an archive of the same name: nothing outside is
// written, and nothing of it is unpacked into the bases.

#include "database_program.h"

#include "base/file_operations.h"
#include "base/zim_archive.h"
#include "support/file_bytes.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"

#include <map>

namespace {

namespace fs = std::filesystem;

class BaseArchiveLinks : public database_program::DatabaseProgram {
protected:
    BaseArchiveLinks()
    {
        const fs::path packed = m_top / "emball\u00e9";
        fs::create_directories(packed);
        base::writeWholeFile(packed / "sentinelle.txt", "SENTINELLE");
        fs::create_directories(m_outside);
        base::zim::writeArchive(packed, m_outside / "zoo \u00e9t\u00e9.zim");
        fs::remove_all(packed);
    }
    ~BaseArchiveLinks() override
    {
        std::error_code ignored;
        fs::remove_all(m_outside, ignored);
    }

    std::map<fs::path, std::string> outsideFiles() const
    {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_outside))
            files[entry.path()] = fileBytes(entry.path());
        return files;
    }

    fs::path m_outside = m_top / "dehors";
};

TEST_F(BaseArchiveLinks, ArchivesAreNeverWrittenOrRestoredThroughASwappedLink)
{
    const std::string made = run("BASEKIV(A,1,n)\nBASEKIV(B,0,Zoo \xC9t\xE9,b)\nBASEKIV(G,0,Zoo \xC9t\xE9,animaux,40,g)\n"
                                 "ENRBASE(A,1,Zoo \xC9t\xE9,animaux,rex,a)\nGESBASE(A,Zoo \xC9t\xE9,r)\n");
    ASSERT_NE(made.find("\nr=1\n"), std::string::npos) << made;
    const fs::path archives = m_folder / "jeu-rla" / "basekiv" / "-Archives-";
    // Bases are kept under lower-case names.
    ASSERT_TRUE(fs::is_regular_file(archives / "zoo \u00e9t\u00e9.zim"));
    const auto before = outsideFiles();
    bool archived = false, restored = false;
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(archives, m_outside);
        // Each restore needs the folder inside at every step.
        qaros::test::runRoundsUntilReached(1, [&] {
            report = run("BASEKIV(A,1,n)\na=0\nd=0\nREPETE(I,300)\n\tGESBASE(A,Zoo \xC9t\xE9,r)\n\ta=a+r\n\tGESBASE(B,k)\n"
                         "\tGESBASE(D,Zoo \xC9t\xE9,x)\n\td=d+x\nREPETE(B)\n");
            archived = archived || report.find("\na=0\n") == std::string::npos;
            restored = restored || report.find("\nd=0\n") == std::string::npos;
        }, [&] { return archived && restored; });
    }
    EXPECT_EQ(outsideFiles(), before) << "written outside";
    for (const auto& entry : fs::recursive_directory_iterator(m_folder)) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            EXPECT_EQ(fileBytes(entry.path()).find("SENTINELLE"), std::string::npos) << "unpacked from outside: " << entry.path();
        }
    }
    EXPECT_TRUE(archived) << "never archived inside\n" << report;
    EXPECT_TRUE(restored) << "never restored inside\n" << report;
}

}
