// COMPRESSER: what expanding may write, and the placement of the archive progress bar.

#include "program_run.h"
#include "support/file_bytes.h"

#include "base/compression.h"
#include "base/replacing_file.h"
#include "base/windows1252.h"
#include "base/zim_archive.h"
#include "kiv/engine/script_window.h"

#include "support/expansion_ceiling_limit.h"

#include <limits>

namespace {

namespace fs = std::filesystem;
using filetests::ProgramRun;

class Compresser : public ProgramRun {};

// A compressed file or a folder archive that expands past the ceiling answers 0, writes
// nothing and leaves the files it would replace; one within it is written whole. An entry the
// archive does not hold leaves the target too.
TEST_F(Compresser, ExpandingStopsAtTheCeilingAndWritesNothing)
{
    const qaros::test::ExpansionCeilingLimit ceiling(3 << 20);
    const std::string big(4 << 20, 'g');
    const std::string small(2 << 20, 's');
    ASSERT_TRUE(base::writeWholeFile(m_folder / "grand.z", base::compressBytes(big)));
    ASSERT_TRUE(base::writeWholeFile(m_folder / "petit.z", base::compressBytes(small)));
    ASSERT_TRUE(base::writeWholeFile(m_folder / "Théâtre Été.txt", "à garder"));
    fs::create_directories(m_folder / "arbre" / "sous");
    ASSERT_TRUE(base::writeWholeFile(m_folder / "arbre" / "un.txt", small));
    ASSERT_TRUE(base::writeWholeFile(m_folder / "arbre" / "sous" / "deux.txt", small));
    ASSERT_EQ(base::zim::writeArchive(m_folder / "arbre", m_folder / "arbre.zim").written, 2);
    fs::create_directories(m_folder / "copie");
    ASSERT_TRUE(base::writeWholeFile(m_folder / "copie" / "un.txt", "mien"));

    const std::string kept = base::utf8ToWindows1252("Théâtre Été.txt");
    const std::string report = run("COMPRESSER(B,grand.z," + kept + ",b1)\nCOMPRESSER(B,petit.z,petit.txt,b2)\n"
                                   "COMPRESSER(D,arbre.zim,copie,d1)\nCOMPRESSER(J,arbre.zim,seul.txt,un.txt,j1)\n"
                                   "COMPRESSER(J,arbre.zim," + kept + ",absent.txt,j2)\n");
    for (const char* line : { "b1=0", "b2=1", "d1=0", "j1=1", "j2=0" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_EQ(fileBytes(m_folder / "Théâtre Été.txt"), "à garder");
    EXPECT_EQ(fileBytes(m_folder / "petit.txt"), small);
    EXPECT_EQ(fileBytes(m_folder / "copie" / "un.txt"), "mien");
    EXPECT_FALSE(fs::exists(m_folder / "copie" / "sous"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder / "copie"), fs::directory_iterator()), 1) << "no partial file";
    EXPECT_EQ(fileBytes(m_folder / "seul.txt"), small);
}

// A window that keeps the placement the bar was given.
class PlacementWindow : public kiv::ScriptWindow {
public:
    std::optional<std::string> controlText(std::string_view, int, std::string_view) override { return std::nullopt; }
    bool setControlText(std::string_view, int, std::string_view, std::string_view) override { return false; }
    void showMessagePanel(std::string_view) override {}
    void showArchiveProgress(const ArchiveProgressPlacement& shown) override { placements.push_back(shown); }
    std::vector<ArchiveProgressPlacement> placements;
};

// The nine numbers of E are held to their ranges: places and codes to the int range, colours to
// 32-bit values, whatever the program gives (huge, negative, not a number).
TEST_F(Compresser, TheBarsPlacementIsHeldToItsRanges)
{
    PlacementWindow bar;
    window = &bar;
    // g is 1e30, m is -1e30, n is not a number.
    const std::string report = run("g=1\nREPETE(I,30)\ng=g*10\nREPETE(B)\nm=0-g\nz=0\nn=z/z\n"
        "COMPRESSER(E,10,20,300,25,1,1,0,255,-1)\nCOMPRESSER(E,g,m,g,m,n,g,m,g,m)\nCOMPRESSER(E,n,n,n,n,n,n,n,n,n)\n");
    EXPECT_EQ(m_engine->ScriptError, 0) << report;
    ASSERT_EQ(bar.placements.size(), 3u);
    const auto& plain = bar.placements[0];
    EXPECT_EQ(plain.left, 10);
    EXPECT_EQ(plain.top, 20);
    EXPECT_EQ(plain.width, 300);
    EXPECT_EQ(plain.height, 25);
    EXPECT_EQ(plain.backColour, 255u);
    EXPECT_EQ(plain.barColour, 0xFFFFFFFFu);
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const auto& huge = bar.placements[1];
    EXPECT_EQ(huge.left, most);
    EXPECT_EQ(huge.top, least);
    EXPECT_EQ(huge.width, most);
    EXPECT_EQ(huge.height, least);
    EXPECT_EQ(huge.borderStyle, most);
    EXPECT_EQ(huge.orientation, least);
    EXPECT_EQ(huge.backColour, 0xFFFFFFFFu);
    EXPECT_EQ(huge.barColour, 0x80000000u);
    for (const auto& placement : { huge, bar.placements[2] })
        EXPECT_EQ(placement.appearance, bar.placements[2].left) << "not a number counts as the lowest value";
}

}
