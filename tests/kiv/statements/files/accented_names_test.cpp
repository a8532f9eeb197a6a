// The statements that take a file name, in an install folder under a path with
// capitals and accents: each name of the table is written, found, read, listed,
// copied and compressed as itself, whatever the case it is typed in, and no
// second file is made.

#include "program_run.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"

#include <set>

namespace {

namespace fs = std::filesystem;

// Windows-1252, as a program writes them.
const std::vector<std::string> names = {
    "\xC9t\xE9",                   // Été
    "Th\xE9\xE2tre \xC9t\xE9",     // Théâtre Été
    "Mon Caf\xE9",                 // Mon Café
    "\x9Cuvre",                    // œuvre
    "prix \x80",                   // prix €
    "\xAB" "citation" "\xBB",      // «citation»
    "Photo \xC9t\xE9.JPG",         // Photo Été.JPG
    "MAJUSCULES",
};

class AccentedInstallFolder : public filetests::ProgramRun {
protected:
    AccentedInstallFolder()
        : m_top(m_folder)
    {
        m_folder = m_top / base::fileNamePath("Dossier \xC9t\xE9") / "Qaros";
        fs::create_directories(m_folder);
        base::setDeletableRoots({ m_folder });
    }
    ~AccentedInstallFolder() override
    {
        std::error_code ignored;
        fs::remove_all(m_top, ignored);
    }

    // The files below folder, as text relative to it.
    static std::set<std::string> filesIn(const fs::path& folder)
    {
        std::set<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                found.insert(base::fileNameText(entry.path().lexically_relative(folder)).bytes());
        return found;
    }

    fs::path m_top;
};

TEST_F(AccentedInstallFolder, FileStatementsTakeEachNameAsItself)
{
    const std::string folder = "Mes Documents";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::error_code ignored;
        fs::remove_all(m_folder / folder, ignored);
        fs::create_directories(m_folder / folder);
        const std::string file = folder + "/" + name;
        const std::string typed = folder + "/" + base::lowerCase(name);
        const std::string report = "\n" + run(
            "OUVRE(A,1,0," + file + ",w)\nSTOCKE(A,1,contenu " + name + ")\nFERME(A,1)\n"
            "lu$(X,)\nOUVRE(A,1,2," + typed + ",r)\nCHARGE(A,1,lu$,f)\nFERME(A,1)\n"
            "OUVRE(A,1,1," + typed + ",w2)\nSTOCKE(A,1,suite)\nFERME(A,1)\n"
            "RFICHIER(A," + typed + ",size)\n"
            "RFICHIER(K," + folder + ",,,k)\nRFICHIER(L,0,l$)\n"
            "GFICHIER(C," + typed + "," + folder + "/Copie " + name + ",g)\n"
            "COMPRESSER(A," + typed + "," + file + ".z,c)\n"
            "CRYPTER(A," + typed + "," + file + ".crypt,mot,x)\n");
        const std::string written = "contenu " + name + "\r\nsuite\r\n";
        for (const std::string& line : std::vector<std::string> { "w=1", "r=1", "w2=1", "lu$=contenu " + name,
                 "size=" + std::to_string(written.size()), "k=1", "l$=" + file, "g=1", "c=1", "x=1" })
            EXPECT_TRUE(holds(report, line)) << line << report;

        std::string bytes;
        EXPECT_TRUE(base::readWholeFile(m_folder / folder / base::fileNamePath(base::TextView(name)), bytes));
        EXPECT_EQ(bytes, written);
        const std::set<std::string> expected = { name, "Copie " + name, name + ".z", name + ".crypt" };
        EXPECT_EQ(filesIn(m_folder / folder), expected) << "no second file";
    }
}

}
