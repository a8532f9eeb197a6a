// Programs started from a desktop icon of the real desktop, under the session's window manager,
// driven through the X server as the user drives them: clicks while a procedure runs are
// dropped, the in-place edit box of a page layout takes the keys at once, and the first double
// click on a run window that has not had the input yet is heard.

#include "desktop/desktop_icons.h"
#include "desktop/desktop_window.h"
#include "controls/flat_button.h"
#include "editor/program_editor_panel.h"
#include "forms/control.h"
#include "runwindow/control_kind.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/pictures/album_pages.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/window/editable_frame.h"
#include "support/started_desktop.h"
#include "support/test_output.h"
#include "web/web_view.h"
#include "desktop_user.h"

#include "base/text_encoding.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using qaros::test::shownRunWindow;
using qaros::test::writeProgram;
using qaros::test::xdotool;
namespace kind = runwindow::kind;
namespace fs = std::filesystem;

// A procedure of a program file: its lines, ended by TERMINE B.
std::string lines(const std::vector<std::string>& statements)
{
    std::string block;
    for (const std::string& s : statements)
        block += s + "\r\n";
    return block + "TERMINE(B)\r\n";
}

std::string button(int n, int y, const std::string& caption, int key)
{
    return "COMMANDE(A," + std::to_string(n) + ",20," + std::to_string(y) + ",100,30,0,12632256,16777215,Arial,0,255,10," + caption + ","
        + std::to_string(key) + ",1)";
}

// A label whose number counts the runs of a procedure: its n-th run shows label first + n, so
// the labels shown tell how often it ran.
std::vector<std::string> countedRun(const char* counter, int first)
{
    const std::string c(counter);
    return { c + "=" + c + "+1", "n=" + c + "+" + std::to_string(first), "LABEL(A,n,300,n,40,2,Arial,8,,0,0,0,255,0,0,0)" };
}

int runsCounted(runwindow::RunWindow& run, int first)
{
    int runs = 0;
    while (QWidget* label = run.element(kind::Label, first + runs + 1)) {
        if (!label->isVisibleTo(&run))
            break;
        ++runs;
    }
    return runs;
}

struct DesktopRun : ::testing::Test {
    fs::path folder;
    std::unique_ptr<qaros::test::StartedDesktop> started;
    desktop::DesktopWindow* desk = nullptr;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X server";
        folder = qaros::test::scratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()) / "Qaros \u00c9t\u00e9";
        started = std::make_unique<qaros::test::StartedDesktop>(folder);
        ASSERT_TRUE(started->start());
    }

    // Writes the program of a desktop icon, shows the desktop, clicks the icon as the user does,
    // and takes the steps on the run window once it shows; the run is closed after them.
    void run(const std::string& fileName, const char* caption, const std::vector<std::string>& blocks,
        const std::function<void(runwindow::RunWindow&)>& steps)
    {
        writeProgram(folder / "projets" / "Bank-A" / fileName, blocks);
        desk = &started->showDesktop();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desk, 10000));
        desktop::DesktopIcon* icon = qaros::test::desktopIconCaptioned(*desk, QString::fromUtf8(caption));
        ASSERT_NE(icon, nullptr);
        whileRunWindowShows([&] { qaros::test::clickOn(*icon->caption()); }, steps);
    }

    // Writes the program where the program editor lists it, opens the editor from the start bar,
    // chooses the program in its list and starts it with the editor's run button, as the user
    // does; the steps are taken on the run window once it shows.
    void runFromEditor(const std::string& fileName, const std::vector<std::string>& blocks,
        const std::function<void(runwindow::RunWindow&)>& steps)
    {
        writeProgram(folder / "projets" / fileName, blocks);
        desk = &started->showDesktop();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desk, 10000));
        editor::ProgramEditorPanel& editor = desk->editorPanel();
        if (!editor.isVisible())
            qaros::test::clickOn(*desk->startBarIcon(6));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isVisible() && editor.combo2()->isVisible(); }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.window(), 5000));
        QTest::qWait(300);
        const QString name = QString::fromStdString(fileName).chopped(4);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.combo2()->findText(name, Qt::MatchFixedString) >= 0; }, 5000))
            << "the editor lists " << name.toStdString();
        chooseInList(*editor.combo2(), name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.combo1()->count() == static_cast<int>(blocks.size()); }, 5000))
            << "the program opens in the editor";
        whileRunWindowShows([&] { qaros::test::clickOn(*editor.command(0)); }, steps);
    }

    // Opens the drop-down list on its arrow and clicks the item that reads name, in any case.
    static void chooseInList(QComboBox& list, const QString& name)
    {
        const int index = list.findText(name, Qt::MatchFixedString);
        ASSERT_GE(index, 0) << "the list holds " << name.toStdString();
        const QPoint arrow = list.mapToGlobal(QPoint(list.width() - 6, list.height() / 2));
        ASSERT_TRUE(xdotool("mousemove " + std::to_string(arrow.x()) + " " + std::to_string(arrow.y()) + " click 1"));
        QAbstractItemView* items = list.view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return items->isVisible(); }, 5000)) << "the list opens";
        const QModelIndex item = items->model()->index(index, 0);
        items->scrollTo(item);
        QTest::qWait(200);
        ASSERT_TRUE(xdotool(qaros::test::pointerTo(*items->viewport(), items->visualRect(item).center()) + " click 1"));
    }

    // Starts the run and takes the steps on the run window once it shows; the run is closed
    // after them.
    void whileRunWindowShows(const std::function<void()>& start, const std::function<void(runwindow::RunWindow&)>& steps)
    {
        bool ran = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            runwindow::RunWindow* window = shownRunWindow();
            if (!window || ran)
                return;
            ran = true;
            user.stop();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 5000));
            steps(*window);
            if (window->session().loaded())
                window->close();
        });
        user.start(20);
        start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran && !shownRunWindow() && !desk->iconLaunchBusy(); }, 40000));
        EXPECT_TRUE(ran) << "the run window shows";
    }
};

bool captionBecomes(runwindow::RunWindow& window, const char* caption, int ms)
{
    return QTest::qWaitFor([&] { return window.windowTitle() == QString::fromLatin1(caption); }, ms);
}

// The procedures that keep the program busy for about five seconds: one that waits, one that
// lets the window work in a loop of its own, one that computes, one that polls the clock.
const std::vector<std::string> busyPauses[] = {
    { "HORLOGE(A,5000)" },
    { "REPETE(I,2500)", "\tHORLOGE(A,2)", "\tSYSTEME(K)", "REPETE(B)" },
    { "REPETE(I,30000)", "\tREPETE(I,50000)", "\t\tx=x+1", "\tREPETE(B)", "REPETE(B)" },
    { "HORLOGE(M,t)", "REPETE(I,1)", "\tHORLOGE(M,u)", "REPETE(M,6-u+t)" },
};

// A program with a button whose procedure keeps it busy and another button that counts its runs;
// the start procedure ends with the statements given.
std::vector<std::string> busyProgram(const std::vector<std::string>& pause, const std::vector<std::string>& alsoAtStart = {})
{
    std::vector<std::string> busy = { "!\tAttendre" };
    const std::vector<std::string> counted = countedRun("c", 0);
    busy.insert(busy.end(), counted.begin(), counted.end());
    busy.insert(busy.end(), pause.begin(), pause.end());
    busy.push_back("PAGE(D,Fini)");
    std::vector<std::string> other = { "!\tAutre" };
    const std::vector<std::string> otherCounted = countedRun("d", 20);
    other.insert(other.end(), otherCounted.begin(), otherCounted.end());
    std::vector<std::string> start = { "!\tKIV", "c=0", "d=0", "x=0", "t=0", "u=0", "PAGE(A,420,350)", "PAGE(D,Pret)", button(1, 20, "Attendre", 20),
        button(2, 80, "Autre", 30) };
    start.insert(start.end(), alsoAtStart.begin(), alsoAtStart.end());
    return { lines(start), lines(busy), lines(other) };
}

// The xdotool steps of a click: at once, or with the button held as a hand holds it.
const std::string quickClick = " click 1 ";
const std::string heldClick = " mousedown 1 sleep 0.12 mouseup 1 ";

// The user clicks the busy button, then, while it works, the other one three times and the busy
// one again, the last clicks shortly before the procedure ends: none of them runs anything,
// afterwards either; the next click runs its procedure.
void clickWhileBusy(runwindow::RunWindow& window, const fs::path& clicked, const std::string& c, const std::string& onBusy)
{
    QWidget* otherButton = window.element(kind::comm, 2);
    ASSERT_TRUE(otherButton);
    const std::string onOther = qaros::test::pointerTo(*otherButton, otherButton->rect().center());
    fs::remove(clicked);
    ASSERT_TRUE(xdotool(onBusy + c + "sleep 0.8 " + onOther + c + "sleep 0.7" + c + "sleep 1.2" + c + "sleep 0.6 " + onBusy
        + c + "sleep 0.5" + c + " && touch '" + clicked.string() + "' &"));
    // The procedure runs inside this wait, from the first click to its end.
    ASSERT_TRUE(captionBecomes(window, "Fini", 40000));
    ASSERT_TRUE(fs::exists(clicked)) << "the procedure ended before the last click";
    QTest::qWait(2000);
    EXPECT_EQ(runsCounted(window, 0), 1) << "the busy procedure ran again";
    EXPECT_EQ(runsCounted(window, 20), 0) << "the other procedure ran after the busy one";
    qaros::test::clickOn(*otherButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runsCounted(window, 20) == 1; }, 3000)) << "a click afterwards runs its procedure";
}

// The pointer on the button whose procedure keeps the program busy.
std::string onBusyButton(runwindow::RunWindow& window)
{
    QWidget* busyButton = window.element(kind::comm, 1);
    EXPECT_TRUE(busyButton);
    return busyButton ? qaros::test::pointerTo(*busyButton, busyButton->rect().center()) : std::string();
}

TEST_F(DesktopRun, ClicksWhileAProcedureRunsAreDroppedNotRunLater)
{
    int round = 0;
    for (const std::vector<std::string>& pause : busyPauses) {
        SCOPED_TRACE(pause.front());
        const std::string name = "Occup\u00e9 " + std::to_string(++round) + " \u00c9t\u00e9.bin";
        const std::string caption = "Occup\u00e9 " + std::to_string(round) + " \u00e9t\u00e9";
        run(name, caption.c_str(), busyProgram(pause), [&](runwindow::RunWindow& window) { clickWhileBusy(window, folder / "clics faits", quickClick, onBusyButton(window)); });
    }
}

// Started with the editor's run button, the clicks held as a hand holds them.
TEST_F(DesktopRun, ClicksWhileAProcedureRunsFromTheProgramEditorAreDroppedNotRunLater)
{
    int round = 0;
    for (const std::vector<std::string>& pause : busyPauses) {
        SCOPED_TRACE(pause.front());
        const std::string name = "Occup\u00e9 " + std::to_string(++round) + " \u00c9t\u00e9.bin";
        runFromEditor(name, busyProgram(pause), [&](runwindow::RunWindow& window) { clickWhileBusy(window, folder / "clics faits", heldClick, onBusyButton(window)); });
    }
}

// The busy procedure is the one of a mouse zone over the whole sheet, which a press runs rather
// than a click; presses on the zone and clicks on the button while it runs run nothing.
TEST_F(DesktopRun, PressesWhileAMouseZonesProcedureRunsAreDroppedNotRunLater)
{
    int round = 0;
    for (const std::vector<std::string>& pause : { busyPauses[0], busyPauses[2] }) {
        SCOPED_TRACE(pause.front());
        const std::string name = "Zone " + std::to_string(++round) + " \u00c9t\u00e9.bin";
        runFromEditor(name, busyProgram(pause, { "SOURIS(B,25,0,1,0,0,30000,30000,20,0)" }), [&](runwindow::RunWindow& window) {
            forms::Control* sheet = window.sheet();
            ASSERT_TRUE(sheet);
            clickWhileBusy(window, folder / "clics faits", heldClick, qaros::test::pointerTo(*sheet, QPoint(350, 250)));
        });
    }
}


// The edit box that DIRECTPAO J lays over a frame takes the keys at once, whether the start
// procedure, a button or the page's double click opened it; Enter writes the frame back.
TEST_F(DesktopRun, TheInPlaceEditBoxOfAPageLayoutTakesTheKeysAtOnce)
{
    enum class OpenedBy { Start, Button, Page };
    int round = 0;
    for (const OpenedBy by : { OpenedBy::Start, OpenedBy::Button, OpenedBy::Page }) {
        SCOPED_TRACE(by == OpenedBy::Start ? "the start procedure" : by == OpenedBy::Button ? "a button" : "the page");
        runwindow::test::writeEditableFrame(folder / "Cadre \u00e9t\u00e9.pao");
        std::vector<std::string> first = { "!\tKIV", "PAGE(A,640,480)", "IMAGE(A,0,0,0,300,200,0,0,0,16777215,20,1)",
            "PAO(X,1,Cadre \xE9t\xE9.pao,x)", "PAO(V,0,1,3,v)", button(1, 20, "Editer", 20) };
        if (by == OpenedBy::Start)
            first.push_back("DIRECTPAO(J,0,1,1)");
        const std::string name = "Cadre " + std::to_string(++round) + " \u00c9t\u00e9.bin";
        const std::string caption = "Cadre " + std::to_string(round) + " \u00e9t\u00e9";
        run(name, caption.c_str(), { lines(first), lines({ "!\tEditer", "DIRECTPAO(J,0,1,1)" }) }, [&](runwindow::RunWindow& window) {
            if (by == OpenedBy::Button)
                qaros::test::clickEntering(*window.element(kind::comm, 1));
            if (by == OpenedBy::Page)
                qaros::test::doubleClickEntering(*runwindow::pictureFrame(window, 0));
            forms::Control* editor = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                editor = window.control("EDitpao");
                return editor && editor->isVisible();
            }, 3000));
            qaros::test::pressKeys("x y z");
            EXPECT_TRUE(QTest::qWaitFor([&] { return editor->property("Text").toText() == "abxyz"; }, 2000))
                << "the box has " << editor->property("Text").toText().bytes();
            qaros::test::pressKeys("Return");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->isVisible(); }, 2000)) << "Enter reached the box";
        });
    }
}

// An album of six pictures whose double-clicked thumbnail runs a procedure that counts its runs.
std::vector<std::string> albumProgram(const fs::path& folder)
{
    const fs::path photos = folder / "Album" / "Photos \u00c9t\u00e9";
    fs::create_directories(photos);
    for (int i = 1; i <= 6; ++i) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 50, 200, 220));
        EXPECT_TRUE(picture.save(QString::fromStdString((photos / ("P0" + std::to_string(i) + ".png")).string())));
    }
    const std::string root = base::fileNameText(folder / "Album").bytes();
    std::vector<std::string> picked = { "!\tChoisi", "ALBUM(O,f$,i)" };
    const std::vector<std::string> counted = countedRun("c", 0);
    picked.insert(picked.end(), counted.begin(), counted.end());
    return { lines({ "!\tKIV", "c=0", "PAGE(A,420,350)", "ALBUM(A,0,0,300,300,0,20,1)", "ALBUM(J,0," + root + ",,r)", "ALBUM(P,1,0)" }), lines(picked) };
}

// The user's first double click on a thumbnail picks it, on a run window that has not had any
// input yet.
void doubleClickFirst(runwindow::RunWindow& window)
{
    forms::Image* cell = runwindow::albumControls(window, false).cells[2];
    ASSERT_TRUE(cell);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell->isVisible(); }, 3000));
    qaros::test::doubleClickEntering(*cell);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runsCounted(window, 0) == 1; }, 3000)) << "the first double click picks";
}

TEST_F(DesktopRun, TheFirstDoubleClickOnAnAlbumPicks)
{
    run("Album \u00c9t\u00e9.bin", "Album \u00e9t\u00e9", albumProgram(folder), doubleClickFirst);
}

TEST_F(DesktopRun, TheFirstDoubleClickOnAnAlbumPicksInARunFromTheProgramEditor)
{
    runFromEditor("Album \u00c9t\u00e9.bin", albumProgram(folder), doubleClickFirst);
}

// The window is no longer the active one when the user double-clicks: another program's window
// took the input after the run window showed.
TEST_F(DesktopRun, TheFirstDoubleClickOnAnAlbumOfARunWindowThatIsNotActivePicks)
{
    if (std::system("command -v xmessage >/dev/null") != 0)
        GTEST_SKIP() << "needs xmessage";
    runFromEditor("Album \u00c9t\u00e9.bin", albumProgram(folder), [&](runwindow::RunWindow& window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
        ASSERT_EQ(std::system("xmessage -timeout 30 -title 'Autre programme' Autre &"), 0);
        // On a busy machine the other window may show after the first try to activate it.
        bool otherActive = false;
        for (int attempt = 0; attempt < 10 && !otherActive; ++attempt) {
            xdotool("search --sync --name 'Autre programme' windowactivate");
            otherActive = QTest::qWaitFor([&] { return !window.isActiveWindow(); }, 1000);
        }
        ASSERT_TRUE(otherActive) << "the other window took the input";
        doubleClickFirst(window);
    });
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
