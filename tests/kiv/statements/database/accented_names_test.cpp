// Bases named with accents, capitals and signs are created, found, filled and
// read back as themselves, in this run and the next one, and none keeps the
// others from being reached.

#include "database_program.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"

#include <set>

namespace {

namespace fs = std::filesystem;

// Windows-1252, as a program writes them.
const std::vector<std::string> names = {
    "\xE9l\xE8ves",                   // élèves
    "march\xE9",                      // marché
    "zoo",
    "\xC9t\xE9",                      // Été
    "MAJUSCULES",
    "Th\xE9\xE2tre \xC9t\xE9",        // Théâtre Été
    "Mon Caf\xE9",                    // Mon Café
    "\x9Cuvre",                       // œuvre
    "prix \x80",                      // prix €
    "\xAB" "citation" "\xBB",         // «citation»
};

class AccentedBases : public database_program::DatabaseProgram {
protected:
    fs::path root() const { return m_folder / "jeu-rla" / "basekiv"; }

    // The schema files in the root, as text.
    std::set<std::string> schemaFiles() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(root()))
            if (entry.path().extension() == ".bkv")
                found.insert(base::fileNameText(entry.path().filename()).bytes());
        return found;
    }

    static void expectLine(const std::string& report, const std::string& line)
    {
        EXPECT_NE(report.find("\n" + line + "\n"), std::string::npos) << line << "\n" << report;
    }
};

TEST_F(AccentedBases, EachIsCreatedFilledAndReadBackAsItself)
{
    std::string making = "BASEKIV(A,1,n)\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const std::string n = std::to_string(i);
        making += "BASEKIV(B,0," + name + ",b" + n + ")\n"
            + "BASEKIV(G,0," + name + ",fiches,60,g" + n + ")\n"
            + "BASEKIV(O,0," + name + ",fiches,texte,o" + n + ")\n"
            + "ENRBASE(A,1," + name + ",fiches,k1,a" + n + ")\n"
            + "OBJBASE(A," + name + ",fiches,texte,k1,Bonjour " + name + ",t" + n + ")\n";
    }
    making += "BASEKIV(D,d)\n";
    const std::string made = "\n" + run(making);
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        for (const char* result : { "b", "g", "o", "a", "t" })
            expectLine(made, result + std::to_string(i) + "=1");
    }
    expectLine(made, "d=" + std::to_string(names.size()));

    // The next run reads the bases back from the disc.
    std::string reading = "BASEKIV(A,1,n)\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const std::string n = std::to_string(i);
        reading += "BASEKIV(F," + name + ",f" + n + ")\n"
            + "BASEKIV(E,f" + n + ",e" + n + "$)\n"
            + "ENRBASE(B," + name + ",fiches,c" + n + ")\n"
            + "OBJBASE(C," + name + ",fiches,texte,k1,x" + n + "$,r" + n + ")\n"
            + "ENRBASE(A,1," + name + ",fiches,k2,a" + n + ")\n";
    }
    const std::string read = "\n" + run(reading);
    expectLine(read, "n=" + std::to_string(names.size()));
    std::set<std::string> expectedFiles;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const std::string n = std::to_string(i);
        SCOPED_TRACE(name);
        // Bases are named in lower case, as the statement reads its names.
        const std::string stored = base::lowerCase(name);
        EXPECT_EQ(read.find("\nf" + n + "=-1\n"), std::string::npos) << read;
        expectLine(read, "e" + n + "$=" + stored);
        expectLine(read, "c" + n + "=1");
        expectLine(read, "x" + n + "$=Bonjour " + name);
        expectLine(read, "r" + n + "=1");
        expectLine(read, "a" + n + "=1");
        EXPECT_TRUE(fs::is_regular_file(root() / base::fileNamePath(base::TextView(stored + ".bkv"))));
        EXPECT_TRUE(fs::is_directory(root() / base::fileNamePath(base::TextView(stored)) / "fiches"));
        expectedFiles.insert(stored + ".bkv");
    }
    EXPECT_EQ(schemaFiles(), expectedFiles) << "no second schema file";
}

TEST_F(AccentedBases, ASchemaThatCannotBeReadIsSkippedAndSaid)
{
    const std::string made = "\n" + run("BASEKIV(A,1,n)\nBASEKIV(B,0,zoo,b)\nBASEKIV(G,0,zoo,animaux,40,g)\n"
                                        "BASEKIV(M,zoo,animaux,nom,m)\nENRBASE(A,1,zoo,animaux,rex,a)\n");
    expectLine(made, "a=1");
    // A schema "café" that is a link to a file outside the install folder: the catalogue does not read it.
    const fs::path outside = m_top / "dehors.bkv";
    base::writeWholeFile(outside, "caf\xE9\r\n01-02-2026\r\n0\r\n");
    fs::create_symlink(outside, root() / base::fileNamePath("caf\xE9.bkv"));

    testing::internal::CaptureStderr();
    const std::string read = "\n" + run("BASEKIV(A,1,n)\nENRBASE(B,zoo,animaux,c)\nENRBASE(A,1,zoo,animaux,felix,a)\n"
                                        "ENRBASE(B,zoo,animaux,c2)\nBASEKIV(F,zoo,f)\n");
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* line : { "n=2", "c=1", "a=1", "c2=2", "f=1" })
        expectLine(read, line);
    EXPECT_NE(said.find(base::pathUtf8(root() / base::fileNamePath("caf\xE9.bkv")).bytes()), std::string::npos) << said;
}

}
