// DSCRIPT and the package's page folder swapped again and again for a link to a folder
// outside the install folder while it writes a page: nothing outside is removed or written.

#include "outside_folder.h"
#include "support/rounds_until_reached.h"

namespace {

namespace fs = std::filesystem;
using filetests::OutsideFolder;

class DscriptLinks : public OutsideFolder {
protected:
    DscriptLinks() { programName = "Jeu \xC9t\xE9.bin"; }

    const fs::path m_package = m_folder / "Jeu \u00c9t\u00e9-rla";
};

TEST_F(DscriptLinks, PagesAreNeverRemovedOrWrittenThroughASwappedLink)
{
    placeOutside("code7.php");
    fs::create_directories(m_package / "www");
    bool reached = false;
    std::string report;
    {
        const qaros::test::FolderSwapper swapper(m_package / "www", m_outside);
        qaros::test::runRoundsUntilReached(1, [&] {
            report = run("n=0\nREPETE(I,5000)\n\tDSCRIPT(A,0,7,0,w)\n#\npage \xC9t\xE9\n#\n\tn=n+w\nREPETE(B)\n");
            reached = reached || !holds(report, "n=0");
        }, [&] { return reached; });
    }
    expectOutsideUntouched("pages");
    EXPECT_TRUE(reached) << "the folder inside was never reached\n" << report;
    // The swapper stops with the folder under either name.
    const fs::path www = fs::is_symlink(m_package / "www") ? m_package / "www-lien" : m_package / "www";
    const fs::path page = www / "code7.php";
    // The text block's line keeps its CR LF, and the page ends with another.
    EXPECT_EQ(fileBytes(page), "page \xC9t\xE9\r\n\r\n");
}

}
