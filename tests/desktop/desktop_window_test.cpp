#include "kiv/engine/engine.h"

#include "desktop/desktop_window.h"

#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "editor/editor_dialogs.h"
#include "editor/program_editor_panel.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

struct Dialogs : editor::EditorDialogs {
    std::vector<std::string> messages;
    bool answer = true;
    void showMessage(const std::string& text) override { messages.push_back(text); }
    bool choose(const std::string&, const std::string&) override { return answer; }
    std::optional<std::string> askName(const std::string&, const std::string&) override { return std::nullopt; }
};

struct Runner : editor::ProgramRunner {
    std::function<void(const editor::RunRequest&)> during;
    std::vector<editor::RunRequest> runs;
    int runModal(const editor::RunRequest& request) override
    {
        runs.push_back(request);
        if (during)
            during(request);
        return 0;
    }
};

const std::string Program = "!\t---\r\n!\tBonjour\r\n!\t---\r\nBLOC(1)\r\n\tPAGE(A,400,300)\r\n\tx=42\r\nTERMINE(B)";

struct DesktopFixture {
    fs::path install;
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    editor::CompilerEngine engine { kivEngine, keywords };
    Dialogs dialogs;
    Runner runner;
    std::unique_ptr<desktop::DesktopWindow> window;

    explicit DesktopFixture(std::string_view name)
        : install(qaros::test::scratchFolder(name))
    {
        const fs::path resources = fs::path(QAROS_SOURCE_DIR) / "resources" / "install";
        for (const char* file : { "fond.jpg", "ani1.gif" })
            fs::copy_file(resources / file, install / file);
        fs::create_directories(install / "projets");
        window = std::make_unique<desktop::DesktopWindow>(desktop::DesktopContext { install, &desktopFolder, &keywords, {}, {} }, engine, dialogs);
        window->setRunner(&runner);
        window->load();
        window->resize(1920, 1080);
        window->layOut();
    }

    void storeBankProgram(const std::string& bank, const std::string& name, std::string text)
    {
        kiv::keywordNamesToNumbers(text, keywords);
        fs::create_directories(install / "projets" / bank);
        ASSERT_TRUE(kiv::writeProgramFile(install / "projets" / bank / name, { text + "\r\n" }));
    }

    void save(const char* name)
    {
        window->grab().save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
    }
};

TEST(DesktopWindow, FillsTheScreenWithItsStartBar)
{
    DesktopFixture f("desktop-load");
    EXPECT_TRUE(fs::is_directory(f.install / "mes documents"));
    EXPECT_TRUE(fs::is_directory(f.install / "documentation"));
    // 28800 × 16200 twips: the bottom row starts at 11460 twips, 1460 above the bottom.
    EXPECT_EQ(f.window->startBarIcon(6)->geometry(), QRect(876, 982, 56, 56));
    EXPECT_EQ(f.window->startBarIcon(0)->geometry().left(), (28800 - 860) / 15);
    EXPECT_EQ(f.window->layout().panel, (desktop::TwipRect { 0, 0, 28800, 16200 }));
    EXPECT_EQ(f.window->editorPanel().combo4()->currentText(), "Divers");
    EXPECT_TRUE(f.window->editorPanel().isHidden());
    f.save("desktop.png");
}

TEST(DesktopWindow, QuitAsksFirstAndWebServerIconNeedsTheWebFolder)
{
    DesktopFixture f("desktop-quit");
    EXPECT_FALSE(f.window->startBarIcon(11)->isEnabled());
    fs::create_directories(f.install / "web");
    f.window->load();
    EXPECT_TRUE(f.window->startBarIcon(11)->isEnabled());

    int quits = 0;
    QObject::connect(f.window.get(), &desktop::DesktopWindow::quitConfirmed, [&] { ++quits; });
    f.dialogs.answer = false;
    f.window->clickStartBarIcon(0);
    EXPECT_EQ(quits, 0);
    f.dialogs.answer = true;
    f.window->clickStartBarIcon(0);
    f.window->clickStartBarIcon(0);
    EXPECT_EQ(quits, 1);
}

TEST(DesktopWindow, PanelsSwitchTheStartBarIcons)
{
    DesktopFixture f("desktop-panels");
    f.window->clickStartBarIcon(5);
    EXPECT_FALSE(f.window->bankPanel(1).isHidden());
    for (int icon : { 0, 1, 4 })
        EXPECT_FALSE(f.window->startBarIcon(icon)->isEnabled()) << icon;
    EXPECT_TRUE(fs::is_directory(f.install / "projets" / "Bank-F"));
    f.window->bankPanel(1).menu()->findChild<QAction*>("fermer")->trigger();
    EXPECT_TRUE(f.window->bankPanel(1).isHidden());
    for (int icon : { 0, 1, 4 })
        EXPECT_TRUE(f.window->startBarIcon(icon)->isEnabled()) << icon;
}

TEST(DesktopWindow, StoredProgramRunsFromAPanelMenu)
{
    DesktopFixture f("desktop-launch");
    f.storeBankProgram("Bank-F", "Mon Bonjour.BIN", Program);
    f.storeBankProgram("Bank-F", "mon bonjour-rla.bin", Program);
    f.desktopFolder = "projet3";
    f.window->editorPanel().razlpa1();
    bool heldDuringRun = false;
    f.runner.during = [&](const editor::RunRequest&) {
        heldDuringRun = f.engine.holdsProgram() && f.engine.lastProcedureKey() == 10 && f.desktopFolder == "projets";
        // A second click while the first launch runs is ignored.
        f.window->bankPanel(1).programEntry(1)->trigger();
    };
    f.window->clickStartBarIcon(5);
    auto& panel = f.window->bankPanel(1);
    EXPECT_TRUE(panel.programEntry(1)->isVisible());
    EXPECT_EQ(panel.programEntry(1)->text(), "Mon bonjour");
    EXPECT_FALSE(panel.programEntry(2)->isVisible());
    EXPECT_TRUE(panel.programSeparator()->isVisible());
    panel.programEntry(1)->trigger();
    ASSERT_EQ(f.runner.runs.size(), 1u);
    EXPECT_EQ(f.runner.runs[0].programPath, f.install / "projets" / "Bank-F" / "Mon Bonjour.BIN");
    EXPECT_EQ(f.runner.runs[0].originCode, 114);
    EXPECT_TRUE(heldDuringRun);
    EXPECT_FALSE(f.engine.holdsProgram());
    EXPECT_EQ(f.window->editorPanel().combo1()->count(), 0);
    EXPECT_EQ(f.desktopFolder, "projet3");
    EXPECT_FALSE(f.window->bankLaunchBusy());
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(DesktopWindow, BrokenOrMissingBankProgramsDoNotRun)
{
    DesktopFixture f("desktop-broken");
    f.storeBankProgram("Bank-G", "faux.bin", "BLOC(1)\r\n\tPAGE(A,,\r\nTERMINE(B)");
    ASSERT_TRUE(base::writeWholeFile(f.install / "projets" / "Bank-G" / "texte.bin", "pas un programme"));
    for (const char* name : { "faux.bin", "texte.bin", "parti.bin", "../Bank-F/x.bin" }) {
        f.window->editorPanel().razlpa1();
        f.window->runBankProgram(2, name);
        EXPECT_TRUE(f.runner.runs.empty()) << name;
        EXPECT_FALSE(f.engine.holdsProgram()) << name;
        EXPECT_EQ(f.window->editorPanel().combo1()->count(), 0) << name;
        EXPECT_FALSE(f.window->bankLaunchBusy()) << name;
    }
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(DesktopWindow, EditorWithAProgram)
{
    DesktopFixture f("desktop-editor");
    f.window->clickStartBarIcon(6);
    auto& editor = f.window->editorPanel();
    EXPECT_FALSE(editor.isHidden());
    editor.setBlockText(Program);
    editor.pressCompileButton();
    EXPECT_EQ(editor.combo1()->currentText(), "10");
    EXPECT_TRUE(f.dialogs.messages.empty());
    f.save("editor.png");
}

}
