// A program of a desktop icon that cannot start, or that stops on an error as it starts, says so
// with its reason once the icon is double-clicked on the real desktop through the X server; the
// busy wheel and the busy pointer are gone when the message shows, and the desktop takes input
// again once it is closed.

#include "base/keyword_table.h"
#include "base/memory_budget.h"
#include "base/replacing_file.h"
#include "controls/flat_button.h"
#include "desktop/desktop_icons.h"
#include "desktop/desktop_window.h"
#include "dialog_driver.h"
#include "forms/form.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "runwindow/run_window.h"
#include "support/memory_budget_limit.h"
#include "support/started_desktop.h"
#include "support/test_output.h"
#include "desktop_user.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using qaros::test::writeProgram;
using qaros::test::shownRunWindow;
using qaros::test::xdotool;

namespace fs = std::filesystem;

// What the user saw when the message came up.
struct Seen {
    bool message = false;
    std::string text;
    bool wheelShown = true;
    bool busyPointer = true;
};

TEST(DesktopIconErrors, AProgramThatCannotStartSaysWhy)
{
    const fs::path folder = qaros::test::scratchFolder("desktop-icon-errors") / "qaros";
    qaros::test::StartedDesktop started(folder);
    ASSERT_TRUE(started.start());
    const fs::path bank = folder / "projets" / "Bank-A";
    writeProgram(bank / "Départ Raté.bin", { "!\tDépart\r\nPAGE(A,320,200)\r\nGROUPE(A,70)\r\nTERMINE(B)\r\n" });
    writeProgram(bank / "Mémoire Été.bin",
        { "!\tTextes\r\nPAGE(A,320,200)\r\ns$(X,a)\r\nREPETE(I,40)\r\ns$(J,s$)\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
    writeProgram(bank / "Sans Fenêtre Été.bin", { "!\tTextes\r\ns$(X,a)\r\nREPETE(I,40)\r\ns$(J,s$)\r\nREPETE(B)\r\nTERMINE(B)\r\n" });
    writeProgram(bank / "Bloc Faux.bin", { "!\tDépart\r\nPAGE(A,320,200)\r\nTERMINE(B)\r\n", "!\tClic\r\nx=1\r\nPAGE(A,,\r\n" });
    ASSERT_TRUE(base::writeWholeFile(bank / "Pas Un Programme.bin", "pas un programme"));
    writeProgram(bank / "Parti Été.bin", { "!\tDépart\r\nPAGE(A,320,200)\r\nTERMINE(B)\r\n" });
    // Texts are held to a few megabytes, as the gigabyte of the real budget would be.
    const qaros::test::MemoryBudgetLimit texts(base::MemoryFamily::Texts, 5 << 20);
    desktop::DesktopWindow& desk = started.showDesktop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk, 10000));
    // The file goes after the icons were filled.
    fs::remove(bank / "Parti Été.bin");

    struct Case {
        const char* caption;
        std::string message; // what the message starts with
    };
    const Case cases[] = {
        { "Départ raté", "Erreur dans le programme : bloc 10, ligne 3, erreur 5 (" },
        { "Mémoire été", "Erreur dans le programme : bloc 10, ligne 5, erreur 2 (" },
        { "Sans fenêtre été", "Erreur dans le programme : bloc 10, ligne 4, erreur 2 (" },
        { "Bloc faux", "Erreur dans le programme : bloc 20, ligne 3, erreur " },
        { "Pas un programme", "Impossible a charger" },
        { "Parti été", "Fichier introuvable" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        desktop::DesktopIcon* icon = qaros::test::desktopIconCaptioned(desk, QString::fromUtf8(c.caption));
        ASSERT_NE(icon, nullptr);
        Seen seen;
        const QPointer<QTimer> answer = common::test::whenModal("fmsgbox", [&](forms::Form& box) {
            seen.message = true;
            seen.text = static_cast<controls::FlatBtn*>(box.control("Command1"))->caption().bytes();
            seen.wheelShown = desk.busyAnimation()->isVisible();
            // The box's own pointer says that it waits; the launch's busy pointer is gone.
            seen.busyPointer = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            EXPECT_FALSE(shownRunWindow());
            EXPECT_TRUE(xdotool("key Escape"));
        });
        const QPoint middle = icon->caption()->mapToGlobal(icon->caption()->rect().center());
        ASSERT_TRUE(xdotool("mousemove " + std::to_string(middle.x()) + " " + std::to_string(middle.y())
            + " click --repeat 2 --delay 120 1"));
        const bool ended = QTest::qWaitFor([&] { return seen.message && !QApplication::activeModalWidget() && !desk.iconLaunchBusy(); }, 20000);
        if (answer)
            answer->deleteLater();
        EXPECT_TRUE(seen.message) << "no message";
        EXPECT_TRUE(ended);
        EXPECT_EQ(seen.text.substr(0, c.message.size()), c.message) << seen.text;
        EXPECT_FALSE(seen.wheelShown) << "the busy wheel still turns under the message";
        EXPECT_FALSE(seen.busyPointer) << "the pointer still shows the desktop busy";
        EXPECT_TRUE(icon->caption()->alignment() & Qt::AlignLeft);
        EXPECT_FALSE(shownRunWindow());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a pointer is left over";
        // Nothing else comes up after: the second press of the double click started nothing.
        QTest::qWait(300);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}
