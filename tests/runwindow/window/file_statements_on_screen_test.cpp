// The file statements of a program run in a real run window on a real X server, as a user meets
// them: the file-facts window its start procedure opens closes on a click, and a file in a folder
// the user cannot enter is a question the statement answers, not an end of the desktop.

#include "clicks.h"
#include "run_on_screen.h"

#include "runwindow/control_kind.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using namespace runwindow;
using runwindow::test::procedureLines;
namespace fs = std::filesystem;

// A program's "é" and "É".
const std::string eAcute = "\xE9", EAcute = "\xC9";

struct FileStatementsOnScreen : test::RunOnScreen {
    // A left click at the middle of widget, sent to the X server; the pointer comes from afar.
    static void clickOn(const QWidget& widget)
    {
        const QPoint at = widget.mapToGlobal(widget.rect().center());
        const std::string command = "xdotool mousemove 1000 700 sleep 0.05 mousemove " + std::to_string(at.x()) + " "
            + std::to_string(at.y()) + " click 1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
};

// True when the parents and transient parents of window end in a window that has none.
bool parentChainEnds(const QWindow* window)
{
    for (int step = 0; window; ++step, window = window->parent(QWindow::IncludeTransients))
        if (step > 16)
            return false;
    return true;
}

// A button whose click procedure 20 sets fait.
const std::string doneButton = "COMMANDE(A,1,20,20,120,28,0,12632256,16777215,Arial,0,255,9,Fini,20,1)";

TEST_F(FileStatementsOnScreen, TheFactsWindowOfTheStartProcedureClosesOnAClickAndTheRunGoesOn)
{
    std::ofstream(folder / "Th\u00e9\u00e2tre \u00c9t\u00e9.txt") << "bonjour";
    QWidget tool;
    ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "fait=0", "PAGE(A,400,300)", doneButton,
                                        "RFICHIER(O,Th" + eAcute + "\xE2tre " + EAcute + "t" + eAcute + ".txt)" }),
                                      procedureLines({ "!\tFini", "fait=1" }) },
        tool));
    QPointer<QDialog> facts = window->findChild<QDialog*>(QStringLiteral("fileFacts"));
    ASSERT_TRUE(facts);
    // The new window has the input before the run window shows, as the window manager gives it.
    facts->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(facts, 5000));

    bool endsInAWindowOfNoParent = false;
    bool closed = false;
    bool ranOn = false;
    QTimer::singleShot(0, window.get(), [&] {
        if (!QTest::qWaitForWindowExposed(facts, 5000) || !QTest::qWaitForWindowExposed(window.get(), 5000)) {
            window->close();
            return;
        }
        // Qt walks these chains whenever it weighs which window a modal one blocks: a loop there
        // never ends.
        endsInAWindowOfNoParent = parentChainEnds(facts->windowHandle()) && parentChainEnds(window->windowHandle());
        clickOn(*facts->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        closed = QTest::qWaitFor([&] { return facts.isNull(); }, 5000);
        clickOn(*test::workingWidget(window->element(kind::comm, 1)));
        ranOn = QTest::qWaitFor([&] { return run.global("fait") == "1"; }, 5000);
        window->close();
    });
    window->exec();
    EXPECT_TRUE(endsInAWindowOfNoParent) << "the run window sits over the window it was started from, not over its own";
    EXPECT_TRUE(closed) << "the facts window closes on its OK button";
    EXPECT_TRUE(ranOn) << "the run takes clicks after it";
    EXPECT_EQ(run.engine.ScriptError, 0);
}

// As root every folder opens: the user who cannot enter one is not root.
TEST_F(FileStatementsOnScreen, AFileInAFolderTheUserCannotEnterIsNotFoundAndTheRunGoesOn)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root enters every folder";
    const fs::path secret = folder / "Secret \u00c9t\u00e9";
    fs::create_directories(secret);
    std::ofstream(secret / "b.txt") << "secret";
    fs::permissions(secret, fs::perms::none);
    QWidget tool;
    ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "fait=0", "PAGE(A,400,300)", doneButton,
                                        "RFICHIER(E,Secret " + EAcute + "t" + eAcute + "/b.txt,0)", "RFICHIER(A,Secret " + EAcute + "t" + eAcute + "/b.txt,taille)",
                                        "suite=1" }),
                                      procedureLines({ "!\tFini", "fait=1" }) },
        tool));
    EXPECT_EQ(run.global("suite"), "1") << "the statements after it run";
    EXPECT_EQ(run.global("taille"), "0");
    bool ranOn = false;
    QTimer::singleShot(0, window.get(), [&] {
        if (QTest::qWaitForWindowExposed(window.get(), 5000)) {
            clickOn(*test::workingWidget(window->element(kind::comm, 1)));
            ranOn = QTest::qWaitFor([&] { return run.global("fait") == "1"; }, 5000);
        }
        window->close();
    });
    window->exec();
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(run.engine.ScriptError, 0);
    fs::permissions(secret, fs::perms::owner_all);
    std::error_code ignored;
    EXPECT_EQ(fs::file_size(secret / "b.txt", ignored), 6u) << "the file is left as it was";
}

}
