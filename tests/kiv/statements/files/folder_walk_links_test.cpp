// The statements that walk a folder tree (its size, its files, its folders, a copy and a
// removal) while a folder of the tree is swapped again and again for a link to a folder
// outside: nothing outside is counted, listed, read, written or removed.

#include "program_run.h"
#include "support/file_bytes.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using filetests::ProgramRun;

class FolderWalkLinks : public ProgramRun {
protected:
    FolderWalkLinks()
    {
        fs::create_directories(m_outside / "\u00c9t\u00e9 dehors" / "Plus");
        std::ofstream(m_outside / "sentinelle.txt") << "SENTINELLE\r\n";
        std::ofstream(m_outside / "\u00c9t\u00e9 dehors" / "cach\u00e9e.dat") << "SENTINELLE\r\n";
    }
    ~FolderWalkLinks() override
    {
        std::error_code ignored;
        fs::remove_all(m_outside, ignored);
    }

    // The tree inside: "Arbre Été/bascule" holding three text files of 21 bytes in all.
    void makeTree() const
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        const fs::path bascule = m_folder / "Arbre \u00c9t\u00e9" / "bascule";
        fs::create_directories(bascule);
        std::ofstream(bascule / "dedans.txt") << "dedans\r\n";
        std::ofstream(bascule / "deux.txt") << "deux\r\n";
        std::ofstream(bascule / "Trois \u00c9t\u00e9.txt") << "trois\r\n";
    }

    // The outside as it was made, whatever the statements did.
    void expectOutsideUntouched(const std::string& what) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_outside))
            names.push_back(entry.path().lexically_relative(m_outside).string());
        std::sort(names.begin(), names.end());
        const std::vector<std::string> made = { "sentinelle.txt", "\u00c9t\u00e9 dehors", "\u00c9t\u00e9 dehors/Plus",
            "\u00c9t\u00e9 dehors/cach\u00e9e.dat" };
        std::vector<std::string> expected = made;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << what;
        EXPECT_EQ(fileBytes(m_outside / "sentinelle.txt"), "SENTINELLE\r\n") << what;
    }

    // No file inside holds the sentinel's bytes: nothing outside was copied in.
    void expectNothingReadInside(const std::string& what) const
    {
        for (const auto& entry : fs::recursive_directory_iterator(m_folder))
            if (entry.is_regular_file() && !entry.is_symlink()) {
                EXPECT_EQ(fileBytes(entry.path()).find("SENTINELLE"), std::string::npos) << what << ": " << entry.path();
            }
    }

    fs::path m_outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");
};

// The size, the files and the folders of the tree, asked again and again: every answer is
// one the folders inside give (the swapped folder met under none, one or both of its names),
// never one that counts the outside's files or folders.
TEST_F(FolderWalkLinks, SizesAndListsNeverCountAFolderLinkSwappedIn)
{
    struct Case {
        const char* name;
        const char* statement;
        const char* answer;
        int inside[3]; // the answers with the swapped folder met 0, 1 or 2 times
    };
    const Case cases[] = {
        { "size", "RFICHIER(I,0,arbre \xE9t\xE9,a)", "a", { 0, 21, 42 } },
        { "files", "RFICHIER(K,ARBRE \xC9T\xC9,,txt,a)", "a", { 0, 3, 6 } },
        { "folders", "RFICHIER(P,Arbre \xC9t\xE9,a)", "a", { 1, 2, 3 } },
    };
    for (const Case& c : cases) {
        makeTree();
        std::string counts;
        for (int n : c.inside)
            counts += "\tSI(T," + std::string(c.answer) + "=" + std::to_string(n) + ")\n\t\td=d+1\n\tSI(F)\n";
        bool reached = false;
        std::string report;
        {
            const qaros::test::FolderSwapper swapper(m_folder / "Arbre \u00c9t\u00e9" / "bascule", m_outside);
            qaros::test::runRoundsUntilReached(1, [&] {
                report = run("d=0\nu=0\nREPETE(I,2000)\n\t" + std::string(c.statement) + "\n" + counts + "\tSI(T,"
                    + c.answer + "=" + std::to_string(c.inside[1]) + ")\n\t\tu=u+1\n\tSI(F)\nREPETE(B)\n");
                EXPECT_TRUE(holds(report, "d=2000")) << c.name << ": an answer counts the outside\n" << report;
                reached = reached || !holds(report, "u=0");
            }, [&] { return reached; });
        }
        EXPECT_TRUE(reached) << c.name << ": the folder inside was never reached\n" << report;
        expectOutsideUntouched(c.name);
    }
}

// A folder tree copied, its source's folder and its target swapped for links to the outside:
// nothing outside is read into the copy or written beside the outside's files.
TEST_F(FolderWalkLinks, ACopyNeverReadsOrWritesThroughAFolderLinkSwappedIn)
{
    int copied = 0;
    int round = 0;
    qaros::test::runRoundsUntilReached(300, [&] {
        ++round;
        makeTree();
        fs::create_directory(m_folder / "Cible");
        std::string report;
        {
            const qaros::test::FolderSwapper source(m_folder / "Arbre \u00c9t\u00e9" / "bascule", m_outside);
            const qaros::test::FolderSwapper target(m_folder / "Cible", m_outside);
            report = run("GFICHIER(C,Arbre \xC9t\xE9,cible,c)\n");
        }
        expectNothingReadInside("round " + std::to_string(round));
        expectOutsideUntouched("round " + std::to_string(round));
        if (HasFailure())
            return;
        int copies = 0;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder))
            copies += entry.path().filename() == "dedans.txt";
        copied += copies > 1;
    }, [&] { return copied > 0; });
    EXPECT_GT(copied, 0) << "nothing was ever copied";
}

// A folder tree removed while one of its folders is swapped for a link to the outside: the
// link goes, never what it leads to.
TEST_F(FolderWalkLinks, ARemovalNeverRemovesThroughAFolderLinkSwappedIn)
{
    int removed = 0;
    int round = 0;
    qaros::test::runRoundsUntilReached(300, [&] {
        ++round;
        makeTree();
        std::string report;
        {
            const qaros::test::FolderSwapper swapper(m_folder / "Arbre \u00c9t\u00e9" / "bascule", m_outside);
            report = run("GFICHIER(E,ARBRE \xC9T\xC9,e)\n");
        }
        expectOutsideUntouched("round " + std::to_string(round) + "\n" + report);
        removed += holds(report, "e=1");
    }, [&] { return removed > 0; });
    EXPECT_GT(removed, 0) << "the tree was never removed";
}

}
