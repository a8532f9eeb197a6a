/*
 * Drives a complete DesktopWindow through its start bar, panels, side bar and desktop icons, and
 * checks what each action leaves on the screen, in the install folder and in the engine.
 * DesktopFixture builds and loads the window in a scratch folder; Dialogs and Runner take the
 * place of the user's answers and of the run window, and record what they were asked. Viewers and
 * tools that open modally block the test, so a timer that closes them is started before the click
 * that opens them. Interface texts, the web server and the image editor's picture are shared by
 * the whole process, and tests that change them put them back or reset them.
 */
#include "kiv/engine/engine.h"

#include "desktop/add_on_banks.h"
#include "desktop/desktop_window.h"
#include "desktop/side_bar.h"
#include "desktop/start_bar_icons.h"

#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "base/server_port.h"
#include "base/trash.h"
#include "base/web_config.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "documents/panel/documents_panel.h"
#include "documents/panel/favourites_pane.h"
#include "editor/editor_dialogs.h"
#include "forms/control.h"
#include "forms/form.h"
#include "editor/program_editor_panel.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "help/help_viewer.h"
#include "richtext/rich_text_box.h"
#include "imageeditor/image_editor_window.h"
#include "imageeditor/opener.h"
#include "media/media_panel.h"
#include "organiser/organiser_panel.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "support/test_output.h"
#include "web/local_web_server.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTcpServer>
#include <QTextEdit>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

// Records messages and questions instead of showing them. A question is kept as "first / second",
// and answer gives the reply to each: true takes the first choice, false the second.
struct Dialogs : editor::EditorDialogs {
    std::vector<std::string> messages;
    bool answer = true;
    std::vector<std::string> questions;
    void showMessage(base::TextView text) override { messages.push_back(std::string(text.bytes())); }
    bool choose(base::TextView first, base::TextView second) override
    {
        questions.push_back((base::Text(first) + " / " + second).bytes());
        return answer;
    }
    std::optional<base::Text> askName(base::TextView, base::TextView) override { return std::nullopt; }
};

// Records each run and returns 0 at once. The during hook is called inside runModal, while the
// launch that led to it is still under way, so a test can look at the state in the middle of a run
// or try a second launch from there.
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

// A program of one block in source form, with keywords as names. storeBankProgram turns the names
// into numbers and adds the last line end before writing it; the editor test hands it over as it
// is and compiles it.
const std::string Program = "!\t---\r\n!\tBonjour\r\n!\t---\r\nBLOC(1)\r\n\tPAGE(A,400,300)\r\n\tx=42\r\nTERMINE(B)";

struct DesktopFixture {
    fs::path install;
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    // Keeps references to kivEngine and keywords, so both are declared before it. The window is
    // declared last and destroyed first, because it was given the engine, the dialogs, the runner
    // and a pointer to desktopFolder.
    editor::CompilerEngine engine { kivEngine, keywords };
    Dialogs dialogs;
    Runner runner;
    std::unique_ptr<desktop::DesktopWindow> window;

    explicit DesktopFixture(std::string_view name)
        : install(qaros::test::scratchFolder(name))
    {
        // The pictures and the desktop folder are put in place before the window is built, as in
        // an installed folder.
        const fs::path resources = fs::path(QAROS_SOURCE_DIR) / "resources" / "install";
        for (const char* file : { "fond.jpg", "ani1.gif" })
            fs::copy_file(resources / file, install / file);
        fs::create_directories(install / "projets");
        desktop::DesktopContext context { install, &desktopFolder, &keywords, {}, {} };
        // The window works on the engine's own variable, so a test that changes
        // kivEngine.RestrictedMode during a run sees how the launch treats that same value.
        context.restrictedMode = &kivEngine.RestrictedMode;
        window = std::make_unique<desktop::DesktopWindow>(context, engine, dialogs);
        // The runner is set before any test can start a program, so no real run window opens.
        window->setRunner(&runner);
        window->load();
        window->resize(1920, 1080);
        // Qt holds back the resize event of a window that isn't shown, so the layout for 1920 x
        // 1080 pixels, that is 28800 x 16200 twips, is asked for directly.
        window->layOut();
    }

    void storeBankProgram(const std::string& bank, const std::string& name, std::string text)
    {
        // The conversion changes the text in place, which is why the parameter is taken by value.
        kiv::keywordNamesToNumbers(text, keywords);
        fs::create_directories(install / "projets" / bank);
        // A failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_TRUE(kiv::writeProgramFile(install / "projets" / bank / name, { text + "\r\n" }));
    }

    // Writes a picture of the window to the output folder to be looked at; nothing is compared
    // with it.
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

TEST(DesktopWindow, StartBarIconsShowTheirOwnPictureAtTheirSize)
{
    // The pictures drawn ahead by the load stand only for the size the icons had then.
    struct Case {
        const char* name;
        QSize resized; // before the first paint; invalid for the size of the load
    };
    for (const Case& c : { Case { "start-bar-laid-out", {} }, Case { "start-bar-resized", { 40, 40 } } }) {
        // Rendering any child brings on that layout. Doing it before the loop matters, since it
        // would otherwise undo the sizes the loop gives the icons.
        DesktopFixture f(c.name);
        // The window takes its pending size, and lays its icons out again, at its first paint.
        QImage label(f.window->webServerLabel()->size(), QImage::Format_ARGB32_Premultiplied);
        f.window->webServerLabel()->render(&label);
        for (int i = 0; i < desktop::StartBarIconCount; ++i) {
            QWidget& icon = *f.window->startBarIcon(i);
            if (c.resized.isValid())
                icon.resize(c.resized);
            // The expected picture is built the way the icon should paint it: on a transparent
            // ground, square with the smaller side of the icon, and faded when the icon is
            // disabled. Icon 11 is such a case here, because the fixture has no web folder.
            QImage expected(icon.size(), QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            if (!icon.isEnabled())
                painter.setOpacity(0.45);
            painter.drawImage(0, 0, desktop::startBarIcon(i, std::min(icon.width(), icon.height())));
            painter.end();
            QImage shown(icon.size(), QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::transparent);
            // DrawChildren without the window background flag keeps the ground transparent, so the
            // two pictures can be compared pixel for pixel.
            icon.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            EXPECT_EQ(shown, expected) << c.name << ", icon " << i;
        }
    }
}

TEST(DesktopWindow, QuitAsksFirstAndWebServerIconNeedsTheWebFolder)
{
    DesktopFixture f("desktop-quit");
    // Whether the icon is enabled is decided by load(), so creating the folder shows no effect
    // until the second load.
    EXPECT_FALSE(f.window->startBarIcon(11)->isEnabled());
    fs::create_directories(f.install / "web");
    f.window->load();
    EXPECT_TRUE(f.window->startBarIcon(11)->isEnabled());

    int quits = 0;
    // Counts the signal rather than the questions: after a refusal and two confirmed clicks it has
    // been sent once, so a second confirmation doesn't quit twice.
    QObject::connect(f.window.get(), &desktop::DesktopWindow::quitConfirmed, [&] { ++quits; });
    f.dialogs.answer = false;
    f.window->clickStartBarIcon(0);
    EXPECT_EQ(quits, 0);
    f.dialogs.answer = true;
    f.window->clickStartBarIcon(0);
    f.window->clickStartBarIcon(0);
    EXPECT_EQ(quits, 1);
}

TEST(DesktopWindow, TheWindowManagersCloseAsksTheQuitQuestion)
{
    DesktopFixture f("desktop-close-key");
    f.window->show();
    int quits = 0;
    QObject::connect(f.window.get(), &desktop::DesktopWindow::quitConfirmed, [&] { ++quits; });
    f.dialogs.answer = false;
    // The answer takes effect through the event loop, so each close is followed by a short wait
    // that lets it run. After the refusal the window must still be visible; after the confirmation
    // the signal has come once and the window is gone.
    f.window->close();
    QTest::qWait(50);
    ASSERT_EQ(f.dialogs.questions, std::vector<std::string> { "Quitter Kiv / Annuler" });
    EXPECT_TRUE(f.window->isVisible()) << "Annuler keeps the desktop";
    EXPECT_EQ(quits, 0);
    f.dialogs.answer = true;
    f.window->close();
    QTest::qWait(50);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(f.window->isVisible());
}

TEST(DesktopWindow, PanelsSwitchTheStartBarIcons)
{
    DesktopFixture f("desktop-panels");
    // Icon 5 opens panel 1. While a panel is open, icons 0, 1 and 4 are disabled, and closing it
    // by its menu must enable them again. Opening also leaves the panel's program folder, Bank-F,
    // in the desktop folder.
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

// Closes the documentation viewer once it is up, counting it.
void closeViewerWhenShown(int& shown)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != "Frmdoc")
            return;
        ++shown;
        modal->close();
        poll->deleteLater();
    });
    poll->start(5);
}

TEST(DesktopWindow, TheDocumentsIconOpensTheDocumentsPanelAndTheDocumentationEntriesTheViewer)
{
    DesktopFixture f("desktop-documents");
    f.window->clickStartBarIcon(5);
    // The documents panel is the content of bank panel 1: it has the same size, and its entries
    // sit in that panel's menu.
    documents::DocumentsPanel& panel = f.window->documentsPanel();
    EXPECT_FALSE(panel.isHidden());
    EXPECT_FALSE(panel.favourites()->isHidden()) << "the panel opens on the favourites";
    EXPECT_EQ(panel.rootFolder(), f.install / "documentation");
    EXPECT_EQ(panel.size(), f.window->bankPanel(1).size());
    EXPECT_TRUE(fs::is_directory(f.install / "mes documents"));
    QMenu* menu = f.window->bankPanel(1).menu();
    ASSERT_TRUE(panel.menuEntry("stocker"));
    // Hidden while the favourites are shown; the end of the test checks that closing the panel
    // hides the favourites and brings the entry back.
    EXPECT_FALSE(panel.menuEntry("stocker")->isVisible());

    int viewers = 0;
    // Two viewers are opened, one from the start bar and one from the last entry of the menu, and
    // each needs its own closer.
    closeViewerWhenShown(viewers);
    f.window->clickStartBarIcon(12);
    closeViewerWhenShown(viewers);
    menu->actions().back()->trigger();
    EXPECT_EQ(viewers, 2);

    menu->findChild<QAction*>("fermer")->trigger();
    EXPECT_TRUE(f.window->bankPanel(1).isHidden());
    EXPECT_TRUE(panel.favourites()->isHidden());
    EXPECT_TRUE(panel.menuEntry("stocker")->isVisible());
}

TEST(DesktopWindow, TheDocumentsMenuStaysAboveTheDocumentsPanel)
{
    DesktopFixture f("desktop-documents-menu");
    f.window->clickStartBarIcon(5);
    desktop::BankPanel& bank = f.window->bankPanel(1);
    QToolButton* button = bank.menuButton();
    // What a click on the menu button reaches is the button, not the panel under it.
    EXPECT_EQ(bank.childAt(button->geometry().center()), button);
    for (const char* key : { "doc", "mesdoc", "titre", "image", "imprime", "fichier", "fermer" })
        EXPECT_TRUE(bank.menu()->findChild<QAction*>(key)) << key;
}

TEST(DesktopWindow, StoredProgramRunsFromAPanelMenu)
{
    DesktopFixture f("desktop-launch");
    f.storeBankProgram("Bank-F", "Mon Bonjour.BIN", Program);
    // A name ending in -rla.bin is not offered in the menu, which is why the second entry stays
    // hidden further down.
    f.storeBankProgram("Bank-F", "mon bonjour-rla.bin", Program);
    // Sets a desktop folder and a restricted mode other than those a stored program runs with, so
    // the checks after the run can tell that both were put back.
    f.desktopFolder = "projet3";
    f.window->editorPanel().razlpa1();
    f.kivEngine.RestrictedMode = 1;
    // A toolbar outside the window, there to show the colour given to the whole class.
    const QToolBar toolbar;
    bool heldDuringRun = false;
    // Collects the state in the middle of the run: the program is held by the engine with its
    // block under key 10, the desktop folder is switched to "projets", the request carries no
    // restriction and the busy animation shows. One flag keeps the result until the launch has
    // returned.
    f.runner.during = [&](const editor::RunRequest& request) {
        heldDuringRun = f.engine.holdsProgram() && f.engine.lastProcedureKey() == 10 && f.desktopFolder == "projets"
            && request.restrictedMode == 0 && !f.window->busyAnimation()->isHidden();
        // The run window clears RestrictedMode for a desktop program; the launch puts it back.
        f.kivEngine.RestrictedMode = 0;
        // The program recolours the toolbars; the launch gives them the desktop's white back.
        common::SetToolbarClassBackground(0x3020F0);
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
    // One run and not two: the click made from inside the hook was dropped.
    ASSERT_EQ(f.runner.runs.size(), 1u);
    EXPECT_EQ(f.runner.runs[0].programPath, f.install / "projets" / "Bank-F" / "Mon Bonjour.BIN");
    EXPECT_EQ(f.runner.runs[0].originCode, 114);
    EXPECT_TRUE(heldDuringRun);
    // Everything the launch borrowed is given back: the engine holds no program, the editor's
    // block list is empty, and the folder, the restricted mode, the toolbar colour and the busy
    // state are as they were.
    EXPECT_FALSE(f.engine.holdsProgram());
    EXPECT_EQ(f.window->editorPanel().combo1()->count(), 0);
    EXPECT_EQ(f.desktopFolder, "projet3");
    EXPECT_EQ(f.kivEngine.RestrictedMode, 1);
    EXPECT_EQ(toolbar.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(f.window->busyAnimation()->isHidden());
    EXPECT_FALSE(f.window->bankLaunchBusy());
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(DesktopWindow, BrokenOrMissingBankProgramsDoNotRun)
{
    DesktopFixture f("desktop-broken");
    f.storeBankProgram("Bank-G", "faux.bin", "BLOC(1)\r\n\tPAGE(A,,\r\nTERMINE(B)");
    ASSERT_TRUE(base::writeWholeFile(f.install / "projets" / "Bank-G" / "texte.bin", "pas un programme"));
    // Each says why it did not run; a name that leaves the bank is not looked for.
    const std::pair<const char*, std::string> cases[] = {
        { "faux.bin", "Erreur dans le programme : bloc 10, ligne 2, erreur " },
        { "texte.bin", "Impossible a charger" },
        { "Parti Été.bin", "Fichier introuvable" },
        { "../Bank-F/x.bin", "" },
    };
    for (const auto& [name, message] : cases) {
        f.window->editorPanel().razlpa1();
        std::string shown;
        // runBankProgram shows its message in a modal box and returns once it is closed, so the
        // timer reads the caption and presses Escape from within. It waits until the box is the
        // active window, and stops first so that one key is sent.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
                box && box->objectName() == "fmsgbox" && box->isActiveWindow()) {
                answer.stop();
                shown = static_cast<controls::FlatBtn*>(box->control("Command1"))->caption().bytes();
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        answer.start(5);
        f.window->runBankProgram(2, base::Text(name));
        // Compares the beginning alone, as the compile message goes on with the error itself. For
        // the path that leaves the bank the expected text is empty and this check would accept
        // anything; the next one makes sure that no box appeared.
        EXPECT_EQ(shown.substr(0, message.size()), message) << name;
        EXPECT_EQ(shown.empty(), message.empty()) << name;
        // A launch that fails must clean up like one that succeeds: no run, no program left in the
        // engine or in the editor's list, and the busy state cleared, or the next launch would be
        // ignored.
        EXPECT_TRUE(f.runner.runs.empty()) << name;
        EXPECT_FALSE(f.engine.holdsProgram()) << name;
        EXPECT_EQ(f.window->editorPanel().combo1()->count(), 0) << name;
        EXPECT_FALSE(f.window->bankLaunchBusy()) << name;
        EXPECT_TRUE(f.window->busyAnimation()->isHidden()) << name;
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
    // Compiling lists the block BLOC(1) under its key, 10.
    EXPECT_EQ(editor.combo1()->currentText(), "10");
    EXPECT_TRUE(f.dialogs.messages.empty());
    f.save("editor.png");

    // The test run shows the busy animation until the run window has loaded.
    bool shownDuringRun = false;
    // The run window reports through windowLoaded that it is up. The hook calls it in place of the
    // window, and the animation must go at that moment, before the run ends.
    f.runner.during = [&](const editor::RunRequest& request) {
        shownDuringRun = !f.window->busyAnimation()->isHidden();
        ASSERT_TRUE(request.windowLoaded);
        request.windowLoaded();
        EXPECT_TRUE(f.window->busyAnimation()->isHidden());
    };
    editor.combo2()->setEditText("Bonjour");
    editor.testRunProgram();
    ASSERT_EQ(f.runner.runs.size(), 1u);
    EXPECT_TRUE(shownDuringRun);
    EXPECT_TRUE(f.window->busyAnimation()->isHidden());
}

TEST(DesktopWindow, DesktopIconsRunTheProgramsOfTheIconBank)
{
    DesktopFixture f("desktop-icons");
    EXPECT_TRUE(fs::is_directory(f.install / "projets" / "Bank-A"));
    EXPECT_TRUE(f.window->desktopIcon(0)->isHidden());
    // Replaces the folder by one in lower case, to check that the icon bank is found whatever the
    // case of its name, also where the file system tells the two apart.
    fs::create_directories(f.install / "projets" / "bank-a");
    fs::remove_all(f.install / "projets" / "Bank-A");
    f.storeBankProgram("bank-a", "Jeu.BIN", Program);
    f.storeBankProgram("bank-a", "jeu-rla.bin", Program);
    f.storeBankProgram("bank-a", "autre.bin", Program);
    // The icons are filled on request, so files stored after the load need this call. They come
    // sorted and capitalised, "Autre" before "Jeu" although it was stored last, and the -rla file
    // gets no icon.
    f.window->fillDesktopIcons();
    auto& first = *f.window->desktopIcon(0);
    auto& second = *f.window->desktopIcon(1);
    EXPECT_EQ(first.caption()->text(), "Autre");
    EXPECT_EQ(second.caption()->text(), "Jeu");
    EXPECT_EQ(second.fileName(), "Jeu.BIN");
    EXPECT_FALSE(second.isHidden());
    EXPECT_TRUE(f.window->desktopIcon(2)->isHidden());
    // Two icons fit in one column, so the second is 800 twips below the first: 2480 + 800 = 3280.
    EXPECT_EQ(first.placed(), (desktop::DesktopIconPlace { 1440, 2480, 5000 }));
    EXPECT_EQ(second.placed(), (desktop::DesktopIconPlace { 1440, 3280, 5000 }));

    Qt::Alignment during {};
    f.runner.during = [&](const editor::RunRequest&) {
        // The caption moves to the right while its program runs and must be back on the left once
        // the launch has returned.
        during = second.caption()->alignment();
        EXPECT_TRUE(f.window->iconLaunchBusy());
        f.window->clickDesktopIcon(0); // ignored while the first runs
    };
    f.window->clickDesktopIcon(1);
    ASSERT_EQ(f.runner.runs.size(), 1u);
    EXPECT_EQ(f.runner.runs[0].programPath, f.install / "projets" / "bank-a" / "Jeu.BIN");
    EXPECT_TRUE(during & Qt::AlignRight);
    EXPECT_TRUE(second.caption()->alignment() & Qt::AlignLeft);
    EXPECT_FALSE(f.window->iconLaunchBusy());
    f.save("desktop-icons.png");

    // The icons lie under the panels.
    EXPECT_EQ(f.window->childAt(second.geometry().center()), &second);
    f.window->clickStartBarIcon(6);
    QWidget* over = f.window->childAt(second.geometry().center());
    EXPECT_TRUE(over != &second && over != second.caption());
}

TEST(DesktopWindow, TheWallpaperButtonCyclesThroughTheWallpapers)
{
    DesktopFixture f("desktop-wallpaper");
    fs::create_directories(f.install / "fond");
    // Each picture is plain red of strength 40 times its number, so one pixel tells which
    // wallpaper is shown: 80 is number 2 and 200 is number 5.
    for (int n : { 1, 2, 3, 5 }) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(n * 40, 0, 0));
        ASSERT_TRUE(picture.save(QString::fromStdString((f.install / "fond" / (std::to_string(n) + ".jpg")).string())));
    }
    auto shownRed = [&] { return f.window->wallpaper()->pixmap().toImage().pixelColor(5, 5).red(); };
    // Wallpaper 4 is missing: the fourth click changes nothing, the fifth shows 5.
    const int reds[] = { 40, 80, 120, 120, 200 };
    for (int click = 1; click <= 5; ++click) {
        f.window->sideBar().wallpaperButton()->raiseEvent("Click");
        // The number moves on even when the picture is missing, so the fourth click gives number 4
        // with picture 3 still showing. Otherwise the gap would stop the cycle there. JPEG loses
        // some precision, so the colour is compared within 6.
        EXPECT_EQ(f.window->wallpaperNumber(), click);
        EXPECT_NEAR(shownRed(), reds[click - 1], 6) << click;
    }
    EXPECT_TRUE(fs::exists(f.install / "fond.jpg"));
    // Twenty-six further clicks make 31 in all, and the numbering has wrapped round to 1.
    for (int click = 6; click <= 31; ++click)
        f.window->showNextWallpaper();
    EXPECT_EQ(f.window->wallpaperNumber(), 1);
    EXPECT_NEAR(shownRed(), 40, 6);
}

TEST(DesktopWindow, TheSideBarListsShowTheirPictures)
{
    DesktopFixture f("desktop-side-bar-pictures");
    fs::create_directories(f.install / "projets" / "Jeux");
    ASSERT_TRUE(kiv::writeProgramFile(f.install / "projets" / "Jeux" / "pong.bin", { "n=1\r\n" }));
    auto& bar = f.window->sideBar();
    // The theme folder was created after the load, so the themes are collected again. Entry 0
    // stands for the desktop itself and themes follow from 1.
    bar.collectThemes();
    auto picture = [](const QListWidgetItem* item) { return item->icon().pixmap(32, 32).toImage(); };
    auto large = [](int n) { return common::largeIcon(n).pixmap(32, 32).toImage(); };
    ASSERT_GE(bar.themeList()->count(), 2);
    // Guards the comparisons below, since two null pictures would be equal; the last line likewise
    // makes sure that the two program pictures differ.
    EXPECT_FALSE(large(4).isNull());
    EXPECT_EQ(picture(bar.themeList()->item(0)), large(4)) << "the desktop's own entry";
    EXPECT_EQ(picture(bar.themeList()->item(1)), large(1)) << "a theme";

    bar.chooseTheme(1);
    ASSERT_TRUE(bar.programList()->isVisibleTo(&bar));
    // The first entry leads back to the themes, so programs are counted from 1.
    ASSERT_GE(bar.programList()->count(), 2);
    EXPECT_EQ(picture(bar.programList()->item(0)), large(2)) << "the way back";
    EXPECT_EQ(picture(bar.programList()->item(1)), large(62)) << "a program";
    EXPECT_NE(large(2), large(62));
}

TEST(DesktopWindow, StartBarIconsOfTheSideBarTrashAndWebServer)
{
    DesktopFixture f("desktop-start-bar");
    auto& bar = f.window->sideBar();
    EXPECT_TRUE(bar.isHidden());
    f.window->clickStartBarIcon(3);
    EXPECT_FALSE(bar.isHidden());
    // 99 is no icon of the bar; it stands for a click on the desktop itself, which hides the side
    // bar.
    f.window->clickStartBarIcon(99);
    EXPECT_TRUE(bar.isHidden());

    const auto trash = qaros::test::scratchFolder("desktop-trash");
    // Points the trash at a scratch folder before anything is moved there, because icon 2 empties
    // it for good; the user's own trash must not be the one in use. The variable is removed once
    // the check is done.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(trash.string()));
    ASSERT_TRUE(base::writeWholeFile(trash / "jete.txt", "x"));
    ASSERT_TRUE(base::moveToTrash(trash / "jete.txt"));
    ASSERT_FALSE(fs::is_empty(trash / "Trash" / "files"));
    f.window->clickStartBarIcon(2);
    EXPECT_TRUE(fs::is_empty(trash / "Trash" / "files"));
    qunsetenv("XDG_DATA_HOME");

    // The side bar and trash checks above have run by now; what is skipped is the part that starts
    // a real server.
    if (!fs::exists("/usr/sbin/apache2"))
        GTEST_SKIP() << "apache2 is not installed";
    // The install folder's web server as start-up configures it, on a free loopback port.
    std::string conf;
    base::readWholeFile(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "conf" / "httpd.dat", conf);
    fs::create_directories(f.install / "web" / "conf");
    fs::create_directories(f.install / "web" / "htdocs");
    base::writeWholeFile(f.install / "web" / "conf" / "httpd.conf", base::replaceInstallMarker(conf, f.install.string()));
    auto& server = web::TheLocalWebServer();
    QTcpServer probe;
    // Listening without naming a port lets the system pick a free one. The probe is closed again
    // before the server starts, as both can't listen on the same port.
    probe.listen(QHostAddress::LocalHost);
    ASSERT_TRUE(base::setConfiguredPort(f.install / "web", probe.serverPort()));
    probe.close();
    // The server object is shared by the process, so the folder is set before the load and cleared
    // at the end of the test.
    server.setWebFolder(f.install / "web");
    f.window->load();
    f.window->clickStartBarIcon(11);
    EXPECT_TRUE(server.running());
    EXPECT_EQ(f.window->startBarIcon(11)->toolTip(), "Apache ON");
    EXPECT_EQ(f.window->webServerLabel()->text(), "Apache ON");
    f.window->clickStartBarIcon(11);
    EXPECT_FALSE(server.running());
    EXPECT_EQ(f.window->webServerLabel()->text(), "Apache OFF");
    server.setWebFolder({});
}

TEST(DesktopWindow, TheDocumentationOpensFromTheStartBarAndTheEditorMenu)
{
    DesktopFixture f("desktop-documentation");
    std::vector<std::string> shown;
    QTimer poll;
    poll.setInterval(5);
    // Runs all through the test and turns away each viewer as it appears; without it, the first
    // click would never return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* viewer = qobject_cast<help::HelpViewer*>(QApplication::activeModalWidget())) {
            shown.push_back(viewer->objectName().toStdString());
            viewer->reject();
        }
    });
    auto closeWhenShown = [&] { poll.start(); };
    closeWhenShown();
    f.window->clickStartBarIcon(12);
    closeWhenShown();
    f.window->editorPanel().menuEntry("doc")->trigger();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(fs::is_directory(f.install / "documentation"));

    // The media and documents menus stop the player first; the organiser's leaves it.
    QLabel* playing = f.window->mediaPanel().statusName();
    for (const int bank : { 0, 1, 2 }) {
        playing->setText("Chanson");
        closeWhenShown();
        f.window->bankPanel(bank).menu()->findChild<QAction*>("doc")->trigger();
        // Banks 0 and 1 stop the player; for bank 2 the text must still be there.
        EXPECT_EQ(playing->text().isEmpty(), bank != 2) << bank;
    }
    playing->setText("Chanson");
    closeWhenShown();
    f.window->documentsPanel().runCommand("docu");
    EXPECT_TRUE(playing->text().isEmpty());
    // Two viewers from the start, three from the panel menus and one from the documents command.
    EXPECT_EQ(shown.size(), 6u);

    // So do the start bar's help and hide icons, whether the media centre is open or not.
    playing->setText("Chanson");
    closeWhenShown();
    f.window->clickStartBarIcon(12);
    EXPECT_TRUE(playing->text().isEmpty());
    playing->setText("Chanson");
    f.window->clickStartBarIcon(1);
    EXPECT_TRUE(playing->text().isEmpty());
}

TEST(DesktopWindow, TheMediaAndDocumentsMenusOpenTheirToolsPage)
{
    DesktopFixture f("desktop-tool-pages");
    // Removes the folder the desktop made for itself, so that the copy starts from nothing.
    fs::remove_all(f.install / "documentation");
    fs::copy(fs::path(QAROS_SOURCE_DIR) / "resources/install/documentation", f.install / "documentation", fs::copy_options::recursive);
    std::vector<std::string> shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* viewer = qobject_cast<help::HelpViewer*>(QApplication::activeModalWidget())) {
            // The first line of the text tells which page was opened.
            shown.push_back(viewer->textBox()->editor()->toPlainText().section('\n', 0, 0).toStdString());
            viewer->reject();
        }
    });
    poll.start();
    f.window->bankPanel(0).menu()->findChild<QAction*>("doc")->trigger();
    f.window->bankPanel(1).menu()->findChild<QAction*>("doc")->trigger();
    f.window->documentsPanel().runCommand("docu");
    // The organiser has no page of its own: the viewer shows no document.
    f.window->bankPanel(2).menu()->findChild<QAction*>("doc")->trigger();
    // The literal is split after the accented letter because a hexadecimal escape takes every hex
    // digit that follows, and the "d" of "dia" would be read as part of it.
    EXPECT_EQ(shown, (std::vector<std::string> { "Le centre multim\xc3\xa9" "dia et ses images", "Mes Documents et la documentation",
                         "Mes Documents et la documentation", "" }));
}

TEST(DesktopWindow, ClosingTheEditorStoresItsProgramAndFollowsTheDesktopFolder)
{
    DesktopFixture f("desktop-close-editor");
    f.window->clickStartBarIcon(6);
    auto& editor = f.window->editorPanel();
    editor.setBlockText(Program);
    editor.pressCompileButton();
    editor.combo2()->setEditText("Bonjour");
    // The desktop folder changes while the editor still works in "projets". Closing must store the
    // program where it belongs, under its name in lower case, and only then move the side bar to
    // the new desktop, projet12, shown as 12.
    f.desktopFolder = "projet12";
    fs::create_directories(f.install / "projet12");
    editor.setProgramFolder(f.install / "projets");
    f.window->closePanelButton(2);
    EXPECT_TRUE(editor.isHidden());
    EXPECT_TRUE(fs::exists(f.install / "projets" / "bonjour.bin"));
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.window->sideBar().desktopBox()->text(), "12");
    EXPECT_EQ(f.window->sideBar().desktopNumber(), 12);
    for (int icon : { 0, 1, 4 })
        EXPECT_TRUE(f.window->startBarIcon(icon)->isEnabled()) << icon;
}

TEST(DesktopWindow, ClosingTheOrganiserDropsTheEditorProgram)
{
    DesktopFixture f("desktop-close-organiser");
    f.window->clickStartBarIcon(6);
    f.window->editorPanel().razlpa1();
    f.window->clickStartBarIcon(9);
    // Closes the organiser by its button, with the editor also opened before it. Both panels must
    // be hidden and the engine emptied. The bank folder has to exist as well as be empty, since
    // is_empty throws for a missing path.
    f.window->bankPanel(2).closeButton()->raiseEvent("Click");
    EXPECT_TRUE(f.window->bankPanel(2).isHidden());
    EXPECT_TRUE(f.window->editorPanel().isHidden());
    EXPECT_FALSE(f.engine.holdsProgram());
    EXPECT_TRUE(fs::is_empty(f.install / "projets" / "Bank-G"));
}

TEST(DesktopWindow, ALanguageChangeRetranslatesThePanelMenus)
{
    DesktopFixture f("desktop-language");
    // Close, Kiv editor, Text editor, Management, Media and the scan notice.
    const std::pair<int, const char*> changed[] = { { 2, "Close" }, { 12, "Kiv editor" }, { 321, "Text editor" },
        { 637, "Management" }, { 7, "Media" }, { 635, "Scanning folders" } };
    // Kept so that the end of the test can put them back; the table is shared, and later tests
    // expect the usual words.
    std::vector<std::string> before;
    for (const auto& [n, text] : changed)
        before.push_back(common::LanguageTexts().text(n));
    // The second tool is what icon 13 runs. It changes the texts as a language dialog would and
    // returns 1, after which the window must translate its menus and frames.
    f.window->setTools({ {}, [&changed] {
                            for (const auto& [n, text] : changed)
                                common::LanguageTexts().setText(n, text);
                            return 1;
                        } });
    auto* entry = f.window->editorPanel().menuEntry("fermer");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "Fermer");
    const auto desktopEntry = f.window->editorPanel().menuEntry("bur1")->text();
    f.window->clickStartBarIcon(13);
    EXPECT_EQ(entry->text(), "Close");
    EXPECT_EQ(f.window->bankPanel(1).menu()->findChild<QAction*>("fermer")->text(), "Close");
    // An entry whose text is not among those changed must come through the translation unaltered.
    EXPECT_EQ(f.window->editorPanel().menuEntry("bur1")->text(), desktopEntry);
    const std::pair<const char*, const char*> frames[] = { { "Cadres4", "KIV EDITOR" }, { "Cadres9", "TEXT EDITOR" },
        { "Cadres1", "TEXT EDITOR" }, { "Cadres22", "MANAGEMENT" }, { "Cadres17", "MANAGEMENT" }, { "Cadres35", "MEDIA" },
        { "Cadres38", "MEDIA" }, { "Cadres37", "MEDIA" } };
    for (const auto& [name, caption] : frames)
        EXPECT_EQ(f.window->findChild<controls::Cadres*>(name)->property("Caption").toText(), caption) << name;
    EXPECT_EQ(f.window->findChild<QLabel*>("Label28")->text(), "SCANNING FOLDERS");
    for (std::size_t i = 0; i < std::size(changed); ++i)
        common::LanguageTexts().setText(changed[i].first, before[i]);
}

TEST(DesktopWindow, TheMediaAndOrganiserMenusLieOverTheTopOfTheirFrames)
{
    DesktopFixture f("desktop-panel-menus");
    const std::string before = common::LanguageTexts().text(212);
    // Gives icon 13 a language change, used at the end of the test for the tool tip of the menu
    // buttons.
    f.window->setTools({ {}, [] {
                            common::LanguageTexts().setText(212, "Edit");
                            return 1;
                        } });
    struct PanelCase {
        int icon;
        int bank;
        QWidget* content;
        const char* frame;
        QPoint framePlace;
        QRect menu;
    };
    // Places are written as twips divided by 15 and cut to whole pixels, so 200 / 15 is 13 and
    // 1380 / 15 is 92.
    const PanelCase cases[] = {
        { 8, 0, &f.window->mediaPanel(), "Cadres35", QPoint(75 / 15, 60 / 15), QRect(200 / 15, 200 / 15, 1380 / 15, 330 / 15) },
        { 9, 2, &f.window->organiserPanel(), "Cadres17", QPoint(4390 / 15, 60 / 15), QRect(4520 / 15, 200 / 15, 1380 / 15, 330 / 15) },
    };
    for (const auto& c : cases) {
        f.window->clickStartBarIcon(c.icon);
        desktop::BankPanel& panel = f.window->bankPanel(c.bank);
        ASSERT_FALSE(panel.isHidden()) << c.frame;
        // The content fills the panel; its frame's title tab starts 60 twips from the panel's top.
        EXPECT_EQ(c.content->geometry(), panel.rect()) << c.frame;
        const auto* frame = panel.findChild<controls::Cadres*>(c.frame);
        ASSERT_NE(frame, nullptr) << c.frame;
        EXPECT_EQ(frame->mapTo(&panel, QPoint()), c.framePlace) << c.frame;
        // The menu and the close button stand in front of the content.
        EXPECT_EQ(panel.menuButton()->geometry(), c.menu) << c.frame;
        EXPECT_EQ(panel.childAt(c.menu.center()), panel.menuButton()) << c.frame;
        const QRect close = panel.closeButton()->geometry();
        EXPECT_EQ(close.left(), (28800 - 400) / 15) << c.frame;
        QWidget* atClose = panel.childAt(close.center());
        // The close button may have children of its own, in which case childAt returns one of
        // them; both count as the button being in front.
        EXPECT_TRUE(atClose == panel.closeButton() || panel.closeButton()->isAncestorOf(atClose)) << c.frame;
        // The panel has no title of its own besides its frames' captions.
        EXPECT_TRUE(panel.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).isEmpty()) << c.frame;
    }
    // The menus' tool tip follows a language change.
    f.window->clickStartBarIcon(13);
    for (const auto& c : cases)
        EXPECT_EQ(f.window->bankPanel(c.bank).menuButton()->toolTip(), "Edit") << c.frame;
    common::LanguageTexts().setText(212, before);
    f.save("desktop-organiser.png");
}


TEST(DesktopWindow, PanelsBuiltAfterTheLoadGetItsCaptionsAndPlaces)
{
    DesktopFixture f("desktop-late-panels");
    const std::string before = common::LanguageTexts().text(7);
    // The text is changed after the load and put back once the panels are built, so a caption of
    // "SONS" proves that the panel read its text when it was built.
    common::LanguageTexts().setText(7, "Sons");
    f.window->buildHiddenPanels();
    common::LanguageTexts().setText(7, before);
    desktop::BankPanel& panel = f.window->bankPanel(0);
    const auto* frame = panel.findChild<controls::Cadres*>("Cadres35");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(static_cast<const forms::Control*>(frame)->property("Caption").toText(), "SONS");
    // The content starts at the panel's corner and fills it, though the window was laid out before
    // the content existed.
    EXPECT_EQ(f.window->mediaPanel().geometry(), QRect(QPoint(), panel.size()));
    // The menu holds the media entries and stays in front of them.
    EXPECT_GT(panel.menu()->actions().size(), 2 + desktop::BankMenuProgramCount);
    EXPECT_EQ(panel.childAt(panel.menuButton()->geometry().center()), panel.menuButton());
}

TEST(DesktopWindow, TheEditorBuiltAfterTheLoadGetsWhatTheLoadAndTheStartGaveIt)
{
    DesktopFixture f("desktop-late-editor");
    int fileManagers = 0;
    int statementEditors = 0;
    // Set while the editor isn't built yet; its "fichier" and "langage" entries must still reach
    // these two functions when triggered at the end.
    f.window->setTools({ {}, {}, [&] { ++fileManagers; }, {}, {}, [&] {
                            ++statementEditors;
                            return 0;
                        } });
    const std::string before = common::LanguageTexts().text(12);
    common::LanguageTexts().setText(12, "Kiv");
    f.window->buildHiddenPanels();
    common::LanguageTexts().setText(12, before);
    auto& editor = f.window->editorPanel();
    const auto* frame = editor.findChild<controls::Cadres*>("Cadres4");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(static_cast<const forms::Control*>(frame)->property("Caption").toText(), "KIV");
    // The editor missed the load's pass over the controls, so it must get the same treatment on
    // being built: no Tab stop, its caption, its first theme and its place.
    EXPECT_FALSE(editor.text1()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(editor.combo4()->currentText(), "Divers");
    EXPECT_EQ(editor.bar1()->toolTip(), "0%");
    EXPECT_EQ(editor.geometry(), f.window->bankPanel(0).geometry());
    editor.menuEntry("fichier")->trigger();
    editor.menuEntry("langage")->trigger();
    EXPECT_EQ(fileManagers, 1);
    EXPECT_EQ(statementEditors, 1);
}

TEST(DesktopWindow, TheSideBarRunsItsProgramThroughTheEditorBeforeTheEditorWasShown)
{
    DesktopFixture f("desktop-side-bar-run");
    f.storeBankProgram("Jeux", "pong.bin", Program);
    auto& bar = f.window->sideBar();
    f.window->clickStartBarIcon(3);
    bar.collectThemes();
    bar.chooseTheme(1);
    ASSERT_GE(bar.programList()->count(), 2);
    // Runs the stored program by way of the editor, which this test has not opened. The side bar
    // hides, one run is made, and the editor's name box takes the file name without its ending.
    bar.chooseProgram(1);
    EXPECT_TRUE(bar.isHidden());
    ASSERT_EQ(f.runner.runs.size(), 1u);
    EXPECT_EQ(f.window->editorPanel().combo2()->currentText(), "pong");
}

TEST(DesktopWindow, ThePanelsShowTheLightGreyBackground)
{
    DesktopFixture f("desktop-panel-backgrounds");
    struct PanelCase {
        int icon;
        QWidget* panel;
    };
    const PanelCase cases[] = {
        { 5, &f.window->bankPanel(1) },
        { 6, &f.window->editorPanel() },
        { 8, &f.window->bankPanel(0) },
        { 9, &f.window->bankPanel(2) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        f.window->clickStartBarIcon(c.icon);
        ASSERT_FALSE(c.panel->isHidden());
        // The corners lie outside every frame of the panel.
        const QImage shown = c.panel->grab().toImage();
        for (const QPoint corner : { QPoint(1, 1), QPoint(1, shown.height() - 2) })
            EXPECT_EQ(shown.pixelColor(corner), QColor(0xED, 0xED, 0xED)) << corner.x() << "," << corner.y();
    }
}

TEST(DesktopWindow, ClosingTheOrganiserFollowsTheDesktopFolderAndRefreshesTheIcons)
{
    DesktopFixture f("desktop-close-organiser-desktop");
    // The desktop to change to has one theme folder, "cartes", so its themes can be told from
    // those of "projets".
    fs::create_directories(f.install / "projet12" / "cartes");
    fs::create_directories(f.install / "projets" / "Jeux");
    ASSERT_TRUE(kiv::writeProgramFile(f.install / "projets" / "Jeux" / "pong.bin", { "n=1\r\n" }));
    QAction* close = f.window->bankPanel(2).menu()->findChild<QAction*>("fermer");
    ASSERT_NE(close, nullptr);
    // The side bar was left on a theme's programs, then hidden by a click on the desktop.
    auto& bar = f.window->sideBar();
    f.window->clickStartBarIcon(3);
    bar.collectThemes();
    bar.chooseTheme(1);
    ASSERT_GE(bar.programList()->count(), 2);
    f.window->clickStartBarIcon(99);
    ASSERT_TRUE(bar.isHidden());

    f.window->clickStartBarIcon(9);
    // Stored while the organiser is open, so its icon can only come from the refresh made on
    // closing.
    f.storeBankProgram("Bank-A", "jeu.bin", Program);
    f.desktopFolder = "projet12";
    close->trigger();
    EXPECT_TRUE(f.window->bankPanel(2).isHidden());
    EXPECT_EQ(bar.desktopBox()->text(), "12");
    EXPECT_EQ(bar.desktopNumber(), 12);
    EXPECT_TRUE(bar.programList()->isHidden()) << "the programs of the desktop left behind";
    EXPECT_EQ(bar.programList()->count(), 0);
    EXPECT_EQ(bar.themes(), (std::vector<base::Text> { base::Text("Divers"), base::Text("Cartes") })) << "the themes of the new desktop";
    EXPECT_EQ(f.window->desktopIcon(0)->caption()->text(), "Jeu");
    for (int icon : { 0, 1, 4 })
        EXPECT_TRUE(f.window->startBarIcon(icon)->isEnabled()) << icon;

    // Goes back with the close button instead of the menu, as both ways must do the same. The
    // folder "projets" is shown as "S" and counts as number 0.
    f.window->clickStartBarIcon(9);
    f.desktopFolder = "projets";
    f.window->bankPanel(2).closeButton()->raiseEvent("Click");
    EXPECT_EQ(f.window->sideBar().desktopBox()->text(), "S");
    EXPECT_EQ(f.window->sideBar().desktopNumber(), 0);
}

TEST(DesktopWindow, ThePanelsOpenTheFileManagerAndThePictureBrowserTheImageEditor)
{
    DesktopFixture f("desktop-panel-tools");
    EXPECT_FALSE(f.window->openPanelTool("fichier", {})) << "a desktop without the file manager";
    int fileManagers = 0;
    f.window->setTools({ {}, {}, [&] { ++fileManagers; } });
    // Each of the three panels passes the request on by its own route, and all must end in the one
    // function given to the window.
    f.window->mediaPanel().chooseMenuKey("fichier");
    f.window->organiserPanel().chooseMenuKey("fichier");
    f.window->documentsPanel().runCommand("fichier");
    EXPECT_EQ(fileManagers, 3);
    // The libraries are not there: they cannot open. (The sound and CD tools
    // open modally; tests/app/panel_tools_test.cpp drives them.)
    for (const char* tool : { "videos", "images" })
        EXPECT_FALSE(f.window->openPanelTool(tool, "x")) << tool;
    // The sound tools open modally on what the music pane hands them; the importer tells whether it imported.
    for (const auto& [tool, windowName] : { std::pair { "wave", "FrmAudioManip" }, std::pair { "recorder", "FrmAudioenr" },
             std::pair { "importer", "Frmaudimport" } }) {
        QString opened;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* shown = QApplication::activeModalWidget()) {
                opened = shown->objectName();
                shown->close();
            }
        });
        closer.start(5);
        const bool done = f.window->openPanelTool(tool, base::fileNameText(f.install / "musique"));
        closer.stop();
        EXPECT_EQ(opened, windowName);
        EXPECT_EQ(done, std::string(tool) != "importer") << tool;
    }

    // The accented letters and the blank take the path through the conversions between file names
    // and texts.
    const fs::path folder = f.install / "image" / "Vacances \u00e9t\u00e9";
    fs::create_directories(folder);
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / "Plage.png").string())));
    const base::Text path = base::fileNameText(folder / "Plage.png");
    auto& media = f.window->mediaPanel();
    media.showPicture(path);
    QString width;
    QTimer editorCloser;
    QObject::connect(&editorCloser, &QTimer::timeout, [&] {
        if (auto* editor = qobject_cast<imageeditor::ImageEditorWindow*>(QApplication::activeModalWidget())) {
            width = editor->sizeBox(1)->text();
            editor->fileMenuClick("fermer");
        }
    });
    editorCloser.start(5);
    // Returns when the image editor has closed. The timer reads the width box, which must hold the
    // picture's 120 pixels, and then closes the editor by its own menu.
    media.clickCommand(25);
    editorCloser.stop();
    EXPECT_EQ(width, "120");
    const auto& opened = imageeditor::editorPicture();
    EXPECT_EQ(opened.EditorPicturePath, path);
    EXPECT_EQ(opened.EditorPictureFolder, base::fileNameText(folder) + "/");
    EXPECT_EQ(opened.EditorPictureName, "Plage.png");

    // A picture whose file went meanwhile sets only the path and opens nothing.
    fs::remove(folder / "Plage.png");
    // Emptied first, because the values of the first opening would otherwise still be there and
    // hide what the second click sets.
    imageeditor::editorPicture() = {};
    media.clickCommand(25);
    EXPECT_EQ(imageeditor::editorPicture().EditorPicturePath, path);
    EXPECT_EQ(imageeditor::editorPicture().EditorPictureName, "");
}

}
