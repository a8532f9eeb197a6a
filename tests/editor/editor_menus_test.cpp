/*
 * Drives the editor's menus, themes, split view, desktops and template library through the panel,
 * and checks both the widgets and the files left on disk. Each test has its own scratch install
 * folder and queues dialog answers before the action that asks for them. The template tests also
 * check the stored form of a program, where keywords are numbers: BLOC is #31# and TERMINE is
 * #34#.
 */
#include "editor_fixture.h"
#include "support/list_rows.h"

#include "base/replacing_file.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "kiv/compiler/program_file.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using editor::test::EditorFixture;

// A complete block with one bookmark, Retour, for the second pane to list and jump to.
const std::string Marked = "!\t---\r\n!\tFin\r\n!\t---\r\n! !? Retour\r\nBLOC(1)\r\nTERMINE(B)";

// Collects object names instead of captions, so the order is checked apart from the wording.
std::vector<std::string> keys(const QMenu* menu)
{
    std::vector<std::string> list;
    for (const auto* action : menu->actions())
        list.push_back(action->objectName().toStdString());
    return list;
}

TEST(EditorMenus, EntriesInTheirOrder)
{
    EditorFixture f("menus-entries");
    EXPECT_EQ(keys(f.panel->menu()), (std::vector<std::string> { "fermer", "lg1", "projet", "lg2", "groupe", "lg3", "creertheme",
                                         "supptheme", "lg4", "stockelog", "supplog", "lg5", "langage", "lu", "fichier", "lo", "doc" }));
    EXPECT_EQ(f.panel->menuEntry("creertheme")->text(), QString::fromUtf8("Créer theme"));
    EXPECT_EQ(f.panel->menuButton()->toolTip(), "Edition");
    const auto desktops = keys(f.panel->desktopMenu());
    ASSERT_EQ(desktops.size(), 19u);
    EXPECT_EQ(desktops[0], "intranet");
    EXPECT_EQ(desktops[2], "qaros");
    EXPECT_EQ(desktops[18], "bur15");
    EXPECT_EQ(f.panel->menuEntry("bur15")->text(), "Bureau 15");
    EXPECT_EQ(f.panel->menuEntry("qaros")->text(), "Qar os zeziv");
}

TEST(EditorMenus, ThemesAreCreatedAndDeletedByName)
{
    EditorFixture f("menus-themes");
    // The outer spaces are trimmed. The folder keeps its capitals, while the chooser lists the
    // name in lower case.
    f.dialogs.names = { std::string("  Mes Jeux ") };
    f.panel->createTheme();
    EXPECT_TRUE(fs::is_directory(f.programs() / "Mes Jeux"));
    EXPECT_EQ(f.dialogs.messages.back(), "Le groupe est cr\xE9" "e");
    EXPECT_EQ(comboItems(f.panel->combo4()), (std::vector<std::string> { "Divers", "mes jeux" }));

    ASSERT_TRUE(base::writeWholeFile(f.programs() / "fichier", "x"));
    // Each name must give one message other than the success text: the first is taken by a plain
    // file, the second differs from the existing theme only in case, the third is empty and the
    // last two contain a path separator.
    for (const char* name : { "fichier", "MES JEUX", "", "../dehors", "a/b" }) {
        f.dialogs.messages.clear();
        f.dialogs.names = { std::string(name) };
        f.panel->createTheme();
        EXPECT_EQ(f.dialogs.messages.size(), 1u) << name;
        EXPECT_NE(f.dialogs.messages.back(), "Le groupe est cr\xE9" "e") << name;
    }
    EXPECT_FALSE(fs::exists(f.install / "dehors"));

    ASSERT_TRUE(base::writeWholeFile(f.programs() / "Mes Jeux" / "jeu.bin", "x"));
    // Neither the parent folder nor Divers may be deleted, and both are turned down before a
    // question is asked.
    f.panel->combo4()->setEditText("..");
    f.panel->deleteTheme();
    f.panel->combo4()->setEditText("Divers");
    f.panel->deleteTheme();
    EXPECT_TRUE(f.dialogs.questions.empty());

    f.panel->combo4()->setEditText("mes jeux");
    // The first answer declines and must leave the file inside the theme; the second removes the
    // folder with its contents. Both attempts ask, hence two equal questions. The lower case entry
    // still finds the folder "Mes Jeux".
    f.dialogs.choices = { false };
    f.panel->deleteTheme();
    EXPECT_TRUE(fs::exists(f.programs() / "Mes Jeux" / "jeu.bin"));
    f.dialogs.choices = { true };
    f.panel->deleteTheme();
    EXPECT_EQ(f.dialogs.questions, (std::vector<std::string> { "Supprimer : Mes jeux", "Supprimer : Mes jeux" }));
    EXPECT_FALSE(fs::exists(f.programs() / "Mes Jeux"));
    EXPECT_TRUE(fs::exists(f.programs() / "fichier"));
    EXPECT_EQ(f.panel->combo4()->currentText(), "Divers");
}

TEST(EditorMenus, SplitViewShowsAnotherBlockReadOnly)
{
    EditorFixture f("menus-split");
    // The split is worked out from these places: 528 less a gap of 8 leaves two panes of 260, and
    // the second starts at 88 + 260 + 8 = 356.
    f.panel->text1()->setGeometry(10, 88, 600, 528);
    f.panel->combo4()->setGeometry(10, 624, 200, 24);
    f.panel->razlpa1();
    // newBlock asks for confirmation, and without this queued answer the fixture would decline.
    f.dialogs.choices = { true };
    f.panel->newBlock();
    f.panel->setBlockText(Marked);
    f.panel->pressCompileButton();
    ASSERT_EQ(comboItems(f.panel->combo1()), (std::vector<std::string> { "10", "20" }));

    f.panel->splitToggle()->raiseEvent("Click");
    EXPECT_EQ(f.panel->splitToggle()->caption(), "2");
    EXPECT_EQ(f.panel->text1()->height(), 260);
    EXPECT_EQ(f.panel->text5()->geometry(), QRect(10, 356, 600, 260));
    EXPECT_FALSE(f.panel->combo16()->isHidden());
    EXPECT_EQ(f.panel->combo17()->y(), f.panel->combo16()->y() + 27);

    // Kept to show that reading another block into the second pane leaves the first pane's text
    // alone.
    const auto onScreen = f.panel->blockText();
    f.panel->combo16()->setCurrentIndex(1);
    // Index 1 is the second entry, block 20, which the engine then reports as its last procedure
    // key.
    f.panel->showSecondPaneBlock(1);
    EXPECT_NE(f.panel->text5()->toPlainText().indexOf("Retour"), -1);
    EXPECT_EQ(comboItems(f.panel->combo17()), std::vector<std::string> { "Retour" });
    EXPECT_EQ(f.panel->blockText(), onScreen);
    EXPECT_EQ(f.engine.lastProcedureKey(), 20);
    f.panel->jumpToSecondPaneBookmark();
    // The selection starts at the "!?" mark, not at the "!" that opens the line.
    EXPECT_EQ(f.panel->text5()->textCursor().selectedText(), "!? Retour");

    f.panel->toggleSplitView();
    EXPECT_EQ(f.panel->splitToggle()->caption(), "1");
    EXPECT_TRUE(f.panel->text5()->isHidden());
    EXPECT_EQ(f.panel->text1()->height(), 528);
    f.panel->razlpa0();
    EXPECT_TRUE(f.panel->text5()->toPlainText().isEmpty());
}

TEST(EditorMenus, DesktopFoldersAndWebProjects)
{
    EditorFixture f("menus-desktops");
    f.panel->razlpa1();
    f.panel->chooseDesktopFolder("bur15");
    // The panel writes the choice through the pointer it was given, so the fixture's own string
    // changes. Switching desktop also drops the loaded program.
    EXPECT_EQ(f.desktopFolder, "projet15");
    EXPECT_TRUE(fs::is_directory(f.install / "projet15"));
    EXPECT_EQ(f.panel->desktopCaption()->text(), "BUREAU 15 :");
    EXPECT_FALSE(f.engine.holdsProgram());
    // 0x50000 is 327680, of which the 32768 shown elsewhere as 10% is a tenth.
    EXPECT_EQ(f.panel->bar1()->maximum(), 0x50000);
    EXPECT_EQ(f.panel->programFolder(), f.install / "projet15");
    EXPECT_EQ(f.panel->combo4()->currentText(), "Divers");
    f.panel->chooseDesktopFolder("qaros");
    EXPECT_EQ(f.desktopFolder, "projets");
    EXPECT_EQ(f.panel->desktopCaption()->text(), "QAR OS ZEZIV :");

    // On screen the -qar ending goes, underscores become spaces and only the first letter is a
    // capital: "Mes_Jeux-qar" is listed as "Mes jeux".
    const auto site = f.install / "web" / "htdocs" / "Mes_Jeux-qar" / "test_un-qar";
    fs::create_directories(site);
    ASSERT_TRUE(kiv::writeProgramFile(site / "Jeu.bin", { "!\t---\r\n!\tJeu\r\n#31#(1)\r\n#34#(B)" }));
    // The web choosers share the space from x 112 to combo1 at 752, which is 640 wide. With a
    // project chooser each gets 640 / 3 = 213, putting combo20 at 538; without one, two get 320
    // each.
    f.panel->combo18()->setGeometry(112, 600, 300, 24);
    f.panel->combo1()->setGeometry(752, 600, 100, 24);
    f.panel->chooseDesktopFolder("intranet");
    EXPECT_TRUE(f.panel->webProjectMode);
    EXPECT_FALSE(f.panel->menuEntry("creertheme")->isVisible());
    EXPECT_TRUE(f.panel->combo4()->isHidden());
    EXPECT_EQ(f.panel->desktopCaption()->text(), "RESEAU :");
    f.panel->listWebSites();
    // "Site accueil" has no folder of its own here: choosing it later leads to htdocs itself.
    EXPECT_EQ(comboItems(f.panel->combo18()), (std::vector<std::string> { "Site accueil", "Mes jeux" }));
    f.panel->combo18()->setEditText("Mes jeux");
    f.panel->onWebSiteChosen();
    EXPECT_EQ(f.panel->combo18()->width(), 640 / 3);
    EXPECT_EQ(f.panel->combo20()->x(), 112 + 2 * (640 / 3));
    EXPECT_FALSE(f.panel->combo19()->isHidden());
    EXPECT_EQ(comboItems(f.panel->combo19()), std::vector<std::string> { "Test un" });
    f.panel->combo19()->setEditText("Test un");
    f.panel->onWebProjectChosen();
    EXPECT_EQ(f.panel->programFolder(), site);
    EXPECT_EQ(comboItems(f.panel->combo20()), std::vector<std::string> { "Jeu" });
    f.panel->combo20()->setEditText("Jeu");
    f.panel->onWebProgramChosen();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
    EXPECT_TRUE(f.engine.holdsProgram());

    f.panel->combo18()->setEditText("Site accueil");
    f.panel->onWebSiteChosen();
    EXPECT_TRUE(f.panel->combo19()->isHidden());
    EXPECT_EQ(f.panel->combo18()->width(), 320);
    EXPECT_EQ(f.panel->programFolder(), f.install / "web" / "htdocs");

    // Going back to an ordinary desktop must undo the web mode, bring the theme entry back and
    // drop the program loaded from the site.
    f.panel->chooseDesktopFolder("bur2");
    EXPECT_FALSE(f.panel->webProjectMode);
    EXPECT_TRUE(f.panel->menuEntry("creertheme")->isVisible());
    EXPECT_FALSE(f.engine.holdsProgram());
}

TEST(EditorMenus, NewProgramFromATemplateGetsItsPackageFolder)
{
    EditorFixture f("menus-project");
    bool offered = false;
    // Stands in for the template window: it prepares a program in the panel and returns true, as
    // if a template had been taken.
    f.panel->setTools({ [&] {
        offered = true;
        f.panel->razlpa1();
        return true;
    } });
    // An entry without a value cancels the name prompt, and nothing may be written to the program
    // folder.
    f.dialogs.names = { std::optional<std::string>() };
    f.panel->menuEntry("projet")->trigger();
    EXPECT_TRUE(offered);
    EXPECT_TRUE(fs::is_empty(f.programs()));
    f.dialogs.names = { std::string("Mon jeu") };
    f.panel->menuEntry("projet")->trigger();
    // The typed name is put in lower case for both the program file and its -rla folder.
    EXPECT_TRUE(fs::exists(f.programs() / "mon jeu.bin"));
    EXPECT_TRUE(fs::is_directory(f.programs() / "mon jeu-rla"));
}

}

#include "editor/template_library.h"

#include <QListWidget>

namespace {

// The unnamed namespace reopened here is the same one as above, so fs and EditorFixture still
// apply.
TEST(TemplateLibrary, TemplateFilesCountTheirText)
{
    const auto folder = qaros::test::scratchFolder("template-files");
    ASSERT_TRUE(editor::writeTemplateFile(folder / "abc.dat", "abc"));
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(folder / "abc.dat", bytes));
    // The count includes the closing line break: 3 characters and CR LF make 5.
    EXPECT_EQ(bytes, " 5 \r\nabc\r\n");
    EXPECT_EQ(editor::readTemplateFile(folder / "abc.dat"), std::optional<std::string>("abc"));
    // In turn: no count, a count too small even for the line break, a count beyond the 5 bytes
    // present, an empty file, and a count with nothing after it.
    for (const char* damaged : { "x\r\nabc", " 1 \r\nabc", " 99 \r\nabc\r\n", "", " 4 " }) {
        ASSERT_TRUE(base::writeWholeFile(folder / "bad.dat", damaged));
        EXPECT_FALSE(editor::readTemplateFile(folder / "bad.dat")) << damaged;
    }
    // Nine bytes follow the header line. Reading drops the closing CR LF and the leading space but
    // keeps the tab and the inner line break, which leaves 6.
    ASSERT_TRUE(base::writeWholeFile(folder / "spaces.dat", " 9 \r\n \tab \r\n\r\n"));
    EXPECT_EQ(editor::readTemplateFile(folder / "spaces.dat"), std::optional<std::string>("\tab \r\n"));
}

TEST(TemplateLibrary, LoadsStoresAndManagesTemplates)
{
    EditorFixture f("template-library");
    {
        editor::FrmLpa3 library(f.install, f.keywords, *f.panel, f.dialogs);
        // Opening the library on a fresh install is enough to create this default file.
        const auto defaultFile = f.install / "ressources" / "visual" / "generique" / "defaut.dat";
        const auto stored = editor::readTemplateFile(defaultFile);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(stored->find("\r\n#31#(1)\r\n") != std::string::npos) << *stored;
        EXPECT_TRUE(stored->ends_with("#34#(B)"));
        ASSERT_EQ(library.groups()->count(), 1);
        EXPECT_EQ(library.groups()->item(0)->text(), "Generique");
        library.clickButton(0);
        EXPECT_EQ(library.Res, 1);
        EXPECT_EQ(f.panel->blockText(), editor::defaultTemplateText(f.keywords));
        EXPECT_TRUE(f.engine.holdsProgram());
        EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
    }
    // A second library on the same folder starts with Res at 0 again, whatever the first one ended
    // with.
    editor::FrmLpa3 library(f.install, f.keywords, *f.panel, f.dialogs);
    EXPECT_EQ(library.Res, 0);
    // The two names serve two clicks: button 2 takes "Jeux" for the group, and button 1 later
    // takes "Course" for the template.
    f.dialogs.names = { std::string("Jeux"), std::string("Course") };
    library.clickButton(2);
    ASSERT_EQ(library.groups()->count(), 2);
    library.groups()->setCurrentRow(1);
    library.listTemplates();
    // Storing trims the outer spaces and turns the keywords into their numbers.
    f.panel->setBlockText("  BLOC(1)\r\nTERMINE(B)  ");
    library.clickButton(1);
    ASSERT_EQ(library.templates()->count(), 1);
    EXPECT_EQ(editor::readTemplateFile(f.install / "ressources" / "visual" / "Jeux" / "Course.dat"),
        std::optional<std::string>("#31#(1)\r\n#34#(B)"));

    library.templates()->setCurrentRow(0);
    // "COURSE" differs from the present name only in case, and the file stays Course.dat. The
    // second click takes "Rallye"; a count of one then shows a rename and not a copy.
    f.dialogs.names = { std::string("COURSE"), std::string("Rallye") };
    library.clickButton(4);
    EXPECT_TRUE(fs::exists(f.install / "ressources" / "visual" / "Jeux" / "Course.dat"));
    library.templates()->setCurrentRow(0);
    library.clickButton(4);
    EXPECT_TRUE(fs::exists(f.install / "ressources" / "visual" / "Jeux" / "Rallye.dat"));
    ASSERT_EQ(library.templates()->count(), 1);
    EXPECT_EQ(library.templates()->item(0)->text(), "Rallye");

    library.templates()->setCurrentRow(0);
    f.dialogs.choices = { true };
    library.clickButton(5);
    EXPECT_EQ(f.dialogs.questions.back(), "Supprimer : Rallye");
    EXPECT_EQ(library.templates()->count(), 0);
    f.dialogs.choices = { true };
    // Deleting the group removes its folder and leaves only Generique in the list.
    library.clickButton(3);
    EXPECT_EQ(f.dialogs.questions.back(), "Supprimer : Jeux");
    EXPECT_FALSE(fs::exists(f.install / "ressources" / "visual" / "Jeux"));
    EXPECT_EQ(library.groups()->count(), 1);
}

}
