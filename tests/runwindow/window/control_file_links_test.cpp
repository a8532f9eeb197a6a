// The files that text boxes, rich-text boxes (their plain and rich texts), grids and point lists save and
// load stay inside the install folder: a folder swapped again and again with a link to a folder outside is
// never followed.

#include "procedure_lines.h"
#include "window_run.h"

#include "base/grid_file.h"
#include "base/replacing_file.h"
#include "base/text_encoding.h"
#include "forms/grid.h"
#include "richtext/rich_text_box.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace {

using namespace runwindow;
using runwindow::test::procedureLines;

struct ControlFileLinks : ::testing::Test, test::WindowRun {
    ControlFileLinks()
        : WindowRun(qaros::test::installFolder("control_file_links"))
    {
    }

    const std::filesystem::path folder = run.engine.InstallFolder;
    std::filesystem::path outside = folder.string() + "-dehors";

    ~ControlFileLinks() override
    {
        window.reset();
        std::error_code ignored;
        std::filesystem::remove_all(outside, ignored);
    }
};

struct Case {
    const char* controls;
    const char* name; // the file's name, in both folders
    std::string outsideBytes;
    const char* save;
    const char* load;
    std::function<std::string()> shown;
    const char* expected = "Dedans"; // what shown() gives after loads from inside
    const char* after = ""; // a line run after them
};

std::string textOf(RunWindow& window)
{
    return window.element(kind::Text, 1)->property("Text").toText().bytes();
}

std::string richTextOf(RunWindow& window)
{
    return qobject_cast<richtext::RichTextBox*>(window.element(kind::TextBox, 1))->text().bytes();
}

std::string cellOf(RunWindow& window)
{
    return dynamic_cast<forms::Grid*>(window.element(kind::Grid, 1))->cellText(1, 1).bytes();
}

// Each control saves its text into the folder and loads it back again and again while the
// folder is swapped: the file outside is never written, nothing is made beside it, and the
// control never shows what it holds.
TEST_F(ControlFileLinks, SavesAndLoadsNeverGoThroughAFolderLinkSwappedIn)
{
    const Case cases[] = {
        { "TEXTE(A,1,10,10,200,60,Arial,9,Dedans,0,1,1,16777215,0,0,0)", "Note \xC9t\xE9.txt", "Dehors\r\n",
            "TEXTE(Z,1,0,bascule/note \xE9t\xE9.txt,e)", "TEXTE(Z,1,1,bascule/note \xE9t\xE9.txt,l)", [this] { return textOf(*window); } },
        { "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)\nEDITEUR(L,1,0,Dedans)", "Lettre \xC9t\xE9.txt", "Dehors\r\n",
            "EDITEUR(W,1,bascule/lettre \xE9t\xE9.txt)", "EDITEUR(V,1,0,bascule/lettre \xE9t\xE9.txt)", [this] { return richTextOf(*window); } },
        { "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)\nEDITEUR(L,1,0,Dedans)", "Lettre \xC9t\xE9.rtf", "{\\rtf1\\ansi Dehors}",
            "RTF(F,1,0,bascule/lettre \xE9t\xE9.rtf)", "RTF(E,1,0,bascule/lettre \xE9t\xE9.rtf)", [this] { return richTextOf(*window); } },
        { "GRILLE(A,1,10,300,300,120,Arial,9,1,1,20,8)\nGRILLE(O,1,1,4)\nGRILLE(O,1,0,3)\nGRILLE(R,1,1,1)\nGRILLE(S,1,Dedans)",
            "Tableau \xC9t\xE9.grd", base::encodeGridFile({ 4, 3, std::vector<std::string>(12, "Dehors") }),
            "GRILLE(W,1,1,bascule/tableau \xE9t\xE9.grd)", "GRILLE(W,1,0,bascule/tableau \xE9t\xE9.grd)", [this] { return cellOf(*window); } },
        { "GDICOORD(D,4,5)", "Points \xC9t\xE9.txt", "3\r\n1\r\n1\r\n2\r\n2\r\n3\r\n3\r\n", "GDICOORD(H,1,bascule/points \xe9t\xe9.txt,e)",
            "GDICOORD(H,0,bascule/points \xe9t\xe9.txt,l)", [this] { return run.global("n"); }, "1", "GDICOORD(E,n)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        window.reset();
        std::filesystem::remove_all(outside);
        std::filesystem::remove_all(folder / "bascule");
        std::filesystem::remove_all(folder / "bascule-lien");
        std::filesystem::create_directories(outside);
        std::filesystem::create_directories(folder / "bascule");
        const std::filesystem::path outsideFile = outside / base::fileNamePath(c.name);
        ASSERT_TRUE(base::writeWholeFile(outsideFile, c.outsideBytes));
        std::vector<std::string> procedure { "!\tKIV", "PAGE(A,640,480)" };
        for (std::string_view controls = c.controls; !controls.empty();) {
            const std::size_t end = std::min(controls.find('\n'), controls.size());
            procedure.emplace_back(controls.substr(0, end));
            controls.remove_prefix(std::min(end + 1, controls.size()));
        }
        procedure.insert(procedure.end(), { "REPETE(I,600)", std::string("\t") + c.save, std::string("\t") + c.load, "REPETE(B)", c.after });
        {
            const qaros::test::FolderSwapper swapper(folder / "bascule", outside);
            qaros::test::runRoundsUntilReached(1, [&] {
                ASSERT_TRUE(start({ procedureLines(procedure) }, workInInstallFolder()));
                EXPECT_EQ(c.shown(), c.expected) << "the file outside was loaded";
            }, [&] { return !std::filesystem::is_empty(swapper.folder()); });
        }
        std::string bytes;
        EXPECT_TRUE(base::readWholeFile(outsideFile, bytes));
        EXPECT_EQ(bytes, c.outsideBytes) << "the file outside was written";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), std::filesystem::directory_iterator()), 1)
            << "a file was made outside";
        // The swap leaves the folder under either name.
        const std::filesystem::path inside = folder / (std::filesystem::is_symlink(folder / "bascule") ? "bascule-lien" : "bascule");
        EXPECT_NE(std::filesystem::directory_iterator(inside), std::filesystem::directory_iterator()) << "never saved inside";
    }
}

}
