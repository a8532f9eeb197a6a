/*
 * Runs whole scripts that build combos, lists, grids, text boxes and views, then checks the
 * script's globals, the controls in the host and pixels of the shown form. The fixture owns the
 * program and shows the window once a script has run successfully. The capture tests create their
 * own program, show the form themselves, let Qt handle pending events and only then grab and save
 * an image. One view script serves both a value test and a capture test.
 */
#include "host_program.h"
#include "procedure_lines.h"

#include "runwindow/control_kind.h"

#include "base/text_encoding.h"
#include "forms/control.h"
#include "forms/grid.h"

#include "support/list_rows.h"
#include "support/test_output.h"

#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct ListPrograms : ::testing::Test {
    std::filesystem::path install = qaros::test::installFolder("list_programs");
    test::HostProgram program { install, { 660, 480 } };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    // Each string is one procedure. The window is shown only after a successful run, which the
    // visibility checks depend on, since a child widget is not visible while its window is hidden.
    bool start(const std::vector<std::string>& blocks)
    {
        const bool started = program.start(blocks);
        if (started)
            host.windowControl().show();
        return started;
    }
};

const std::string eventProcedure = procedureLines({ "!\tChoix", "n=V0", "c=c+1" });

// The screen fonts a combo lists, in a run whose install folder holds "listefonte.txt" as made
// by place (a file, or a link to a file outside).
struct FontList : ListPrograms {
    // A sibling of the install folder, so a path below install can reach it only through a link.
    std::filesystem::path outside = install.parent_path() / "Dehors";

    std::vector<std::string> listedFonts(const std::function<void(const std::filesystem::path&)>& place)
    {
        std::filesystem::create_directories(outside);
        // The font list must be in place before the program starts, because COMBO(X) fills the
        // combo while the script runs.
        place(install / "listefonte.txt");
        EXPECT_TRUE(start({ procedureLines({ "!\tKIV", "COMBO(A,1,10,10,150,Arial,9,16777215,0,20,1)", "COMBO(X,1)" }) }));
        const forms::Control* combo = host.element(kind::Combo, 1);
        const auto* box = combo ? combo->findChild<QComboBox*>() : nullptr;
        EXPECT_TRUE(box);
        // A missing combo has already failed the expectation above; the empty list lets the caller
        // carry on without touching a null pointer.
        return box ? comboItems(box) : std::vector<std::string> {};
    }
};

TEST_F(FontList, TheInstallFoldersFontListFillsTheCombo)
{
    const auto names = listedFonts([](const std::filesystem::path& list) {
        // Binary mode keeps the CRLF endings and single-byte accents exactly as written. The names
        // come back with a capital first letter, without their quotes and converted to UTF-8.
        std::ofstream(list, std::ios::binary) << "verdana\r\n\"Courier New\"\r\n\xc9t\xe9\r\n";
    });
    EXPECT_EQ(names, (std::vector<std::string> { "Verdana", "Courier New", "\u00c9t\u00e9" }));
}

TEST_F(FontList, AFontListLinkedOutsideTheInstallFolderIsNeverRead)
{
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "listefonte.txt", std::ios::binary) << "secret\r\n";
    const auto names = listedFonts([this](const std::filesystem::path& list) {
        std::filesystem::create_symlink(outside / "listefonte.txt", list);
    });
    // Names from a font list get a capital first letter, so "secret" would show up as "Secret" had
    // the linked file been read.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Secret"), 0) << "the file outside was read";
    EXPECT_FALSE(names.empty()) << "the system's fonts are listed instead";
}

TEST_F(ListPrograms, ListsAndGridsOnTheSheetAndTheWindow)
{
    // The order of statements matters: items are added before they are searched or selected, and
    // the grid is sized and its cell chosen before S writes to it. FGRILLE then loads the text
    // that GRILLE stored in grille$, so the second grid must end up as a copy of the first.
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "n=0", "c=0",
                            "COMBO(A,1,10,10,150,Arial,9,16777215,0,20,1)", "COMBO(B,1,Pomme)", "COMBO(B,1,Poire)",
                            "COMBO(D,1,POIRE,trouve)", "COMBO(H,1,2)", "COMBO(G,1,choisi$,rang)",
                            "FCOMBO(A,2,200,10,150,Arial,9,16777215,0,20,2)", "FCOMBO(B,2,Rouge)",
                            "LISTE(A,1,10,50,150,80,Arial,9,1,16777215,0,20,3)", "LISTE(B,1,Un)", "LISTE(B,1,Deux)",
                            "LISTE(X,1,compte)", "LISTE(F,1,2,second$)", "LISTE(G,1,aucun,vide$)",
                            "FLISTE(A,1,200,50,150,80,Arial,9,2,16777215,0,20,4)",
                            "LSTCASE(A,1,10,140,150,80,Arial,9,1,16777215,0)", "LSTCASE(B,1,Lait)",
                            "LSTCASE(B,1,Sucre)", "LSTCASE(U,1,1,1)", "LSTCASE(T,1,1,coche)", "LSTCASE(W,1,20,5)",
                            "FLSTCASE(A,3,200,140,150,80,Arial,9,0,16777215,0)",
                            "TEXTE(A,1,10,230,200,60,Arial,9,Bonjour,0,1,1,16777215,0,20,6)", "TEXTE(V,1,jour,soir)",
                            "TEXTE(K,1,texte$)", "FTEXTE(A,1,220,230,200,60,Arial,9,Fixe,0,1,1,16777215,0,20,7)",
                            "GRILLE(A,1,10,300,300,120,Arial,9,1,1,20,8)", "GRILLE(O,1,1,4)", "GRILLE(O,1,0,3)",
                            "GRILLE(R,1,1,2)", "GRILLE(S,1,Case)", "GRILLE(Y,1,0,grille$,fait)",
                            "FGRILLE(A,1,320,300,300,120,Arial,9,1,1,20,9)", "FGRILLE(Y,1,1,grille$,relu)",
                            "FGRILLE(Q,1,colonne,ligne)" }),
        eventProcedure }));
    // The combo search ignores case and counts from 1, so POIRE is found at 2. A list with nothing
    // selected gives -1 and an empty text. TEXTE(V) replaces jour with soir, turning Bonjour into
    // Bonsoir. In the grid text, 4 rows and 3 columns come first, then 12 cells row by row with _
    // for an empty one: Case follows seven empty cells, and 2 * 3 + 1 = 7 puts it at row 2, column
    // 1, counted from 0.
    for (const auto& [name, value] : { std::pair { "trouve", "2" }, { "choisi$", "Poire" }, { "rang", "2" },
             { "compte", "2" }, { "second$", "Deux" }, { "aucun", "-1" }, { "vide$", "" }, { "coche", "1" },
             { "texte$", "Bonsoir" }, { "grille$", "4|3|_|_|_|_|_|_|_|Case|_|_|_|_|" }, { "fait", "1" },
             { "relu", "1" }, { "colonne", "2" }, { "ligne", "3" } })
        EXPECT_EQ(run.global(name), value) << name;

    // Looks at the control itself, which shows that the text really arrived in the second grid and
    // not just that the load reported success.
    EXPECT_EQ(dynamic_cast<forms::Grid*>(host.element(kind::FGrid, 1))->cellText(2, 1), "Case");
    for (const auto& [k, n] : { std::pair { kind::Combo, 1 }, { kind::FComb, 2 }, { kind::List, 1 }, { kind::FList1, 1 },
             { kind::XList, 1 }, { kind::XFList1, 3 }, { kind::Text, 1 }, { kind::FText, 1 }, { kind::Grid, 1 },
             { kind::FGrid, 1 } }) {
        const forms::Control* c = host.element(k, n);
        // Stops the test here, because the next lines use the pointer.
        ASSERT_TRUE(c) << k;
        EXPECT_TRUE(c->isVisible()) << k;
        // The layer of a kind decides its parent: sheet controls sit on the sheet, the others
        // directly on the window's client area.
        EXPECT_EQ(c->parentWidget(), controlKindInfo(k)->layer == Layer::Sheet ? host.sheet() : host.clientArea()) << k;
    }
}

// The image combos, list and icon views, styled lists and toolbox bars, from a program.
const std::vector<std::string> viewProgram = { procedureLines({ "!\tKIV", "n=0",
                                                   "IMAGEL(A,1,10,10,150,Arial,9,16777215,0,0,20,1)", "IMAGEL(B,1,3,Paris,p)",
                                                   "IMAGEL(B,1,4,Lyon,l)", "IMAGEL(C,1,villes)", "IMAGEL(F,1,2,image,ville$,cle$)",
                                                   "CLASSEUR(A,1,10,40,300,120,1,0,Arial,9,20,2)", "CLASSEUR(P,1,0,100,0,Ville)",
                                                   "CLASSEUR(P,1,1,80,0,Pays)", "CLASSEUR(Q,1,1,Paris)", "CLASSEUR(Q,1,2,Berlin)",
                                                   "CLASSEUR(R,1,2,1,Allemagne)", "CLASSEUR(U,1,2,1,pays$)", "CLASSEUR(G,1,lignes)",
                                                   "BUREAU(A,1,320,40,300,120,1,1,1,Arial,9,20,3)", "BUREAU(P,1,1,Poste,p)",
                                                   "BUREAU(P,1,2,Dossier,d)", "BUREAU(S,1,2,nom$,clef$)",
                                                   "LISTE2(A,1,10,170,200,120,0,1,Arial,9,0,16777215,20,4)", "LISTE2(E,1,Un,1,2)",
                                                   "LISTE2(E,1,Deux,3,4)", "LISTE2(F,1,0,Zero,5,6,mis)", "LISTE2(G,1,styles)",
                                                   "FBARRE(A,1,420,170,200,200,16777215,0,1,0)", "FBARRE(J,1,0,b,Outils,20,5,barre)",
                                                   "FBARRE(K,1,1,3,o,Ouvrir,20,6,outil)" }),
    eventProcedure };

TEST_F(ListPrograms, ViewsStyledListsAndToolboxBars)
{
    ASSERT_TRUE(start(viewProgram));
    // IMAGEL(F) reads item 2 with its picture, text and key. CLASSEUR(U) reads back the cell that
    // R wrote in row 2, column 1. The styled list ends with 3 rows: two appended by E and one
    // inserted by F at position 0.
    for (const auto& [name, value] : { std::pair { "villes", "2" }, { "image", "4" }, { "ville$", "Lyon" }, { "cle$", "l" },
             { "pays$", "Allemagne" }, { "lignes", "2" }, { "nom$", "Dossier" }, { "clef$", "d" }, { "mis", "1" },
             { "styles", "3" }, { "barre", "1" }, { "outil", "1" } })
        EXPECT_EQ(run.global(name), value) << name;
    // The statements and the element kinds have different names, so this list ties each control
    // the script creates to the kind it is stored under.
    for (const auto& [k, n] : { std::pair { kind::ImageCombo2, 1 }, { kind::ListV, 1 }, { kind::BureauV, 1 }, { kind::Cool, 1 },
             { kind::FlistB, 1 } }) {
        const forms::Control* c = host.element(k, n);
        ASSERT_TRUE(c) << k;
        EXPECT_TRUE(c->isVisible()) << k;
    }
}

// Under a real X server: a shown form holding one of each list and grid, captured.
TEST(ListsCapture, EveryListAndGridOnAShownForm)
{
    const auto folder = qaros::test::installFolder("lists_capture");
    // Two subfolders and two files give the folder and file lists something known to show.
    for (const char* sub : { "Documents", "Images" })
        std::filesystem::create_directory(folder / sub);
    for (const char* file : { "lettre.txt", "notes.txt" })
        std::ofstream(folder / file) << "x";
    // The path is converted to the script's own text encoding before it is spliced into the
    // statement.
    const std::string where = "REPERTOIRE(O,1," + base::fileNameText(folder).bytes() + ")";
    const std::string files = "FICHIER(O,1," + base::fileNameText(folder).bytes() + ")";
    test::HostProgram program(folder, { 660, 480 });
    // The grid text loads 4 rows of 4 cells, row by row: the first four, _, Nom, Age and Ville,
    // form the header, and each later row starts with its number.
    ASSERT_TRUE(program.start({ procedureLines({ "!\tKIV", "COMBO(A,1,10,10,150,Arial,9,16777215,0,0,0)",
        "COMBO(B,1,Pomme)", "COMBO(W,1,Pomme)", "LISTE(A,1,10,40,150,90,Arial,9,1,16777215,0,0,0)", "LISTE(B,1,Un)",
        "LISTE(B,1,Deux)", "LISTE(B,1,Trois)", "LSTCASE(A,1,170,10,150,120,Arial,9,1,16777215,0)",
        "LSTCASE(B,1,Lait)", "LSTCASE(B,1,Sucre)", "LSTCASE(U,1,1,1)",
        "TEXTE(A,1,330,10,160,120,Arial,9,Un texte sur plusieurs lignes,0,1,1,16777215,0,0,0)",
        "LECTEUR(A,1,500,10,150,Arial,9,1,16777215,0,0,0)", "REPERTOIRE(A,1,500,40,150,90,Arial,9,1,16777215,0,0,0)",
        where, "FICHIER(A,1,500,140,150,90,Arial,9,1,16777215,0,0,0)", files,
        "GRILLE(A,1,10,240,480,150,Arial,9,1,1,0,0)", "GRILLE(O,1,1,4)", "GRILLE(O,1,0,4)",
        "GRILLE(Y,1,1,4|4|_|Nom|Age|Ville|1|Anne|31|Lyon|2|Marc|45|Brest|3|Lea|27|Nice|,lu)",
        "COLLECTION(A,1,500,240,150,100,0,Arial,9,0,0)", "COLLECTION(P,1,f,Fruits,1,0,0)",
        "COLLECTION(Q,1,f,p,Pomme,1,0,0)", "COLLECTION(Q,1,f,o,Poire,1,0,0)",
        "COLISTE(A,2,500,350,150,60,Arial,9,1,16777215,0,0,0,2)", "COLISTE(B,2,Rouge)", "COLISTE(B,2,Bleu)",
        "COLISTE(B,2,Vert)", "COLISTE(B,2,Jaune)" }) }));
    QWidget& form = program.host.windowControl();
    form.show();
    // Lets Qt deliver the events queued by showing the form before the image is taken.
    QApplication::processEvents();
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(program.run.global("lu"), "1");
    const auto capture = qaros::test::outputFolder() / "run_window_lists.png";
    // Saving does not create folders, so the output folder has to exist first.
    std::filesystem::create_directories(capture.parent_path());
    ASSERT_TRUE(shot.save(QString::fromStdString(capture.string())));
    // The grid's header row is drawn in the fixed colour, unlike the cells below it.
    const forms::Control* grid = program.host.element(kind::Grid, 1);
    // The image covers the whole form, so points inside the grid have to be shifted by the grid's
    // position on it. The two samples share a column, one 8 pixels down in the header and one 40
    // pixels down among the cells.
    const QPoint origin = grid->mapTo(&form, QPoint(0, 0));
    EXPECT_NE(shot.pixelColor(origin + QPoint(150, 8)), shot.pixelColor(origin + QPoint(150, 40)));
}

TEST(ListsCapture, ViewsStyledListsAndToolboxBarsOnAShownForm)
{
    test::HostProgram program(qaros::test::installFolder("views_capture"), { 660, 480 });
    // The values this script produces are checked in the fixture's test; here it has to run to the
    // end so that the image shows the same controls.
    ASSERT_TRUE(program.start(viewProgram));
    QWidget& form = program.host.windowControl();
    form.show();
    QApplication::processEvents();
    const QImage shot = form.grab().toImage();
    const auto capture = qaros::test::outputFolder() / "run_window_views.png";
    std::filesystem::create_directories(capture.parent_path());
    ASSERT_TRUE(shot.save(QString::fromStdString(capture.string())));
    // The styled list paints its rows on its own background, white here.
    const forms::Control* styled = program.host.element(kind::Cool, 1);
    const QPoint origin = styled->mapTo(&form, QPoint(0, 0));
    // The sample lies 100 across and 5 down, inside the 200 by 120 area the script gives the list,
    // again shifted to the form's coordinates.
    EXPECT_EQ(shot.pixelColor(origin + QPoint(100, 5)), QColor(Qt::white));
}

}
