// Escape, pressed through the X server on the real desktop, closes the topmost panel and each tool
// window as its close button does, and a run window as its close button does unless the program
// reads Escape itself.

#include "base/keyword_table.h"
#include "desktop/desktop_icons.h"
#include "desktop/desktop_window.h"
#include "dialog_driver.h"
#include "editor/program_editor_panel.h"
#include "media/media_panel.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "runwindow/run_window.h"
#include "support/started_desktop.h"
#include "support/test_output.h"
#include "desktop_user.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

using qaros::test::writeProgram;
using qaros::test::shownRunWindow;
using qaros::test::xdotool;
using qaros::test::clickOn;

namespace fs = std::filesystem;

// The real desktop, started on a scratch folder, shown and active, as the tests below need it
// before they press a key. The members are initialised in the order written, and started takes
// folder, so folder has to stay first.
struct Desktop {
    fs::path folder = qaros::test::scratchFolder("escape-closes") / "qaros";
    qaros::test::StartedDesktop started { folder };
    desktop::DesktopWindow* desk = nullptr;

    explicit Desktop(const std::vector<std::pair<std::string, std::vector<std::string>>>& programs = {})
    {
        // A constructor cannot use ASSERT, which returns from its function, so failures here are
        // recorded and the test goes on.
        EXPECT_TRUE(started.start());
        // The programs are written after the start has prepared the folder and before the desktop
        // is shown, so that it finds them when it sets out its icons.
        for (const auto& [name, blocks] : programs)
            writeProgram(folder / "projets" / "Bank-A" / name, blocks);
        desk = &started.showDesktop();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(desk, 10000));
        desk->activateWindow();
        // Keys sent through the X server go to the window that has the focus, so being exposed is
        // not enough.
        EXPECT_TRUE(QTest::qWaitForWindowActive(desk, 5000));
    }
};

// A start procedure opens the window, runs its own lines, then shows a caption of its own: the
// user presses Escape once the caption says this program waits.
const std::string Opens = "!\tDépart\r\nPAGE(A,320,200)\r\n";

// The last lines of a start procedure. waits("Attente 1") gives PAGE(D,Attente 1) and then
// TERMINE(B), each on its own line; the caption is what the test watches for.
std::string waits(const std::string& caption)
{
    return "PAGE(D," + caption + ")\r\nTERMINE(B)\r\n";
}

// Runs five programs one after another from their desktop icons. Escape closes the one that uses
// no keyboard statement and the one that waits for another key. It leaves open the one with a
// procedure for Escape, whose caption changes, and the two that read the keys in other ways, whose
// captions stay as they were.
TEST(EscapeCloses, ARunWindowUnlessTheProgramReadsEscape)
{
    // One program and what Escape should do to it. The icon's caption is the file name without its
    // extension and with later capitals made small: "Autre Touche.bin" shows as "Autre touche".
    // The title is left empty where the window closes, as it is not compared then.
    struct Case {
        const char* name;
        const char* caption;
        std::vector<std::string> blocks;
        bool stays;        // the window stays open after Escape
        const char* title; // what its caption reads then
        const char* ready; // its caption once it waits
    };
    const Case cases[] = {
        { "Fenêtre Été.bin", "Fenêtre été", { Opens + waits("Attente 1") }, false, "", "Attente 1" },
        { "Échap Lu.bin", "Échap lu",
            { Opens + "CLAVIER(O,2)\r\nCLAVIER(R,80,20,0)\r\n" + waits("Attente 2"), "!\tEchap\r\nPAGE(D,Echap lu)\r\nTERMINE(B)\r\n" }, true,
            "Echap lu", "Attente 2" },
        { "Autre Touche.bin", "Autre touche",
            { Opens + "CLAVIER(O,2)\r\nCLAVIER(R,38,20,0)\r\n" + waits("Attente 3"), "!\tA\r\nPAGE(D,A lu)\r\nTERMINE(B)\r\n" }, false, "", "Attente 3" },
        { "Touches Notées.bin", "Touches notées", { Opens + "CLAVIER(O,1)\r\n" + waits("Attente 4") }, true, "Attente 4", "Attente 4" },
        { "État Lu.bin", "État lu", { Opens + "CLAVIER(B,27,etat)\r\n" + waits("Attente 5") }, true, "Attente 5", "Attente 5" },
    };
    // One desktop serves the five cases, so their programs are gathered first and written together
    // before it is shown.
    std::vector<std::pair<std::string, std::vector<std::string>>> programs;
    for (const Case& c : cases)
        programs.emplace_back(c.name, c.blocks);
    Desktop d(programs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop::DesktopIcon* icon = qaros::test::desktopIconCaptioned(*d.desk, QString::fromUtf8(c.caption));
        ASSERT_NE(icon, nullptr);
        bool pressed = false;
        bool stayed = false;
        QString title;
        QTimer user;
        // The click may be held while the program runs, so the user's part is played from a timer.
        // It does nothing until the run window shows the caption that says the program waits.
        QObject::connect(&user, &QTimer::timeout, [&] {
            runwindow::RunWindow* run = shownRunWindow();
            if (pressed || !run || run->windowTitle() != QString::fromLatin1(c.ready))
                return;
            // Set before the waits below, which run the events: the timer could otherwise fire
            // again inside its own handler and press Escape twice.
            pressed = true;
            user.stop();
            // The run waits in this call's loop: the user presses Escape on the active window, a key
            // given to the window through Qt, as the X server's focus may still be on its way there.
            if (!QTest::qWaitForWindowActive(run, 3000)) {
                run->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(run, 3000));
            }
            // A child widget holding the focus could take the key in the program's place, so the
            // focus must be on the run window or nowhere.
            const QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(!focus || focus == run) << "the keys go to " << (focus ? focus->metaObject()->className() : "");
            QTest::keyClick(run, Qt::Key_Escape);
            // Three seconds without the window going away counts as staying open. The title is
            // read before close(), while the window is still there, and closing it lets the run
            // end.
            if (!QTest::qWaitFor([] { return !shownRunWindow(); }, 3000)) {
                stayed = true;
                title = run->windowTitle();
                run->close();
            }
        });
        user.start(50);
        clickOn(*icon->caption());
        // The launch must be over as well as the window gone, or the click on the next case's icon
        // would come while the desktop is still busy with this one.
        const bool ended = QTest::qWaitFor([&] { return pressed && !shownRunWindow() && !d.desk->iconLaunchBusy(); }, 20000);
        EXPECT_TRUE(pressed) << "the run window shows";
        EXPECT_TRUE(ended);
        EXPECT_EQ(stayed, c.stays);
        if (c.stays) {
            EXPECT_EQ(title.toStdString(), c.title);
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a run closed by Escape ends without an error";
    }
}

// Opens four panels in turn from the start bar and closes each with Escape, then does the same to
// the editor with unsaved text. Icon 0 stands for the whole start bar: disabled while a panel is
// open, enabled again once it has closed.
TEST(EscapeCloses, TheTopmostPanelAsItsCloseButtonDoes)
{
    Desktop d;
    desktop::DesktopWindow& desk = *d.desk;
    struct Case {
        int startBarIcon;
        QWidget* panel;
    };
    const Case cases[] = {
        { 5, &desk.bankPanel(1) }, // documents
        { 6, &desk.editorPanel() },
        { 8, &desk.bankPanel(0) }, // media centre
        { 9, &desk.bankPanel(2) }, // organiser
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startBarIcon);
        clickOn(*desk.startBarIcon(c.startBarIcon));
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.panel->isVisible(); }, 5000));
        EXPECT_FALSE(desk.startBarIcon(0)->isEnabled());
        EXPECT_TRUE(xdotool("key Escape"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.panel->isHidden(); }, 5000)) << "the panel stays";
        EXPECT_TRUE(desk.startBarIcon(0)->isEnabled()) << "the start bar is not back";
    }

    // Typed text not stored: Escape asks the close button's question, and "Annuler" (here Escape
    // again) goes back to the text.
    editor::ProgramEditorPanel& editor = desk.editorPanel();
    clickOn(*desk.startBarIcon(6));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isVisible(); }, 5000));
    editor.setBlockText("x=1");
    bool asked = false;
    // Arranged before Escape is pressed, because the question is modal. The second Escape is sent
    // from inside it and answers it.
    const QPointer<QTimer> answer = common::test::whenModal("Frmopt1", [&](forms::Form&) {
        asked = true;
        EXPECT_TRUE(xdotool("key Escape"));
    });
    EXPECT_TRUE(xdotool("key Escape"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked && !QApplication::activeModalWidget(); }, 5000));
    // The pointer turns null once the timer is deleted. If the question did not come, the timer is
    // still waiting with a reference to asked, and is removed before that variable goes.
    if (answer)
        answer->deleteLater();
    EXPECT_TRUE(asked) << "no question before the typed text goes";
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.blockText(), "x=1");
}

// Escape in an open drop-down list closes the list alone: the media centre stays, and the program
// editor asks nothing, its typed text kept.
TEST(EscapeCloses, AnOpenDropDownListAndNothingElse)
{
    Desktop d;
    desktop::DesktopWindow& desk = *d.desk;
    editor::ProgramEditorPanel& editor = desk.editorPanel();
    struct Case {
        const char* name;
        int startBarIcon;
        QWidget* panel;
        // A function and not a pointer, so the list is looked up once its panel is open.
        std::function<QComboBox*()> list;
    };
    const Case cases[] = {
        { "media centre", 8, &desk.bankPanel(0), [&desk] { return desk.mediaPanel().folderChooser(0); } },
        { "program editor", 6, &editor, [&editor] { return editor.combo1(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickOn(*desk.startBarIcon(c.startBarIcon));
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.panel->isVisible(); }, 5000));
        // Unsaved text makes the editor ask its question if Escape gets past the list, which turns
        // a leaked key into something the test can see.
        if (c.panel == &editor)
            editor.setBlockText("x=1");
        QComboBox* list = c.list();
        ASSERT_NE(list, nullptr);
        // Gives the list something to open on, whatever the folder holds; an item already there is
        // not added twice.
        for (const char* item : { "premier", "second" })
            if (list->findText(item) < 0)
                list->addItem(item);
        ASSERT_TRUE(list->isVisible());
        bool asked = false;
        // No question is expected here. If one comes it is noted and closed, so that the test
        // fails instead of waiting on it.
        const QPointer<QTimer> answer = common::test::whenModal("Frmopt1", [&](forms::Form& window) {
            asked = true;
            window.close();
        });
        // On its arrow, which opens an editable list too.
        const QPoint arrow = list->mapToGlobal(QPoint(list->width() - 6, list->height() / 2));
        EXPECT_TRUE(xdotool("mousemove " + std::to_string(arrow.x()) + " " + std::to_string(arrow.y()) + " click 1"));
        QWidget* popup = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (popup = QApplication::activePopupWidget()) && popup->isVisible(); }, 5000))
            << "the list opens";
        // A list that closed by itself in this time would leave Escape to the panel, and the
        // checks below would blame the wrong thing.
        QTest::qWait(200);
        ASSERT_TRUE(QApplication::activePopupWidget()) << "the list closed of itself";
        EXPECT_TRUE(xdotool("key Escape"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, 5000)) << "the list stays open";
        // Time for an Escape that also reached the panel to show its effect before the panel is
        // checked.
        QTest::qWait(300);
        if (answer)
            answer->deleteLater();
        EXPECT_TRUE(c.panel->isVisible()) << "Escape closed the whole panel";
        EXPECT_FALSE(asked) << "Escape asked to store";
        if (c.panel == &editor) {
            EXPECT_EQ(editor.blockText(), "x=1");
            // A second Escape here would bring up the question about the typed text, which the
            // test above covers. The editor is left open, so its case comes last.
            continue;
        }
        // Escape once the list is closed closes the panel, as before.
        EXPECT_TRUE(xdotool("key Escape"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.panel->isHidden(); }, 5000)) << "the panel stays";
    }
}

// The visible top-level windows but the desktop.
std::set<QWidget*> shownWindows(const QWidget& desk)
{
    // Compared before and after a tool is opened, so that the new window can be found without
    // knowing its class. Menus are left out, as they are not tools.
    std::set<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &desk && widget->isVisible() && widget->isWindow() && !widget->inherits("QMenu"))
            shown.insert(widget);
    return shown;
}

TEST(EscapeCloses, EachToolWindowAsItsCloseButtonDoes)
{
    Desktop d;
    desktop::DesktopWindow& desk = *d.desk;
    // Makes the opener for one icon: startBar(4) is a function that clicks icon 4 when the case is
    // run. The number is copied into it, while the desktop is referred to and must outlive the
    // cases.
    auto startBar = [&desk](int icon) { return [&desk, icon] { clickOn(*desk.startBarIcon(icon)); }; };
    // What the tool answers its opener (a choice made in it) is not asked here.
    auto panelTool = [&desk](const char* tool) { return [&desk, tool] { desk.openPanelTool(tool, ""); }; };
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        { "gadget", startBar(1) },
        { "image editor", startBar(4) },
        { "browser", startBar(7) },
        { "file manager", startBar(10) },
        { "documentation", startBar(12) },
        { "translation editor", startBar(13) },
        { "picture library", panelTool("images") },
        { "video library", panelTool("videos") },
        { "audio importer", panelTool("importer") },
        { "sound recorder", panelTool("recorder") },
        { "wave editor", panelTool("wave") },
        { "CD player", panelTool("cdplayer") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<QWidget*> before = shownWindows(desk);
        // Becomes null if the tool deletes itself on closing, so below a null pointer, once Escape
        // was pressed, means closed just as a hidden window does.
        QPointer<QWidget> tool;
        bool pressed = false;
        bool stayed = false;
        QTimer user;
        // Opening a tool can hold c.open() until the tool closes, so this timer is started first
        // and does the user's part from inside that loop.
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (pressed)
                return;
            for (QWidget* window : shownWindows(desk))
                if (!before.contains(window))
                    tool = window;
            if (!tool)
                return;
            // As the waits below run the events, the timer is stopped and the press noted before
            // them.
            pressed = true;
            user.stop();
            // The tool waits in its modal loop: the user presses Escape on it.
            if (!QTest::qWaitForWindowActive(tool, 3000)) {
                tool->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(tool, 3000));
            }
            QTest::qWait(200);
            EXPECT_TRUE(xdotool("key Escape"));
            if (!QTest::qWaitFor([&] { return !tool || tool->isHidden(); }, 3000)) {
                stayed = true;
                // Closes a tool that ignored Escape, so that its loop ends, the opener returns and
                // the remaining cases still run.
                tool->close();
            }
        });
        user.start(50);
        c.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pressed && (!tool || tool->isHidden()); }, 20000));
        EXPECT_TRUE(pressed) << "the tool window shows";
        EXPECT_FALSE(stayed) << (tool ? tool->metaObject()->className() : "") << " stays on Escape";
        // The desktop is made active again so that the next tool is opened from the same state as
        // the first.
        desk.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&desk, 5000));
    }
}

}
