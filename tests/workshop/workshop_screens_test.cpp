/*
 * Opens the whole desktop on a copy of the install folder, shows the workshop's panels one after
 * another inside the editor and saves a picture of each for viewing. The checks cover visibility,
 * one panel's place and a few contents; the looks are left to the pictures. The second test
 * changes a text in the translation editor and opens the desktop again to see it in use.
 */
#include "desktop/desktop_window.h"

#include "base/file_operations.h"
#include "base/keyword_table.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "editor/editor_dialogs.h"
#include "editor/program_editor_panel.h"
#include "editor/program_engine.h"
#include "kiv/engine/engine.h"
#include "richtext/code_editor.h"
#include "richtext/rich_text_box.h"
#include "support/test_output.h"
#include "workshop/c_compiler_panel.h"
#include "workshop/calculator_panel.h"
#include "workshop/documentation_panel.h"
#include "workshop/icon_library_panel.h"
#include "workshop/resources_panel.h"
#include "workshop/source_models_panel.h"
#include "workshop/translation_editor.h"
#include "workshop/workshop.h"
#include "workshop_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using workshop::test::DialogAnswers;
using workshop::test::writeFile;

// Answers without a window, so no test waits for input: every question gets a yes and every
// request for a name is cancelled.
struct Dialogs : editor::EditorDialogs {
    void showMessage(base::TextView) override { }
    bool choose(base::TextView, base::TextView) override { return true; }
    std::optional<base::Text> askName(base::TextView, base::TextView) override { return std::nullopt; }
};

// The window is given the addresses of other members and the engine is built on two of them. It is
// therefore declared last, to be destroyed first, and the object has to stay where it was made.
struct Desktop {
    explicit Desktop(std::string_view name)
        : install(qaros::test::scratchFolder(name))
    {
        // Tests write into this copy, so the source tree stays as it is.
        fs::copy(fs::path(QAROS_SOURCE_DIR) / "resources" / "install", install, fs::copy_options::recursive);
        base::setDeletableRoots({ install });
        open();
    }
    void open()
    {
        // May be called again: the new window is built first, and the old one is destroyed when
        // the pointer is assigned.
        window = std::make_unique<desktop::DesktopWindow>(desktop::DesktopContext { install, &desktopFolder, &keywords, {},
            fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel" }, engine, dialogs);
        window->load();
        window->setGeometry(0, 0, 1920, 1080);
        window->show();
        window->layOut();
        // Delivers the events of showing and resizing before a test reads any geometry.
        QApplication::processEvents();
    }
    fs::path install;
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine { kivEngine, keywords };
    Dialogs dialogs;
    std::unique_ptr<desktop::DesktopWindow> window;
};

void saveScreen(QWidget& window, const std::string& name)
{
    QApplication::processEvents();
    QImage shot = window.grab().toImage();
    // Under X11 the whole screen is taken, so whatever else is on it appears too; on other
    // platforms the window draws itself into the picture.
    if (QGuiApplication::platformName() == "xcb")
        shot = window.screen()->grabWindow(0).toImage();
    shot.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
}

TEST(WorkshopScreens, EditorPanelWithEachWorkshopSubPanel)
{
    Desktop d("workshop-screens");
    const fs::path programs = d.install / "projets";
    writeFile(programs / "jeu.bin", "program");
    writeFile(programs / "jeu-rla" / "images" / "note.txt", "Une note\r\n");
    writeFile(d.install / "ressources" / "sources" / "boucles" / "pour.txt", "POUR(i,1,10)\r\nFIN\r\n");
    d.window->clickStartBarIcon(6);
    auto& editor = d.window->editorPanel();
    auto& workshop = editor.workshop();
    // The workshop serves the program named here, so jeu.bin and its jeu-rla package are written
    // beforehand.
    editor.combo2()->setEditText("Jeu");
    EXPECT_TRUE(workshop.menuButton()->isVisible());
    EXPECT_TRUE(workshop.calculator()->isVisible());
    EXPECT_GT(workshop.calculator()->x(), editor.text1()->geometry().right());
    // Enters 12 + 3 and leaves a result in the readout, which the end of the test needs in order
    // to see it cleared.
    for (const char* key : { "1", "2", "+", "3", "=" })
        workshop.calculator()->key(key)->raiseEvent("Click");
    saveScreen(*d.window, "workshop-editor.png");

    workshop.chooseEntry("aide");
    ASSERT_TRUE(workshop.documentation()->isVisible());
    workshop.documentation()->text()->setText("[DOC]Intro : la documentation du jeu.");
    // Layout is reckoned in twips, 15 to a pixel: 1920 pixels are 28800 and 1080 are 16200.
    const int w = d.window->width() * 15;
    const int h = d.window->height() * 15;
    // (28800 - 5990) / 15 gives 1520 after rounding down, and (16200 - 1440) / 15 gives 984. The
    // corner is 360 / 15 = 24 and 1280 / 15 = 85.
    EXPECT_EQ(workshop.documentation()->geometry(), QRect(24, 85, (w - 5990) / 15, (h - 1440) / 15));
    saveScreen(*d.window, "workshop-documentation.png");

    workshop.chooseEntry("ressources");
    ASSERT_TRUE(workshop.resources()->isVisible());
    workshop.resources()->openEntry(1, 1);
    saveScreen(*d.window, "workshop-resources.png");

    workshop.chooseEntry("codesource");
    ASSERT_TRUE(workshop.sourceModels()->isVisible());
    workshop.sourceModels()->openModel(1, 1);
    saveScreen(*d.window, "workshop-source-models.png");

    workshop.chooseEntry("tinyc");
    ASSERT_TRUE(workshop.compiler()->isVisible());
    workshop.compiler()->codeEditor()->setText("#include <stdio.h>\nint main(void)\n{\n    printf(\"bonjour\\n\");\n    return 0;\n}\n");
    saveScreen(*d.window, "workshop-c-compiler.png");

    workshop.chooseEntry("icones");
    ASSERT_TRUE(workshop.icons()->isVisible());
    workshop.icons()->showIconSet(1);
    EXPECT_GT(workshop.icons()->view()->count(), 0);
    saveScreen(*d.window, "workshop-icons.png");

    workshop.chooseEntry("kiv");
    // This entry has no panel inside the workshop, and choosing it also takes away the icon panel
    // shown before.
    EXPECT_EQ(workshop.shownPanel(), nullptr);
    editor.closePanel();
    d.window->clickStartBarIcon(6); // opening the panel clears the calculator
    EXPECT_EQ(workshop.calculator()->readout()->text(), "0,");
}

TEST(WorkshopScreens, ATranslatedTextAppearsOnTheDesktopAfterReload)
{
    // Taken before the desktop and the editor can touch the shared table, and put back at the end
    // for the tests that follow.
    const base::LanguageTable saved = common::LanguageTexts();
    Desktop d("workshop-translation");
    {
        workshop::Frmlocal editor(d.install, "French");
        DialogAnswers answers;
        answers.enter("Atelier").acknowledge();
        editor.editText(211); // text 212: the workshop menu's caption
        editor.storeTexts();
        // Changes the table only. Restoring from the file must bring back "Atelier", and the
        // editor still reports a change afterwards.
        common::LanguageTexts().setText(212, "pas encore");
        editor.restoreTexts();
        EXPECT_EQ(editor.resultat, 1);
    }
    // The first window was built before the edit, so the caption is looked for in a new one.
    d.open();
    EXPECT_EQ(d.window->editorPanel().workshop().menuButton()->text(), "Atelier");
    common::LanguageTexts() = saved;
}

}
