/*
 * Checks the gadget window from a click on its first icon to the run of the program picked, along
 * with the naming and paging rules behind its lists. Each window test builds a Gadget, which
 * writes a small install folder and opens the window on it. The handler for the chooser is
 * registered before the click, because the chooser is modal and the click has to run through it.
 * What the handler picks reaches RecordingRunner, which notes the request and the state during the
 * run. The test then compares those notes with the state left afterwards.
 */
#include "gadget/gadget_window.h"

#include "base/keyword_table.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "gadget/program_choice.h"
#include "gadget/program_chooser.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/engine.h"
#include "support/test_output.h"

#include <fstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace gadget;

TEST(ProgramChoice, ThemesAndProgramsFollowTheNamingRules)
{
    // Only Jeux and outils count as themes: the two folders with a hyphen, the dot folder and the
    // plain file fichier are left out. Among the files, casse.BIN passes despite its capital
    // ending, while jeu-rla.bin and notes.txt do not. Names come back sorted, with a capital first
    // letter and without the ending.
    const auto desktop = qaros::test::scratchFolder("gadget_choice");
    for (const char* folder : { "Jeux", "outils", "Bank-A", "paquet-rla", ".cache" })
        fs::create_directories(desktop / folder);
    for (const char* file : { "Pong.bin", "casse.BIN", "jeu-rla.bin", "notes.txt" })
        std::ofstream(desktop / "Jeux" / file) << "x";
    std::ofstream(desktop / "fichier") << "x";
    EXPECT_EQ(listThemes(desktop), (std::vector<base::Text> { base::Text("Jeux"), base::Text("Outils") }));
    EXPECT_EQ(listPrograms(desktop / "Jeux"), (std::vector<base::Text> { base::Text("Casse"), base::Text("Pong") }));
    EXPECT_EQ(desktopFolderName(0), "projets");
    EXPECT_EQ(desktopFolderName(15), "projet15");
}

TEST(ProgramChoice, PagesOfTenEntries)
{
    // Divers and ten themes: page 2 holds one entry, with the way back and no way on.
    const Page second = listPage(10, 1, 10);
    // Pages count from 0: the eleven entries have indices 0 to 10, so page 0 takes 0 to 9 and page
    // 1 both starts and ends at 10.
    EXPECT_EQ(second.first, 10);
    EXPECT_EQ(second.last, 10);
    EXPECT_TRUE(second.toolbarShown);
    EXPECT_TRUE(second.backShown);
    EXPECT_FALSE(second.forwardShown);
    const Page first = listPage(10, 0, 10);
    EXPECT_TRUE(first.forwardShown);
    EXPECT_FALSE(first.backShown);
    const Page alone = listPage(0, 0, 10);
    EXPECT_EQ(alone.last, 0);
    EXPECT_FALSE(alone.toolbarShown);
}

// Runs no program and answers 0. desktopFolder must be set before the first run, since runModal
// reads through it; window may stay null, which leaves iconsHiddenBeforeLoad false.
struct RecordingRunner : editor::ProgramRunner {
    std::vector<editor::RunRequest> runs;
    std::string* desktopFolder = nullptr;
    std::string folderDuringRun;
    bool iconsHiddenBeforeLoad = false;
    GadgetWindow* window = nullptr;
    int runModal(const editor::RunRequest& request) override
    {
        runs.push_back(request);
        folderDuringRun = *desktopFolder;
        // Read before windowLoaded is called, so it shows that the icons were hidden ahead of the
        // load and not in answer to it.
        iconsHiddenBeforeLoad = window && !window->icon(0).isShownFlag();
        if (request.windowLoaded)
            request.windowLoaded();
        return 0;
    }
};

// Members are destroyed in reverse order, so window goes first, while the runner, the engine and
// the folder name its services point to still exist.
struct Gadget {
    fs::path install = qaros::test::scratchFolder("gadget_window");
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine { kivEngine, keywords };
    RecordingRunner runner;
    std::string desktopFolder = "projets";
    int resets = 0;
    std::unique_ptr<GadgetWindow> window;

    Gadget()
    {
        fs::create_directories(install / "projet2" / "Jeux");
        fs::create_directories(install / "projets");
        EXPECT_TRUE(kiv::writeProgramFile(install / "projet2" / "Jeux" / "pong.bin", { "n=1\r\n" }));
        EXPECT_TRUE(kiv::writeProgramFile(install / "projets" / "Bureau.bin", { "n=1\r\n" }));
        EXPECT_TRUE(kiv::writeProgramFile(install / "projets" / "horloge.bin", { "n=1\r\n" }));
        runner.desktopFolder = &desktopFolder;
        GadgetServices services;
        services.installFolder = install;
        // These are addresses of the fixture's own members, and the lambda captures this, so a
        // Gadget has to stay where it was built.
        services.launch = { &engine, &runner, &keywords, &desktopFolder, &kivEngine.RestrictedMode, [this] { ++resets; } };
        window = std::make_unique<GadgetWindow>(services);
        runner.window = window.get();
        window->loadWindow();
        window->show();
    }
};

int indexOf(const forms::ListBox& list, const std::string& item)
{
    for (int k = 0; k < list.count(); ++k)
        if (list.item(k) == base::TextView(item))
            return k;
    return -1;
}

TEST(GadgetWindow, ItsChooserRunsAStoredProgramOfAnotherDesktop)
{
    Gadget g;
    std::vector<std::string> seen;
    common::test::whenModal("Frmgadget1", [&](forms::Form& form) {
        auto& chooser = static_cast<ProgramChooserWindow&>(form);
        chooser.pressDesktopButton(1);
        EXPECT_EQ(chooser.desktopFolder(), "projets");
        chooser.pressDesktopButton(3);
        chooser.pressDesktopButton(3);
        EXPECT_EQ(chooser.desktopFolder(), "projet2");
        EXPECT_EQ(chooser.desktopButton(2).caption(), "2");
        for (int k = 0; k < chooser.themeList().count(); ++k)
            seen.push_back(chooser.themeList().item(k).bytes());
        chooser.themeList().setListIndex(indexOf(chooser.themeList(), "Jeux"));
        // The folder holds only pong.bin, so Bureau in row 0 is no file of it but the entry that
        // leads back to the themes.
        ASSERT_EQ(chooser.programList().item(0), "Bureau");
        chooser.programList().setListIndex(indexOf(chooser.programList(), "Pong"));
    });
    g.window->clickIcon(0);
    EXPECT_EQ(seen, (std::vector<std::string> { "Divers", "Jeux" }));
    // ASSERT stops the test here when nothing ran, before runs[0] is read from an empty vector.
    ASSERT_EQ(g.runner.runs.size(), 1u);
    EXPECT_EQ(g.runner.runs[0].originCode, 117);
    EXPECT_EQ(g.runner.runs[0].programPath, g.install / "projet2" / "Jeux" / "pong.bin");
    // The shared folder name is switched to the chosen desktop for the run, then put back to
    // projets.
    EXPECT_EQ(g.runner.folderDuringRun, "projet2");
    EXPECT_TRUE(g.runner.iconsHiddenBeforeLoad);
    EXPECT_EQ(g.desktopFolder, "projets");
    EXPECT_TRUE(g.window->icon(0).isShownFlag());
    EXPECT_FALSE(g.window->runBusy());
    EXPECT_EQ(Frmgadget1::instance().retour2, "jeux");
    EXPECT_EQ(Frmgadget1::instance().retour3, "Pong");
    // The fixture creates only projets and projet2, so projet1 was made on the way, when the
    // desktop button was pressed twice.
    EXPECT_TRUE(fs::is_directory(g.install / "projet1"));
}

TEST(GadgetWindow, TheWayBackIsNoProgramAndClosingTheChooserRunsNothing)
{
    Gadget g;
    common::test::whenModal("Frmgadget1", [&](forms::Form& form) {
        auto& chooser = static_cast<ProgramChooserWindow&>(form);
        chooser.themeList().setListIndex(indexOf(chooser.themeList(), "Divers"));
        // Row 0 is the way back, row 1 the program Bureau.bin and row 2 horloge.bin.
        EXPECT_EQ(indexOf(chooser.programList(), "Horloge"), 2);
        chooser.programList().setListIndex(0);
        EXPECT_FALSE(chooser.programList().isShownFlag());
        chooser.closeWithoutChoice();
    });
    g.window->clickIcon(0);
    EXPECT_TRUE(g.runner.runs.empty());
    EXPECT_EQ(Frmgadget1::instance().retour1, "");

    // Divers runs from the desktop folder itself.
    common::test::whenModal("Frmgadget1", [&](forms::Form& form) {
        auto& chooser = static_cast<ProgramChooserWindow&>(form);
        chooser.themeList().setListIndex(0);
        chooser.programList().setListIndex(indexOf(chooser.programList(), "Horloge"));
    });
    g.window->clickIcon(0);
    ASSERT_EQ(g.runner.runs.size(), 1u);
    EXPECT_EQ(g.runner.runs[0].programPath, g.install / "projets" / "horloge.bin");

    g.window->clickIcon(2);
    EXPECT_FALSE(g.window->isVisible());
}

}
