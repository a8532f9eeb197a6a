// The text operations that answer about a path: whether it exists and its names as stored
// on disk answer by the path rule, beneath the install folder, and never through a folder
// swapped for a link leading outside.

#include "outside_folder.h"
#include "support/rounds_until_reached.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
using filetests::OutsideFolder;

// Adds one to counter when e$ holds the text, whatever its case.
std::string countHolding(const std::string& text, const std::string& counter)
{
    return "\tCONDITION(M,e$,2," + text + ",1,0,c)\n\t" + counter + "=" + counter + "+c\n";
}

class TextPaths : public OutsideFolder {
protected:
    std::string inside(const std::string& name) const { return base::fileNameText(m_folder).bytes() + "/" + name; }
};

TEST_F(TextPaths, ExistenceAndNamesOnDiskAnswerOnlyInsideTheInstallFolder)
{
    fs::create_directories(m_folder / "\u00c9t\u00e9");
    std::ofstream(m_folder / "\u00c9t\u00e9" / "Photo \u00c9t\u00e9.JPG") << "photo";
    fs::create_directory_symlink(m_outside, m_folder / "dehors");
    struct Case {
        const char* name;
        int mode; // 1 the path when it exists, 2 its names on disk
        std::string text;
        std::string answer;
    };
    const Case cases[] = {
        { "a file inside", 1, "\xE9t\xE9/Photo \xE9t\xE9.JPG", "\xE9t\xE9/Photo \xE9t\xE9.JPG" },
        { "a folder inside", 1, "\xC9t\xE9", "\xC9t\xE9" },
        { "missing", 1, "absent.txt", "" },
        { "a file outside", 1, "/etc/hostname", "" },
        { "through a link outside", 1, "dehors/sentinelle.txt", "" },
        { "names on disk", 2, inside("\xE9T\xC9\\PHOTO \xC9T\xC9.jpg"), inside("\xC9t\xE9/Photo \xC9t\xE9.JPG") },
        { "relative", 2, "\xE9t\xE9", "" },
        { "missing part", 2, inside("absent/photo.jpg"), "" },
        { "names outside", 2, "/ETC/HOSTNAME", "" },
        { "names through a link outside", 2, inside("dehors/SENTINELLE.TXT"), "" },
    };
    for (const Case& c : cases) {
        const std::string report = run("e$(X," + c.text + ")\ne$(A," + std::to_string(c.mode) + ")\n");
        EXPECT_TRUE(holds(report, "e$=" + c.answer)) << c.name << "\n" << report;
    }
}

TEST_F(TextPaths, NamesAreNeverFoundThroughASwappedLink)
{
    fs::create_directories(m_folder / "bascule");
    std::ofstream(m_folder / "bascule" / "Dedans.txt") << "dedans";
    std::ofstream(m_outside / "Secret.txt") << "secret";
    bool reached = false;
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "bascule", m_outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            report = run("e$(X,)\ns=0\nd=0\nREPETE(I,2000)\n"
                         "\te$(X," + inside("bascule/secret.txt") + ")\n\te$(A,2)\n" + countHolding("secret", "s")
                         + "\te$(X,bascule/secret.txt)\n\te$(A,1)\n" + countHolding("secret", "s")
                         + "\te$(X," + inside("bascule/dedans.txt") + ")\n\te$(A,2)\n" + countHolding("dedans", "d") + "REPETE(B)\n");
            EXPECT_TRUE(holds(report, "s=0")) << report;
            reached = reached || !holds(report, "d=0");
        }, [&] { return reached; });
    }
    EXPECT_TRUE(reached) << "the folder inside was never reached\n" << report;
}

}
