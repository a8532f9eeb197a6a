// COMPRESSER and a folder swapped again and again for a link to a folder outside the install
// folder while it runs: no file outside is compressed, expanded, packed, unpacked into or replaced.

#include "outside_folder.h"

#include "base/compression.h"
#include "base/zim_archive.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
using filetests::OutsideFolder;

class ArchiveLinks : public OutsideFolder {
protected:
    // The install folder and the folder outside afresh: bascule/sentinelle.txt, a plain and a compressed source,
    // and a folder arbre packed in arbre.zim.
    void makeInstallFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        remakeOutside();
        fs::create_directories(m_folder / "bascule");
        fs::create_directories(m_folder / "Arbre \u00c9t\u00e9");
        std::ofstream(m_folder / "bascule" / "sentinelle.txt") << "dedans\r\n";
        std::ofstream(m_folder / "source.txt") << "source\r\n";
        std::ofstream(m_folder / "Arbre \u00c9t\u00e9" / "sentinelle.txt") << "arbre\r\n";
        ASSERT_TRUE(base::compressFile(m_folder / "source.txt", m_folder / "source.z"));
        ASSERT_EQ(base::zim::writeArchive(m_folder / "Arbre \u00c9t\u00e9", m_folder / "arbre.zim").written, 1);
    }
};

TEST_F(ArchiveLinks, NothingOutsideIsReadOrWrittenThroughASwappedLink)
{
    struct Case {
        const char* name;
        const char* body;
    };
    const Case cases[] = {
        // What was read from the folder is expanded again inside, where the sentinel would show.
        { "compressed source", "\tCOMPRESSER(A,bascule/sentinelle.txt,copie.z,a)\n\tCOMPRESSER(B,copie.z,lu.txt,b)\n" },
        { "compressed target", "\tCOMPRESSER(A,source.txt,bascule/sentinelle.txt,a)\n" },
        { "expanded target", "\tCOMPRESSER(B,source.z,bascule/sentinelle.txt,b)\n" },
        { "packed folder", "\tCOMPRESSER(C,bascule,paquet.zim,c)\n\tCOMPRESSER(D,paquet.zim,D\xE9paquet\xE9,d)\n" },
        { "archive target", "\tCOMPRESSER(C,arbre \xC9T\xC9,bascule/sentinelle.txt,c)\n" },
        { "unpacked folder", "\tCOMPRESSER(D,arbre.zim,bascule,d)\n" },
        { "entry target", "\tCOMPRESSER(J,arbre.zim,bascule/sentinelle.txt,sentinelle.txt,j)\n" },
    };
    for (const Case& c : cases) {
        makeInstallFolder();
        std::string report;
        {
            const qaros::test::FolderSwapper swapper(m_folder / "bascule", m_outside);
            report = run("REPETE(I,1000)\n" + std::string(c.body) + "REPETE(B)\n");
        }
        expectOutsideUntouched(c.name);
        expectNothingReadInside(c.name);
        EXPECT_TRUE(report.starts_with("ScriptError=0\n")) << c.name << "\n" << report;
    }
}

}
