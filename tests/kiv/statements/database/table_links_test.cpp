// A table file that is a link leading out of the bases' root, or a hard link to a file
// outside, is neither rebuilt nor written: the statements answer as for a file they cannot
// use, and the file outside stays as it was.

#include "database_program.h"

#include "base/replacing_file.h"

namespace {

namespace fs = std::filesystem;

class TableLinks : public database_program::DatabaseProgram {
protected:
    TableLinks()
    {
        fs::create_directories(m_outside);
        base::writeWholeFile(m_outside / "sentinelle.tab", "SENTINELLE");
        const std::string made = run("BASEKIV(A,1,n)\nBASEKIV(B,0,docs,b)\nBASEKIV(G,0,docs,fiches \xE9t\xE9,60,g)\n"
                                     "BASEKIV(M,docs,fiches \xE9t\xE9,nom,m)\nENRBASE(A,1,docs,Fiches \xC9t\xE9,f1,a)\n");
        EXPECT_NE(made.find("a=1\n"), std::string::npos) << made;
        EXPECT_TRUE(fs::is_regular_file(tableFile())) << tableFile();
    }
    ~TableLinks() override
    {
        std::error_code ignored;
        fs::remove_all(m_outside, ignored);
    }

    fs::path tableFile() const { return m_folder / "jeu-rla/basekiv/docs/fiches \u00e9t\u00e9.tab"; }
    std::string outsideBytes() const
    {
        std::string bytes;
        base::readWholeFile(m_outside / "sentinelle.tab", bytes);
        return bytes;
    }

    fs::path m_outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
};

TEST_F(TableLinks, ATableFileLinkedOutsideTakesNoFieldAndNoRecord)
{
    for (const bool hard : { false, true }) {
        fs::remove(tableFile());
        if (hard)
            fs::create_hard_link(m_outside / "sentinelle.tab", tableFile());
        else
            fs::create_symlink(m_outside / "sentinelle.tab", tableFile());
        const std::string report = run("BASEKIV(A,1,n)\nBASEKIV(M,docs,fiches \xE9t\xE9,pr\xE9nom,m)\n"
                                       "ENRBASE(A,1,docs,fiches \xE9t\xE9,f2,a)\nBASEKIV(O,0,docs,fiches \xE9t\xE9,texte,o)\n");
        const char* kind = hard ? "hard link" : "link";
        EXPECT_NE(report.find("m=0\n"), std::string::npos) << kind << "\n" << report;
        EXPECT_NE(report.find("a=0\n"), std::string::npos) << kind << "\n" << report;
        EXPECT_NE(report.find("o=0\n"), std::string::npos) << kind << "\n" << report;
        EXPECT_EQ(outsideBytes(), "SENTINELLE") << kind;
    }
}

}
