// MICROBASE U makes the package folder beneath the install folder: a folder above it
// swapped again and again for a link leading outside never gets a folder made through it.

#include "outside_folder.h"
#include "support/rounds_until_reached.h"

namespace {

namespace fs = std::filesystem;
using filetests::OutsideFolder;

class MicrobaseFolderLinks : public OutsideFolder {
protected:
    MicrobaseFolderLinks() { programName = "Jeux/Jeu \xC9t\xE9.bin"; }
};

TEST_F(MicrobaseFolderLinks, ThePackageFolderIsNeverMadeThroughASwappedLink)
{
    fs::create_directories(m_folder / "Jeux");
    // The swap leaves the folder under either name.
    const auto made = [this] {
        return fs::is_directory(m_folder / "Jeux" / "Jeu \u00c9t\u00e9-rla") || fs::is_directory(m_folder / "Jeux-lien" / "Jeu \u00c9t\u00e9-rla");
    };
    {
        const qaros::test::FolderSwapper swapper(m_folder / "Jeux", m_outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            const std::string report = run("r$(X,)\nREPETE(I,1000)\n\tMICROBASE(U,0,texte \xC9t\xE9,r$)\nREPETE(B)\n");
            EXPECT_TRUE(report.starts_with("ScriptError=0\n")) << report;
        }, made);
    }
    expectOutsideUntouched("package folder");
    EXPECT_TRUE(made()) << "the folder inside was never made";
}

}
