// The file statements and links inside the install folder: a hard link to a file outside
// is never written through, a link leading outside found by a pattern or a listing names
// no file, a link swapped in while a statement opens, lists or changes a file is not
// followed, and names with accents and capitals are found whatever their case.

#include "program_run.h"
#include "support/file_bytes.h"

#include "base/replacing_file.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"

#include <fstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using filetests::ProgramRun;

class PathLinks : public ProgramRun {
protected:
    PathLinks()
    {
        fs::create_directories(m_outside);
        std::ofstream(m_outside / "sentinelle.txt") << "SENTINELLE\r\n";
        m_sentinelMode = modeOf(m_outside / "sentinelle.txt");
    }
    ~PathLinks() override
    {
        std::error_code ignored;
        fs::remove_all(m_outside, ignored);
    }

    // No file inside holds the sentinel's bytes: nothing outside was copied in.
    void expectNothingReadInside(const std::string& what) const
    {
        for (const auto& entry : fs::recursive_directory_iterator(m_folder)) {
            if (entry.is_regular_file() && !entry.is_symlink()) {
                EXPECT_EQ(fileBytes(entry.path()).find("SENTINELLE"), std::string::npos) << what << ": " << entry.path();
            }
        }
    }

    // The outside folder as it was made: only the sentinel, unchanged and with its mode.
    void expectOutsideUntouched(const std::string& what) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_outside))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string> { "sentinelle.txt" }) << what;
        EXPECT_EQ(fileBytes(m_outside / "sentinelle.txt"), "SENTINELLE\r\n") << what;
        struct stat status {};
        ASSERT_EQ(::stat((m_outside / "sentinelle.txt").c_str(), &status), 0) << what;
        EXPECT_EQ(status.st_mode & 0777, m_sentinelMode) << what;
    }

    fs::path m_outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
    mode_t m_sentinelMode = 0;

private:
    static mode_t modeOf(const fs::path& file)
    {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
    }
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
    const auto inside = [this] {
        return fileBytes(m_folder / "bascule" / "sentinelle.txt") + fileBytes(m_folder / "bascule-lien" / "sentinelle.txt");
    };
    {
        const qaros::test::FolderSwapper swapper(m_folder / "bascule", m_outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            run("REPETE(I,20000)\n\tOUVRE(A,1,1,bascule/sentinelle.txt,r)\n\tSTOCKE(A,1,ajout)\n\tFERME(A,1)\nREPETE(B)\n");
        }, [&] { return inside().find("ajout") != std::string::npos; });
    }
    EXPECT_TRUE(fileBytes(m_outside / "sentinelle.txt") == "SENTINELLE\r\n") << "appended outside";
    EXPECT_NE(inside().find("ajout"), std::string::npos) << "the folder inside was never reached";
}

// A link inside leading to a file outside, found through a pattern or a listing, names no
// file: it is not copied, moved, sized, dated, counted or listed.
TEST_F(PathLinks, ALinkLeadingOutsideFoundByAPatternNamesNoFile)
{
    const fs::path folder = m_folder / "Dossier \u00c9t\u00e9";
    fs::create_directories(folder / "Copies");
    fs::create_symlink(m_outside / "sentinelle.txt", folder / "lien \u00c9t\u00e9.txt");
    struct Case {
        const char* name;
        const char* program;
        const char* answer;
    };
    const Case cases[] = {
        { "copy", "GFICHIER(H,dossier \xE9t\xE9/lien*,copie.txt,h)", "h=0" },
        { "move", "GFICHIER(I,DOSSIER \xC9T\xC9/LIEN*,d\xE9plac\xE9.txt,i)", "i=0" },
        { "copy by pattern", "GFICHIER(K,Dossier \xC9t\xE9,Dossier \xC9t\xE9/Copies,txt,k)", "k=1" },
        { "move by pattern", "GFICHIER(N,Dossier \xC9t\xE9,Dossier \xC9t\xE9/Copies,txt,n)", "n=1" },
        { "size", "RFICHIER(A,Dossier \xC9t\xE9/lien*,a)", "a=0" },
        { "date", "d$(X,rien)\nRFICHIER(B,1,Dossier \xC9t\xE9/lien*,d$,j$,m$,y$)", "d$=" },
        { "count", "RFICHIER(C,Dossier \xC9t\xE9,txt,c)", "c=1" },
        { "listing", "RFICHIER(F,Dossier \xC9t\xE9,txt,f$,f)\nRFICHIER(H,g$,g)", "g=0" },
    };
    for (const Case& c : cases) {
        std::ofstream(folder / "Vrai \u00c9t\u00e9.txt") << "vrai\r\n";
        const std::string report = run(c.program + std::string("\n"));
        EXPECT_TRUE(holds(report, c.answer)) << c.name << "\n" << report;
        expectNothingReadInside(c.name);
        expectOutsideUntouched(c.name);
    }
}

TEST_F(PathLinks, TheAttributesOfAHardLinkToAFileOutsideAreNeverChanged)
{
    fs::create_hard_link(m_outside / "sentinelle.txt", m_folder / "li\u00e9.txt");
    const std::string report = run("RFICHIER(E,LI\xC9.txt,0)\nRFICHIER(D,li\xE9.txt,d)\n");
    expectOutsideUntouched("read-only");
    EXPECT_TRUE(holds(report, "d=3")) << "still a plain file\n" << report;
}

// Each statement again and again on a file of a folder that is swapped with a link to the
// folder outside: nothing outside is deleted, renamed, written, changed or read.
TEST_F(PathLinks, StatementsNeverFollowAFolderLinkSwappedIn)
{
    struct Case {
        const char* name;
        const char* body;
        const char* answer; // the count of answers that only the folder outside gives
    };
    const Case cases[] = {
        { "delete", "\tOUVRE(A,1,0,bascule/sentinelle.txt,r)\n\tFERME(A,1)\n\tGFICHIER(J,bascule/sentinelle.txt,j)\n", nullptr },
        { "rename", "\tGFICHIER(G,bascule/sentinelle.txt,bascule/autre.txt,g)\n\tGFICHIER(G,bascule/autre.txt,bascule/sentinelle.txt,g)\n", nullptr },
        { "copy", "\tGFICHIER(H,source.txt,bascule/sentinelle.txt,h)\n", nullptr },
        { "new folder", "\tGFICHIER(D,bascule/neuf)\n\tGFICHIER(E,bascule/neuf,e)\n", nullptr },
        { "read-only", "\tRFICHIER(E,bascule/sentinelle.txt,0)\n", nullptr },
        { "program file", "\tCODE(Q,1,x=2)\n\tCODE(S,bascule/prog,1,s)\n", nullptr },
        { "bases file", "\tMICROBASE(M,0,0,bascule/Base \xC9t\xE9.mic,m)\n", nullptr },
        // The sentinel outside is 12 bytes, the one inside 8; the folder outside holds one text file, inside two.
        { "size", "\tRFICHIER(A,bascule/sentinelle.txt,a)\n\tSI(T,a=12)\n\t\tt=t+1\n\tSI(F)\n\tSI(T,a=8)\n\t\td=d+1\n\tSI(F)\n", "t=0" },
        { "count", "\tRFICHIER(C,bascule,txt,c)\n\tSI(T,c=1)\n\t\tt=t+1\n\tSI(F)\n\tSI(T,c=2)\n\t\td=d+1\n\tSI(F)\n", "t=0" },
    };
    for (const Case& c : cases) {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        fs::create_directories(m_folder / "bascule");
        std::ofstream(m_folder / "bascule" / "sentinelle.txt") << "dedans\r\n";
        std::ofstream(m_folder / "bascule" / "deux.txt") << "deux\r\n";
        std::ofstream(m_folder / "source.txt") << "source\r\n";
        bool reached = false;
        std::string report;
        {
            const qaros::test::FolderSwapper swapper(m_folder / "bascule", m_outside);
            qaros::test::runRoundsUntilReached(1, [&] {
                report = run("t=0\nd=0\nREPETE(I,2000)\n" + std::string(c.body) + "REPETE(B)\n");
                EXPECT_TRUE(!c.answer || holds(report, c.answer)) << c.name << "\n" << report;
                reached = reached || !holds(report, "d=0");
            }, [&] { return reached || !c.answer; });
        }
        expectOutsideUntouched(c.name);
        EXPECT_TRUE(reached || !c.answer) << c.name << ": the folder inside was never reached\n" << report;
    }
}

}
