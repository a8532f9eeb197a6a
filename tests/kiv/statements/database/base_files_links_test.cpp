// Bases made and deleted again and again while the bases' root is swapped for a link to a
// folder outside holding a base of the same name: the root held open is the one used, and
// nothing outside is made, changed or removed.

#include "database_program.h"

#include "base/replacing_file.h"
#include "support/folder_swapper.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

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
    ASSERT_NE(run("BASEKIV(A,1,n)\n").find("n=0\n"), std::string::npos);
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "jeu-rla" / "basekiv", m_outside);
        // A step that meets the link ends at once: on a loaded machine a fixed count of them can
        // all fall in one time slice with the link in place, so the opening and the rounds are
        // tried again until one got in.
        const std::string round = "\tBASEKIV(B,0,Zoo,c)\n\tBASEKIV(B,1,zoo,b)\n\tSI(T,b=1)\n\t\td=d+1\n\tSI(F)\n";
        report = run("n=0\nREPETE(I,30000)\n\tSI(T,n<1)\n\t\tBASEKIV(A,1,n)\n\tSI(F)\nREPETE(B)\n"
                     "d=0\nREPETE(I,1500)\n" + round + "REPETE(B)\n"
                     "REPETE(I,30000)\n\tSI(T,d<1)\n" + round + "\tSI(F)\nREPETE(B)\n");
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(m_outside))
        names.push_back(entry.path().lexically_relative(m_outside).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "zoo", "zoo.bkv", "zoo/b\u00eates.tab" }));
    std::string bytes;
    base::readWholeFile(m_outside / "zoo.bkv", bytes);
    EXPECT_EQ(bytes, "SENTINELLE");
    EXPECT_EQ(report.find("d=0\n"), std::string::npos) << "no base was ever deleted\n" << report;
}

}
