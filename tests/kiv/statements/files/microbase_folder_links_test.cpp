// MICROBASE U makes the package folder beneath the install folder: a folder above it
// swapped again and again for a link leading outside never gets a folder made through it.

#include "outside_folder.h"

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
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(m_folder / "Jeux", m_outside);
        report = run("r$(X,)\nREPETE(I,1000)\n\tMICROBASE(U,0,texte \xC9t\xE9,r$)\nREPETE(B)\n");
    }
    expectOutsideUntouched("package folder");
    EXPECT_TRUE(report.starts_with("ScriptError=0\n")) << report;
    EXPECT_TRUE(fs::is_directory(m_folder / "Jeux" / "Jeu \u00c9t\u00e9-rla") || fs::is_directory(m_folder / "Jeux-lien" / "Jeu \u00c9t\u00e9-rla"))
        << "the folder inside was never made";
}

}
