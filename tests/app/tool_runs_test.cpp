// A program started from a tool window (the browser's add-ons, the page
// editor's add-ons, the file manager's add-ons, the gadget window) opens its
// run window above the tool: the run window takes clicks and can be closed,
// and the tool takes input again once the run has ended. Clicks go through
// the window system's path, where a window blocked by a modal one gets none.

#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "base/server_port.h"
#include "desktop/desktop_window.h"
#include "web/local_web_server.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "desktop/run_window_runner.h"
#include "dialog_driver.h"
#include "editor/program_engine.h"
#include "filemanager/file_manager.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "gadget/gadget_window.h"
#include "gadget/program_chooser.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/statements/engine_statements.h"
#include "launcher/stored_program_launch.h"
#include "pageeditor/page_editor_dialogs.h"
#include "pageeditor/page_editor_window.h"
#include "runwindow/engine_link.h"
#include "runwindow/run_window.h"
#include "support/started_desktop.h"
#include "support/test_output.h"
#include "web/browser_window.h"
#include "web/web_view.h"
#include "desktop_user.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>
#include <QTcpServer>
#include <QToolButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

using qaros::test::shownRunWindow;

using common::test::answerPrompt;

namespace fs = std::filesystem;

struct Host : kiv::EngineHost {
    std::string languageText(int n) const override { return common::LanguageTexts().text(n); }
    std::string defaultCipherKey() const override { return "kiv"; }
};

// A window with a button "Clic" that calls procedure 20, which sets the caption.
const std::vector<std::string> ToolProgram = {
    "!\tOutil\r\nPAGE(A,320,120)\r\nPAGE(D,Outil)\r\n"
    "COMMANDE(A,1,20,20,120,28,0,12632256,16777215,Arial,0,255,10,Clic,20,1)\r\nTERMINE(B)\r\n",
    "!\tClic\r\nPAGE(D,Clic)\r\nTERMINE(B)\r\n",
};

// A left click at the middle of widget, given to its window as the window
// system gives it: a window that a modal window blocks drops it.
void windowClick(QWidget& widget)
{
    QWidget* top = widget.window();
    QWindow* handle = top->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPoint middle = widget.mapTo(top, widget.rect().center());
    QTest::mouseMove(handle, middle);
    QTest::mouseClick(handle, Qt::LeftButton, {}, middle);
}

template <class Window>
Window* shownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// The user at the screen: starts the run from the tool, clicks "Clic" in the
// run window, sees its caption change, closes the run window, then closes
// the tool with its own close button. What is not done within the time allowed is
// closed by the test itself, so that nothing waits for ever.
struct User {
    std::function<QWidget*()> tool;
    std::function<void()> startRun;
    std::function<void(QWidget&)> closeTool;
    bool runWindowShown = false;
    bool clickTaken = false;
    bool runEnded = false;
    bool toolClosed = false;
    bool closedByTest = false;
    int step = 0;
    int deadlineMs = 20000;
    QTimer timer;
    QPointer<runwindow::RunWindow> run;

    void play()
    {
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [this] { next(); });
        timer.start();
        QTimer::singleShot(deadlineMs, &timer, [this] {
            // Too late: what still shows is closed without the user.
            closedByTest = true;
            if (auto* shown = shownRunWindow())
                shown->close();
            if (QWidget* window = tool(); window && window->isVisible())
                window->close();
        });
    }

    void next()
    {
        QWidget* window = tool();
        switch (step) {
        case 0:
            if (!window || !window->isVisible())
                return;
            step = 1;
            // The run waits in its own loop: it starts outside this timer's call.
            QTimer::singleShot(0, &timer, [this] { startRun(); });
            return;
        case 1:
            run = shownRunWindow();
            if (!run)
                return;
            runWindowShown = true;
            step = 2;
            windowClick(*run->control("comm", 1));
            return;
        case 2:
            if (run && run->windowTitle().startsWith("Clic")) {
                clickTaken = true;
                step = 3;
                // The window system asks the run window to close.
                run->windowHandle()->close();
            }
            return;
        case 3:
            if (shownRunWindow())
                return;
            runEnded = true;
            step = 4;
            QTimer::singleShot(100, &timer, [this] {
                if (QWidget* window = tool()) {
                    toolClosed = true;
                    closeTool(*window);
                }
            });
            return;
        default:
            return;
        }
    }

    void expectAllDone(const char* toolName) const
    {
        EXPECT_TRUE(runWindowShown) << toolName;
        EXPECT_TRUE(clickTaken) << toolName << ": the run window takes clicks";
        EXPECT_TRUE(runEnded) << toolName << ": closing the run window ends the run";
        EXPECT_TRUE(toolClosed && !closedByTest) << toolName << ": the tool takes input again";
    }
};

void clickCloseButton(QWidget& window)
{
    QWidget* close = window.findChild<QWidget*>("TTCom2");
    if (auto* form = qobject_cast<forms::Form*>(&window); form && !close)
        close = form->control("TTCom2");
    ASSERT_NE(close, nullptr);
    windowClick(*close);
}

struct ToolRuns {
    fs::path install = qaros::test::scratchFolder("tool-runs");
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    Host host;
    kiv::Engine kivEngine { &host };
    editor::CompilerEngine engine { kivEngine, keywords };
    desktop::RunWindowRunner runner { kivEngine, { fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel", install } };

    ToolRuns()
    {
        kiv::registerEngineStatements(kivEngine);
        runwindow::registerRunWindowStatements(kivEngine);
        kivEngine.InitRuntime();
    }

    void writeProgram(const fs::path& file)
    {
        std::vector<std::string> blocks = ToolProgram;
        for (auto& block : blocks)
            kiv::keywordNamesToNumbers(block, keywords);
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(kiv::writeProgramFile(file, blocks));
    }

    launcher::LaunchContext launch()
    {
        return { &engine, &runner, &keywords, &desktopFolder, &kivEngine.RestrictedMode, [this] { engine.reset(); } };
    }
};

// A run that stops on an error in a procedure says so once its window has closed, with the
// block, the line as the editor numbers it and the reason, here for a program started as the
// desktop's icons and the tools start theirs.
TEST(ToolRuns, ARunThatEndsOnAnErrorShowsWhereAndWhy)
{
    ToolRuns t;
    std::vector<std::string> blocks = {
        ToolProgram[0],
        "!\tClic\r\nPAGE(D,Clic)\r\nGROUPE(A,70)\r\nTERMINE(B)\r\n",
    };
    for (auto& block : blocks)
        kiv::keywordNamesToNumbers(block, t.keywords);
    const fs::path file = t.install / "projets" / "Bank-C" /"erreur.bin";
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(kiv::writeProgramFile(file, blocks));

    std::string shown;
    QTimer clicker;
    clicker.setInterval(50);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (auto* run = shownRunWindow()) {
            clicker.stop();
            windowClick(*run->control("comm", 1));
        }
    });
    clicker.start();
    common::test::whenModal("fmsgbox", [&](forms::Form& box) {
        shown = static_cast<controls::FlatBtn*>(box.control("Command1"))->caption().bytes();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    // Closes what still shows too late; ends with this test.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] {
        if (auto* run = shownRunWindow())
            run->close();
    });
    deadline.start(20000);
    launcher::LaunchRequest request;
    request.programPath = file;
    request.desktopFolder = "projets";
    request.originCode = 114;
    EXPECT_EQ(launcher::launchStoredProgram(t.launch(), request), launcher::LaunchOutcome::Ran);
    EXPECT_EQ(shown.substr(0, 46), "Erreur dans le programme : bloc 20, ligne 3, e") << shown;
    EXPECT_NE(shown.find("erreur 5 ("), std::string::npos) << shown;
}

TEST(ToolRuns, FromTheBrowsersAddOns)
{
    ToolRuns t;
    t.writeProgram(t.install / "projets" / "Bank-C" / "outil.bin");
    web::BrowserContext context;
    context.installFolder = t.install;
    context.keywords = &t.keywords;
    context.engine = &t.engine;
    context.runner = &t.runner;
    context.currentDesktopFolder = &t.desktopFolder;
    web::BrowserWindow browser(std::move(context));
    browser.adresse = base::Text("about:blank");
    browser.load();

    User user;
    user.tool = [&] { return &browser; };
    user.startRun = [&] { browser.clickMenuKey("n1"); };
    user.closeTool = clickCloseButton;
    user.play();
    browser.exec();
    user.expectAllDone("browser");
}

TEST(ToolRuns, FromThePageEditorsAddOns)
{
    ToolRuns t;
    t.writeProgram(t.install / "projets" / "Bank-B" / "outil.bin");
    pageeditor::CommonPageEditorDialogs dialogs(t.install);
    pageeditor::PageEditorContext context { t.install, {}, &dialogs };
    context.launch = t.launch();
    pageeditor::PageEditorWindow editor(std::move(context));
    editor.tpediteur = 1;
    editor.load();

    User user;
    user.tool = [&] { return &editor; };
    user.startRun = [&] { editor.runPageEditorMenuAddOn(16); };
    user.closeTool = clickCloseButton;
    user.play();
    editor.exec();
    user.expectAllDone("page editor");
}

TEST(ToolRuns, FromTheFileManagersAddOns)
{
    ToolRuns t;
    t.writeProgram(t.install / "projets" / "Bank-D" / "outil.bin");
    filemanager::FileManagerServices services;
    services.installFolder = t.install;
    services.startFolder = base::fileNameText(t.install);
    services.workArea = QRect(0, 0, 1280, 760);
    services.launch = t.launch();

    User user;
    user.tool = [] { return shownWindow<filemanager::FileManagerWindow>(); };
    user.startRun = [&] { shownWindow<filemanager::FileManagerWindow>()->chooseMenuEntry("n1"); };
    user.closeTool = clickCloseButton;
    user.play();
    filemanager::showFileManager(std::move(services));
    user.expectAllDone("file manager");
}

TEST(ToolRuns, FromTheGadgetWindow)
{
    ToolRuns t;
    t.writeProgram(t.install / "projets" / "outil.bin");
    gadget::GadgetServices services;
    services.installFolder = t.install;
    services.launch = t.launch();

    User user;
    user.tool = [] { return shownWindow<gadget::GadgetWindow>(); };
    user.startRun = [] {
        common::test::whenModal("Frmgadget1", [](forms::Form& form) {
            auto& chooser = static_cast<gadget::ProgramChooserWindow&>(form);
            for (int k = 0; k < chooser.themeList().count(); ++k)
                if (chooser.themeList().item(k) == "Divers")
                    chooser.themeList().setListIndex(k);
            for (int k = 0; k < chooser.programList().count(); ++k)
                if (chooser.programList().item(k) == "Outil")
                    chooser.programList().setListIndex(k);
        });
        shownWindow<gadget::GadgetWindow>()->clickIcon(0);
    };
    // The middle icon closes the bar.
    user.closeTool = [](QWidget& window) { windowClick(static_cast<gadget::GadgetWindow&>(window).icon(2)); };
    user.play();
    gadget::showGadgetWindow(std::move(services));
    user.expectAllDone("gadget window");
}

int freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Answers the next modal form named name by clicking its shown button whose
// caption begins with caption (letter case aside).
void answerForm(const QString& name, const QString& caption)
{
    common::test::whenModal(name, [caption](forms::Form& form) {
        for (auto* button : form.findChildren<controls::FlatBtn*>())
            if (button->isVisible() && QString::fromStdString(button->caption().bytes()).startsWith(caption, Qt::CaseInsensitive)) {
                windowClick(*button);
                return;
            }
        form.close();
    });
}

// A confirmation of the choice dialog: its first button.
void answerConfirmation()
{
    common::test::whenModal("Frmopt1", [](forms::Form& form) { windowClick(*form.control("Command1")); });
}

QString text(int n)
{
    return QString::fromStdString(common::languageText(n).bytes());
}

void clickListItem(QListWidget& list, const QString& shown)
{
    const auto found = list.findItems(shown, Qt::MatchFixedString);
    ASSERT_FALSE(found.isEmpty()) << shown.toStdString();
    const QPoint at = list.viewport()->mapTo(list.window(), list.visualItemRect(found.front()).center());
    QTest::mouseClick(list.window()->windowHandle(), Qt::LeftButton, {}, at);
}

void clickButton(QWidget& window, const char* name)
{
    auto* button = window.findChild<QWidget*>(name);
    ASSERT_NE(button, nullptr) << name;
    windowClick(*button);
}

// The user in the page editor opened from the browser: a theme, a site and a
// page made through the management menu, text typed in the design view, the
// program of the desktop exported into the site and attached to the page,
// the page stored, and the editor closed with its close button.
void writePageInEditor(pageeditor::PageEditorWindow& editor, bool& written)
{
    auto manage = [&](const char* key, const QString& name) {
        answerConfirmation();
        answerPrompt(name);
        editor.managementMenu()->findChild<QAction*>(key)->trigger();
    };
    manage("crtheme", "jeux");
    QTreeWidget& sites = *editor.siteList();
    ASSERT_EQ(sites.topLevelItemCount(), 1);
    const QPoint themeAt = sites.viewport()->mapTo(&editor, sites.visualItemRect(sites.topLevelItem(0)).center());
    QTest::mouseClick(editor.windowHandle(), Qt::LeftButton, {}, themeAt);
    ASSERT_FALSE(editor.themeFolder().empty());
    answerForm("Frmopt1", text(624).left(6));
    answerPrompt("cartes");
    editor.managementMenu()->findChild<QAction*>("crsite")->trigger();
    ASSERT_EQ(sites.topLevelItem(0)->childCount(), 1);
    const QPoint siteAt = sites.viewport()->mapTo(&editor, sites.visualItemRect(sites.topLevelItem(0)->child(0)).center());
    QTest::mouseClick(editor.windowHandle(), Qt::LeftButton, {}, siteAt);
    ASSERT_FALSE(editor.siteFolder().empty());
    manage("crpage", "accueil");
    clickListItem(*editor.pageList(), "Accueil");
    ASSERT_EQ(editor.pageFileName(), "accueil.php");

    // Typed at the end of the page's body.
    web::WebView& design = *editor.designView();
    design.evaluate("(function(){var r=document.createRange();r.selectNodeContents(document.body);r.collapse(false);"
                    "getSelection().removeAllRanges();getSelection().addRange(r);})()");
    design.setFocus();
    QTest::keyClicks(design.focusProxy(), "Servi par la page");
    ASSERT_TRUE(QTest::qWaitFor([&] { return design.documentHtml().value_or("").contains("Servi par la page"); }, 5000));

    // The desktop's program goes into the site, then onto the page.
    editor.mainMenu()->findChild<QAction*>("xkiv")->trigger();
    ASSERT_TRUE(editor.programsPanel()->isVisible());
    clickListItem(*editor.themeProgramsList(), editor.themeProgramsList()->item(0)->text());
    clickListItem(*editor.programsOfThemeList(), "Outil");
    answerConfirmation();
    clickButton(editor, "Xcomm1_1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.siteProgramsList()->count() == 1; }, 5000));
    clickListItem(*editor.siteProgramsList(), "Outil");
    answerConfirmation();
    clickButton(editor, "Xcomm1_4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.pageProgramsList()->count() == 1; }, 5000));
    clickButton(editor, "Xcomm1_0");
    ASSERT_FALSE(editor.programsPanel()->isVisible());

    answerConfirmation();
    clickButton(editor, "Xcomm2_3");
    std::string stored;
    ASSERT_TRUE(base::readWholeFile(editor.pageFolder() / "accueil.php", stored));
    EXPECT_NE(stored.find("Servi par la page"), std::string::npos) << stored;
    EXPECT_NE(stored.find("kiv-outil-"), std::string::npos) << stored;
    written = true;
    clickCloseButton(editor);
}

// The whole way on a new install folder: the start bar starts the server, the
// browser opens from the start bar on its pages and opens the page editor,
// where a page of a new site is written and offers a program; the browser
// shows that page from the server, and the program runs above the browser
// and is closed.
TEST(ToolRuns, FromThePageEditorToTheLocalServersPageAndItsProgram)
{
    if (!fs::exists("/usr/sbin/apache2"))
        GTEST_SKIP() << "apache2 is not installed";
    const fs::path folder = qaros::test::scratchFolder("tool-runs-desktop") / "qaros";
    qaros::test::StartedDesktop started(folder, [](const std::string&) { });
    ASSERT_TRUE(started.start());

    // The server listens where its configuration says: a free port here.
    const int port = freeLoopbackPort();
    ASSERT_TRUE(base::setConfiguredPort(folder / "web", port));
    ToolRuns t;
    t.writeProgram(folder / "projets" / "outil.bin");

    auto& desk = started.showDesktop();
    common::test::click(*desk.startBarIcon(11));
    ASSERT_EQ(desk.webServerLabel()->text(), "Apache ON");

    User user;
    user.tool = [] { return shownWindow<web::BrowserWindow>(); };
    bool pageEditorOffered = false;
    bool pageWritten = false;
    bool pageServed = false;
    std::string startPage;
    user.startRun = [&] {
        auto* browser = shownWindow<web::BrowserWindow>();
        startPage = browser->addressBar()->text().toStdString();
        pageEditorOffered = browser->menuEntry(19)->isVisible();
        // The editor waits in its own loop: it is driven from there once it shows.
        auto* waiting = new QTimer(browser);
        QObject::connect(waiting, &QTimer::timeout, [&, waiting] {
            auto* editor = shownWindow<pageeditor::PageEditorWindow>();
            if (!editor || !editor->isActiveWindow())
                return;
            waiting->deleteLater();
            waiting->stop();
            writePageInEditor(*editor, pageWritten);
            if (editor->isVisible())
                editor->close();
        });
        waiting->start(20);
        browser->clickMenuKey("parc");
        if (!pageWritten)
            return;
        browser->openAddress(base::TextView("http://localhost:" + std::to_string(port) + "/jeux-qar/cartes-qar/accueil.php"));
        if (!QTest::qWaitFor([&] { return browser->programButton()->isVisible(); }, 20000))
            return;
        pageServed = browser->webView()->documentHtml().value_or("").contains("Servi par la page");
        windowClick(*browser->programButton());
        QListWidget& list = *browser->programList();
        if (list.count() != 1)
            return;
        const QPoint item = list.viewport()->mapTo(browser, list.visualItemRect(list.item(0)).center());
        QTest::mouseDClick(browser->windowHandle(), Qt::LeftButton, {}, item);
    };
    // The program panel closed with the run: the browser is back on the page.
    bool panelClosed = false;
    user.closeTool = [&](QWidget& window) {
        panelClosed = !window.findChild<QWidget*>("Picture3")->isVisible();
        clickCloseButton(window);
    };
    user.deadlineMs = 60000;
    user.play();
    common::test::click(*desk.startBarIcon(7));
    EXPECT_EQ(startPage, "http://localhost:" + std::to_string(port) + "/") << "the browser opens on the local start page";
    EXPECT_TRUE(pageEditorOffered) << "with the server running the browser offers the page editor";
    EXPECT_TRUE(pageWritten) << "the page is written in the page editor";
    EXPECT_TRUE(pageServed) << "the server serves the written page";
    EXPECT_TRUE(panelClosed) << "the program panel closes when its program's run ends";
    user.expectAllDone("browser of the desktop");
    web::TheLocalWebServer().stop();
}

}

int main(int argc, char** argv)
{
    qaros::test::useOwnRuntimeFolder();
    web::prepareWebEngine();
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
