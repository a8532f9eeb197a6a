// The file, archive and page statements in an install folder under a path with capitals and
// accents: their files land under the names the program gives and come back whole.

#include "capital_folder.h"
#include "support/file_bytes.h"
#include "window_run.h"

#include "kiv/statements/engine_statements.h"
#include "media/media_player.h"
#include "support/accented_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <utility>
#include <vector>

namespace {

using namespace runwindow;
namespace fs = std::filesystem;

// Missing parent folders are made first, because an ofstream does not create them. The stream is a
// temporary, so it is flushed and closed at the end of its statement and the file is complete
// before a script reads it.
void writeFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// One row of the parameterised test: the lines run in order in a single procedure, then the
// globals and the files are compared. The results are Windows-1252 bytes, compared without
// conversion.
struct Case {
    const char* family;
    std::vector<std::string> lines;                           // Windows-1252, as a program is written
    std::vector<std::pair<const char*, std::string>> results; // globals and their values
    std::vector<std::pair<const char*, std::string>> files;   // UTF-8 paths below the install folder, and their bytes
};

// A program's "é", "É" and "ë".
const std::string e = "\xE9", E = "\xC9", ee = "\xEB";

// The ë is one byte here, so the text is 16 bytes long: 12 before the ë, the ë, the l and the line
// end. That is the number the "file facts" row expects in octets.
const std::string lettre = "Lettre de No" + ee + "l\r\n";
const std::string zeta = "<?php echo 'Z'; ?>";
const std::string editions = "<?php echo 'e'; ?>";

const Case cases[] = {
    { "channels",
        { "OUVRE(A,1,0,Carnet " + E + "t" + e + ".TXT,o1)", "STOCKE(A,1,Bonjour No" + ee + "l)", "FERME(A,1)",
            "OUVRE(A,2,2,Carnet " + E + "t" + e + ".TXT,o2)", "CHARGE(A,2,l$,f)", "FERME(A,2)" },
        { { "o1", "1" }, { "o2", "1" }, { "l$", "Bonjour No" + ee + "l" } },
        { { "Carnet \u00c9t\u00e9.TXT", "Bonjour No" + ee + "l\r\n" } } },
    { "file facts",
        { "RFICHIER(A,Lettre " + E + "t" + e + ".TXT,octets)", "RFICHIER(F,Dossier No" + ee + "l,*.PHP,premier$,trouve)", "RFICHIER(H,suivant$,encore)",
            "RFICHIER(C,Dossier No" + ee + "l,php,nombre)" },
        { { "octets", std::to_string(lettre.size()) }, { "premier$", "Editions.php" }, { "trouve", "1" }, { "suivant$", "Zeta.PHP" }, { "encore", "1" }, { "nombre", "2" } },
        {} },
    { "compressed file",
        { "COMPRESSER(A,Lettre " + E + "t" + e + ".TXT,Lettre " + E + "t" + e + ".ZZ,a)",
            "COMPRESSER(B,Lettre " + E + "t" + e + ".ZZ,Copie " + E + "t" + e + ".TXT,b)" },
        { { "a", "1" }, { "b", "1" } },
        { { "Copie \u00c9t\u00e9.TXT", lettre } } },
    { "folder archive",
        { "COMPRESSER(C,Dossier No" + ee + "l,Paquet No" + ee + "l.ZIM,c)",
            "COMPRESSER(D,Paquet No" + ee + "l.ZIM,Sortie " + E + "t" + e + ",d)" },
        { { "c", "2" }, { "d", "2" } },
        { { "Sortie \u00c9t\u00e9/Zeta.PHP", zeta }, { "Sortie \u00c9t\u00e9/Editions.php", editions } } },
    { "frame file",
        { "PAO(C,Plan,Titre " + E + "t" + e + ",1,2,10,20,100,50,p)", "PAO(X,0,Cadres " + E + "t" + e + ".PAO,x0)", "PAO(A)",
            "PAO(X,1,Cadres " + E + "t" + e + ".PAO,x1)", "PAO(B,n)", "PAO(H,1,2,nom$,contenu$)" },
        { { "x0", "1" }, { "x1", "1" }, { "n", "1" }, { "nom$", "Plan" }, { "contenu$", "Titre " + E + "t" + e } },
        { { "Cadres \u00c9t\u00e9.PAO", "1\r\n1:2|Plan|Titre " + E + "t" + e
                                              + "|0|0|0|16777215|10|20|100|50|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0||||\r\n" } } },
    { "page file",
        { "PAO(C,Plan,Titre " + E + "t" + e + ",1,1,0,0,5,5,p)", "PAGEPAO(R,1,Page " + E + "t" + e + ".PAO,r)",
            "PAGEPAO(X,Page " + E + "t" + e + ".PAO,t$,x)" },
        { { "r", "1" }, { "x", "1" }, { "t$", "1|1:1|Plan|Titre " + E + "t" + e + "|0|0|0|16777215|0|0|5|5|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0||||" } },
        { { "Page \u00c9t\u00e9.PAO", "1\r\n1:1|Plan|Titre " + E + "t" + e
                                            + "|0|0|0|16777215|0|0|5|5|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0||||\r\n" } } },
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failing row is printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.family;
}

// The folder is made before the run that has it as its install folder.
struct InCapitalFolder {
    const test::CapitalFolder dir;
};

// Bases are built from left to right, so InCapitalFolder must stay ahead of WindowRun, whose
// constructor takes dir.path; a member of this class would be built too late. Destruction goes the
// other way, so the run ends before its folder is removed. The TEST_F tests share this class and
// must not call GetParam, which has no value there.
class AccentedInstallFolder : public ::testing::TestWithParam<Case>, protected InCapitalFolder, protected test::WindowRun {
protected:
    // GoogleTest builds a new fixture for each test, so these files are written afresh each time
    // and nothing a row creates reaches the next one.
    AccentedInstallFolder()
        : WindowRun(dir.path)
    {
        kiv::registerEngineStatements(run.engine);
        writeFile(dir.path / "Lettre \u00c9t\u00e9.TXT", lettre);
        // Zeta.PHP is written first and has its extension in capitals, yet the search for *.PHP
        // must give Editions.php first and Zeta.PHP second: neither the order of writing nor the
        // case of the extension may decide the result.
        writeFile(dir.path / "Dossier No\u00ebl" / "Zeta.PHP", zeta);
        writeFile(dir.path / "Dossier No\u00ebl" / "Editions.php", editions);
    }
    // Procedure 10 opens a window and runs the lines.
    bool start(const std::vector<std::string>& lines)
    {
        std::string body = "!\tKIV\r\nPAGE(A,640,480)\r\n";
        for (const std::string& line : lines)
            body += line + "\r\n";
        // This start hides the one of WindowRun, hence the qualified call. The text goes in as a
        // single block, so the given lines share one procedure, between PAGE and TERMINE(B).
        return WindowRun::start({ body + "TERMINE(B)\r\n" }, workInInstallFolder());
    }
};

TEST_P(AccentedInstallFolder, FilesLandUnderTheirNamesAndComeBackWhole)
{
    const Case& c = GetParam();
    ASSERT_TRUE(start(c.lines));
    for (const auto& [name, value] : c.results)
        EXPECT_EQ(run.global(name), value) << name;
    // The list is empty for "file facts", which proves itself through its globals alone.
    for (const auto& [name, bytes] : c.files) {
        // Checked apart from the bytes, so that a file under a wrong name is told from one with
        // wrong contents.
        EXPECT_TRUE(fs::is_regular_file(dir.path / name)) << name;
        EXPECT_EQ(fileBytes(dir.path / name), bytes) << name;
    }
}

// The media statements hand the player the file the program names, as a path, its name as written.
TEST_F(AccentedInstallFolder, MediaStatementsHandThePlayerTheNamedFile)
{
    // These names are in the program's encoding, with é as one byte; the same names are given to
    // writeFile below in UTF-8.
    const std::string song = "musique/Ma chanson " + e + "t" + e + ".mp3", film = "Vid" + e + "os/Film " + E + "t" + e + ".mp4";
    // One MPEG-1 layer III frame header at the start of 1000 bytes.
    std::string mp3(1000, '\0');
    // Four bytes replace four, so the length stays 1000 and the rest stays zero.
    mp3.replace(0, 4, "\xff\xfb\x90\x44");
    writeFile(dir.path / "musique" / "Ma chanson \u00e9t\u00e9.mp3", mp3);
    // The contents are no video: only the path handed to the player is checked, not playback.
    writeFile(dir.path / "Vid\u00e9os" / "Film \u00c9t\u00e9.mp4", "film");
    ASSERT_TRUE(start({ "AUDIO(C," + song + ",d,r,b)", "AUDIO(A," + song + ")" }));
    EXPECT_EQ(run.global("r"), "44100");
    EXPECT_EQ(fs::path(window->mediaPlayer().url()), dir.path / "musique" / "Ma chanson \u00e9t\u00e9.mp3");
    // The window opened by start is still in use, so this second program has no PAGE line. Its
    // single block is procedure 10 again, run by the next line.
    ASSERT_TRUE(run.load({ "!\tFilm\r\nVIDEO(A,10,10,160,120)\r\nVIDEO(G," + film + ")\r\nVIDEO(I,t$)\r\nTERMINE(B)\r\n" }));
    run.interpreter.runProcedure(10, 0);
    EXPECT_EQ(fs::path(window->mediaPlayer().url()), dir.path / "Vid\u00e9os" / "Film \u00c9t\u00e9.mp4");
    EXPECT_EQ(run.global("t$"), film);
}

// Songs and films of every name: AUDIO reads each one's facts and hands it to the player, VIDEO
// hands the player the film named and reads its name back as written.
TEST_F(AccentedInstallFolder, MediaStatementsTakeFilesOfEveryName)
{
    std::string mp3(1000, '\0');
    mp3.replace(0, 4, "\xff\xfb\x90\x44");
    // With no lines of its own this program only opens the window, which the programs loaded in
    // the loop then share.
    ASSERT_TRUE(start({}));
    for (const auto& name : qaros::test::accentedNames) {
        // Adds the current name to every failure reported in this round.
        SCOPED_TRACE(name.utf8);
        const std::string song = "musique/" + std::string(name.text) + ".mp3", film = "films/" + std::string(name.text) + ".mp4";
        writeFile(dir.path / "musique" / (std::string(name.utf8) + ".mp3"), mp3);
        writeFile(dir.path / "films" / (std::string(name.utf8) + ".mp4"), "film");
        ASSERT_TRUE(run.load({ "!\tSon\r\nAUDIO(C," + song + ",d,r,b)\r\nAUDIO(A," + song + ")\r\nTERMINE(B)\r\n" }));
        run.interpreter.runProcedure(10, 0);
        EXPECT_EQ(run.global("r"), "44100");
        // The player still holds the .mp4 of the round before, so a path left over from it cannot
        // pass here.
        EXPECT_EQ(fs::path(window->mediaPlayer().url()), dir.path / "musique" / (std::string(name.utf8) + ".mp3"));
        ASSERT_TRUE(run.load({ "!\tFilm\r\nVIDEO(A,10,10,160,120)\r\nVIDEO(G," + film + ")\r\nVIDEO(I,t$)\r\nTERMINE(B)\r\n" }));
        run.interpreter.runProcedure(10, 0);
        EXPECT_EQ(fs::path(window->mediaPlayer().url()), dir.path / "films" / (std::string(name.utf8) + ".mp4"));
        EXPECT_EQ(run.global("t$"), film);
    }
}

INSTANTIATE_TEST_SUITE_P(Statements, AccentedInstallFolder, ::testing::ValuesIn(cases),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so the spaces
        // are dropped: "file facts" becomes "filefacts". The results must differ from each other,
        // so two families may not differ by spaces alone.
        std::string name;
        for (const char letter : std::string(info.param.family))
            if (std::isalnum(static_cast<unsigned char>(letter)))
                name += letter;
        return name;
    });

}
