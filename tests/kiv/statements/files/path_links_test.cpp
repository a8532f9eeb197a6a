// The file statements and links inside the install folder: a hard link to a file outside
// is never written through, a link swapped in while a statement opens a file is not
// followed, and names with accents and capitals are found whatever their case.

#include "program_run.h"
#include "support/file_bytes.h"

#include "base/replacing_file.h"

#include <atomic>
#include <fstream>
#include <thread>

#include <cstdio>

#include <fcntl.h>

namespace {

namespace fs = std::filesystem;
using filetests::ProgramRun;

class PathLinks : public ProgramRun {
protected:
    PathLinks()
    {
        fs::create_directories(m_outside);
        std::ofstream(m_outside / "sentinelle.txt") << "SENTINELLE\r\n";
    }
    ~PathLinks() override
    {
        std::error_code ignored;
        fs::remove_all(m_outside, ignored);
    }

    fs::path m_outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
};

TEST_F(PathLinks, AHardLinkToAFileOutsideIsReadButNeverWritten)
{
    fs::create_hard_link(m_outside / "sentinelle.txt", m_folder / "li\u00e9.txt");
    struct Case {
        const char* name;
        const char* program;
        const char* refused;
    };
    const Case cases[] = {
        { "write", "OUVRE(A,1,0,li\xE9.txt,r)\nSTOCKE(A,1,ecrit)\nFERME(A,1)", "r=0" },
        { "append", "OUVRE(A,1,1,li\xE9.txt,r)\nSTOCKE(A,1,ajout)\nFERME(A,1)", "r=0" },
        { "binary", "OUVRE(A,1,3,LI\xC9.TXT,r)\nSTOCKE(D,1,1,0,300)\nFERME(A,1)", "r=0" },
        { "records", "OUVRE(B,2,8,li\xE9.txt)\nSTOCKE(D,2,1,0,300)\nFERME(A,2)", nullptr },
        // Written beside and renamed: the name inside is replaced, the file outside kept.
        { "cipher", "OUVRE(A,1,0,clair.txt,r)\nSTOCKE(A,1,clair)\nFERME(A,1)\nCRYPTER(A,clair.txt,li\xE9.txt,mot,c)", "c=1" },
        { "memory bank", "MEMOIRE(B,0,16,b)\nMEMOIRE(J,0,1,LI\xC9.txt)", nullptr },
    };
    {
        const std::string report = run("lu$(X,)\nOUVRE(A,1,2,li\xE9.txt,r)\nCHARGE(A,1,lu$,f)\nFERME(A,1)\n");
        EXPECT_TRUE(holds(report, "r=1")) << report;
        EXPECT_TRUE(holds(report, "lu$=SENTINELLE")) << report;
    }
    for (const Case& c : cases) {
        const std::string report = run(c.program + std::string("\n"));
        EXPECT_EQ(fileBytes(m_outside / "sentinelle.txt"), "SENTINELLE\r\n") << c.name << "\n" << report;
        if (c.refused) {
            EXPECT_TRUE(holds(report, c.refused)) << c.name << "\n" << report;
        }
    }
}

TEST_F(PathLinks, NamesWithAccentsAndCapitalsAreFoundWhateverTheirCase)
{
    fs::create_directories(m_folder / "\u00c9t\u00e9");
    std::ofstream(m_folder / "\u00c9t\u00e9" / "Photo \u00c9t\u00e9.TXT") << "photo\r\n";
    const std::string report = run("lu$(X,)\nOUVRE(A,1,2,\xE9t\xE9/photo \xE9t\xE9.txt,r)\nCHARGE(A,1,lu$,f)\nFERME(A,1)\n"
                                   "OUVRE(A,1,1,\xC9T\xC9/PHOTO \xC9T\xC9.txt,a)\nSTOCKE(A,1,encore)\nFERME(A,1)\n"
                                   "OUVRE(A,1,0,\xE9t\xE9/Nouvelle \xC9t\xE9.txt,n)\nSTOCKE(A,1,neuve)\nFERME(A,1)\n");
    EXPECT_TRUE(holds(report, "r=1")) << report;
    EXPECT_TRUE(holds(report, "lu$=photo")) << report;
    EXPECT_TRUE(holds(report, "a=1")) << report;
    EXPECT_EQ(fileBytes(m_folder / "\u00c9t\u00e9" / "Photo \u00c9t\u00e9.TXT"), "photo\r\nencore\r\n");
    EXPECT_EQ(fileBytes(m_folder / "\u00c9t\u00e9" / "Nouvelle \u00c9t\u00e9.txt"), "neuve\r\n") << "a new name keeps its case";
}

// A folder inside, swapped again and again for a link to the folder outside while a program
// appends to a file in it: every append lands inside, none outside.
TEST_F(PathLinks, ALinkSwappedInWhileAFileIsOpenedIsNotFollowed)
{
    fs::create_directories(m_folder / "bascule");
    std::ofstream(m_folder / "bascule" / "sentinelle.txt") << "dedans\r\n";
    fs::create_directory_symlink(m_outside, m_folder / "bascule-lien");
    std::atomic<bool> done { false };
    std::thread swapper([&] {
        // bascule is the folder or the link in turn; each exchange is whole.
        const std::string name = (m_folder / "bascule").string();
        const std::string other = (m_folder / "bascule-lien").string();
        while (!done)
            ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
    });
    const std::string report = run("REPETE(I,20000)\n\tOUVRE(A,1,1,bascule/sentinelle.txt,r)\n\tSTOCKE(A,1,ajout)\n"
                                   "\tFERME(A,1)\nREPETE(B)\n");
    done = true;
    swapper.join();
    EXPECT_TRUE(fileBytes(m_outside / "sentinelle.txt") == "SENTINELLE\r\n") << "appended outside";
    const std::string inside = fileBytes(m_folder / "bascule" / "sentinelle.txt") + fileBytes(m_folder / "bascule-lien" / "sentinelle.txt");
    EXPECT_NE(inside.find("ajout"), std::string::npos) << "the folder inside was never reached";
}

}
