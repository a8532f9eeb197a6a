/*
 * Starts Qaros on scratch install folders and checks what the folder, the splash, the desktop and
 * the local web server look like at each stage. Startup prepares the folder and calls back into a
 * DesktopSession for the read-ahead and the splash; the desktop is shown afterwards from the
 * startup's state, and a pending marker stays until the copied files are flushed. Later tests
 * drive the web server through the start bar, raise real signals, and run the built executable as
 * a separate process. The current folder, the web server and the signal callback belong to the
 * whole process, so tests that change them put them back.
 */
#include "app/desktop_start.h"
#include "app/end_signals.h"
#include "app/skeleton.h"
#include "app/startup.h"
#include "support/file_bytes.h"

#include "base/replacing_file.h"
#include "base/server_port.h"
#include "common/internet_session.h"
#include "common/message_box.h"
#include "web/local_web_server.h"
#include "web/preview_window.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/network/network_statements.h"
#include "controls/flat_button.h"
#include "controls/klbtab.h"
#include "dialog_driver.h"
#include "desktop/desktop_icons.h"
#include "desktop/desktop_window.h"
#include "editor/program_editor_panel.h"
#include "support/started_desktop.h"
#include "support/test_output.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Starts Qaros on folder and records what the install folder holds when the splash shows.
void startOn(const fs::path& folder, bool expectPrepared)
{
    // Messages from the start are collected rather than shown, so that an ordinary start can be
    // checked to have none.
    std::vector<std::string> messages;
    app::Startup startup(folder, [&](const std::string& message) { messages.push_back(message); }, qaros::test::fullHdFacts);
    app::DesktopSession session;
    bool preparedAtSplash = false;
    // The hook runs inside startup.run(), so lang.dat is looked for at the moment the splash is
    // about to show. On a new folder it is absent then; on a folder prepared by an earlier start
    // it is already there.
    startup.setSplash([&] {
        preparedAtSplash = fs::exists(folder / "lang.dat");
        session.showSplash(folder);
    });
    // The ASSERT macros return from the function they stand in, which is why this helper returns
    // void and reports through the test instead of a result.
    ASSERT_EQ(startup.run(), app::StartupOutcome::Ready);
    EXPECT_TRUE(session.splashShown());
    EXPECT_EQ(preparedAtSplash, expectPrepared);
    const auto marker = folder / app::SkeletonCopy::PendingMarker;
    EXPECT_EQ(fs::exists(marker), !expectPrepared) << "a first start's copies wait for the first frame to be flushed";
    EXPECT_TRUE(messages.empty());

    session.showDesktop(startup.state());
    EXPECT_FALSE(session.splashShown());
    ASSERT_NE(session.window(), nullptr);
    EXPECT_TRUE(session.window()->isVisible());
    EXPECT_EQ(session.window()->editorPanel().combo4()->currentText(), "Divers");
    EXPECT_FALSE(QApplication::overrideCursor());
    for (const char* file : { "fond.jpg", "ani1.gif", "ani3.gif", "mes documents", "documentation", "temp", "tarvel/116.bmp" })
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    // QImage equality compares the pixel format as well as the pixels, so both pictures are
    // brought to RGB32 before they are compared.
    const QImage shipped = QImage(QAROS_SOURCE_DIR "/resources/install/fond.jpg").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(session.window()->wallpaper()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), shipped) << "the shipped wallpaper shows";
    // After the first frame the start's copies go to the disc, and the marker that says they may not be there goes.
    for (int waited = 0; waited < 10000 && fs::exists(marker); waited += 10)
        QTest::qWait(10);
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(fs::exists(folder / "ressources/instructions/fenetre/PAGE.rtf")) << "the help is copied once the first frame shows";

    // A program's web preview opens over the desktop, where the program places it.
    ASSERT_TRUE(runwindow::webPreview());
    QRect shownAt;
    // The preview is modal and holds the call below until it closes. The timer therefore has to be
    // running first: it fires inside the preview's own event loop, notes the geometry and closes
    // the window.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<web::PreviewWindow*>(QApplication::activeModalWidget())) {
            shownAt = preview->geometry();
            preview->clickClose();
        }
    });
    closer.start(20);
    runwindow::webPreview()({ "about:blank", 150, 300, 3000, 1500 });
    // The program gives its numbers in twips, 15 to a pixel at 96 dpi: 150 and 300 become 10 and
    // 20 for the corner, 3000 and 1500 become 200 by 100 for the size.
    EXPECT_EQ(shownAt, QRect(10, 20, 200, 100));
}

// A program run from the desktop names its files from the install folder, which may lie under a
// path with capitals and accents, whatever folder Qaros was started from.
TEST(DesktopStart, TheShippedSampleWritesItsWorkPictureInTheInstallFolder)
{
    const auto scratch = qaros::test::scratchFolder("desktop-sample");
    const auto folder = scratch / "Marie \u00c9lise" / "qaros";
    // A relative file name resolved against the current folder would create temp here, which the
    // last check of the test rules out.
    const auto elsewhere = scratch / "ailleurs";
    fs::create_directories(elsewhere);
    const auto previous = fs::current_path();
    fs::current_path(elsewhere);
    qaros::test::StartedDesktop started(folder);
    ASSERT_TRUE(started.start());
    desktop::DesktopIcon* icon = qaros::test::desktopIconCaptioned(started.showDesktop(), "Attrape");
    ASSERT_NE(icon, nullptr);
    bool seen = false;
    QTimer closer;
    // The timer looks for a visible run window whether the click returns at once or is held in the
    // program's loop, and closes the window so that the run comes to an end.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (auto* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<runwindow::RunWindow*>(widget); window && window->isVisible()) {
                seen = true;
                window->close();
            }
    });
    closer.start(300);
    QTest::mouseClick(icon, Qt::LeftButton, {}, icon->caption()->geometry().center());
    // A bounded wait: the checks below decide, once the current folder is put back.
    (void)QTest::qWaitFor([&] { return seen; }, 20000);
    closer.stop();
    fs::current_path(previous);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(fs::exists(folder / "temp" / "attrape.bmp"));
    EXPECT_FALSE(fs::exists(elsewhere / "temp"));
}

// Two starts on one folder: the first finds it new, the second finds what the first left. The
// order matters, as startOn waits for the marker to go and the second start expects no marker.
TEST(DesktopStart, SplashComesBeforeTheFolderIsPreparedAndTheDesktopAfter)
{
    const auto folder = qaros::test::scratchFolder("desktop-start") / "qaros";
    startOn(folder, false);
    startOn(folder, true);

    // The controls' own refusals show in the system's message box.
    std::string shown;
    // The answer is arranged before the box is opened, because a modal box would otherwise hold
    // the test with nobody to click it.
    common::test::whenModal("fmsgbox", [&](forms::Form& box) {
        auto& button = *static_cast<controls::FlatBtn*>(box.control("Command1"));
        shown = button.caption().bytes();
        common::test::click(button);
    });
    ASSERT_TRUE(controls::KLBTab::refusalPresenter());
    controls::KLBTab::refusalPresenter()(nullptr, "impossible de supprimer un Tab");
    // This box carries its text as the caption of its button. The refusal is passed with a small
    // first letter and shown with a capital.
    EXPECT_EQ(shown, "Impossible de supprimer un Tab");
}

}

namespace {

// Each file under folder with its inode, which a file replaced anew does not keep.
std::map<fs::path, ino_t> filesIn(const fs::path& folder)
{
    // Directories are left out, and so is a file that has gone by the time stat asks for it. A
    // file rewritten in place keeps its inode and counts as unchanged.
    std::map<fs::path, ino_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status {};
        if (entry.is_regular_file() && stat(entry.path().c_str(), &status) == 0)
            files[entry.path()] = status.st_ino;
    }
    return files;
}

// What startWithReadAhead saw during the start, handed back so that the test can judge a new
// folder and a damaged one differently.
struct SplashView {
    bool emptyAtReadAhead = false;
    // The files present at the read-ahead that were replaced while the splash showed.
    std::vector<fs::path> replacedDuringSplash;
};

// Starts Qaros on folder as its executable does; returns what the read-ahead and the splash found.
SplashView startWithReadAhead(const fs::path& folder)
{
    app::Startup startup(folder, [](const std::string& message) { ADD_FAILURE() << message; }, qaros::test::fullHdFacts);
    app::DesktopSession session;
    SplashView view;
    std::map<fs::path, ino_t> atReadAhead;
    startup.setReadAhead([&] {
        // is_empty throws when the folder does not exist, so the start must have made the install
        // folder itself by this point, though nothing in it yet on a first start.
        view.emptyAtReadAhead = fs::is_empty(folder);
        // The inodes are noted before the session reads ahead, and the splash hook below compares
        // against them.
        atReadAhead = filesIn(folder);
        session.readAhead(folder);
    });
    startup.setSplash([&] {
        session.showSplash(folder);
        // Half a second of splash, time enough for a copy under way to replace a file.
        for (int waited = 0; waited < 500 && view.replacedDuringSplash.empty(); waited += 20) {
            // The sleep blocks this thread without running its events, so a replacement seen here
            // comes from work going on beside the splash. With 20 ms a turn the loop makes at most
            // 25 turns and ends early once a file was replaced. On a first start there is nothing
            // to compare with and the whole half second passes.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const auto now = filesIn(folder);
            for (const auto& [file, inode] : atReadAhead)
                if (!now.contains(file) || now.at(file) != inode)
                    view.replacedDuringSplash.push_back(file);
        }
    });
    // EXPECT and not ASSERT: the function returns a value, and ASSERT needs a void one.
    EXPECT_EQ(startup.run(), app::StartupOutcome::Ready);
    session.showDesktop(startup.state());
    return view;
}

TEST(DesktopStart, TheSplashReadsAheadBeforeTheFolderIsPreparedAndARepairCopiesAfterIt)
{
    const auto folder = qaros::test::scratchFolder("desktop-start-read-ahead") / "qaros";
    const auto marker = folder / app::SkeletonCopy::PendingMarker;
    const auto shippedAnimation = fileBytes(QAROS_SOURCE_DIR "/resources/install/ani3.gif");
    EXPECT_TRUE(startWithReadAhead(folder).emptyAtReadAhead) << "a first start reads ahead before anything is made";
    EXPECT_EQ(fileBytes(folder / "ani3.gif"), shippedAnimation);
    // qWait keeps the events running, which the work after the first frame depends on. The second
    // half of the test needs the marker gone, since it writes one itself.
    for (int waited = 0; waited < 10000 && fs::exists(marker); waited += 10)
        QTest::qWait(10);
    ASSERT_FALSE(fs::exists(marker));

    // A start cut short before its flush left the marker and a damaged animation: every file
    // stays as it was while the splash shows, and the copy after it repairs them.
    ASSERT_TRUE(base::writeWholeFile(marker, ""));
    ASSERT_TRUE(base::writeWholeFile(folder / "ani3.gif", "damaged"));
    // The inode of an undamaged file, taken between the two starts. If it differs after the
    // second, the repair has written the shipped files again and not just the one that was spoilt.
    const auto wallpaper = filesIn(folder).at(folder / "fond.jpg");
    const auto view = startWithReadAhead(folder);
    EXPECT_FALSE(view.emptyAtReadAhead);
    // The message after a gtest check is evaluated only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(view.replacedDuringSplash.empty()) << view.replacedDuringSplash.front();
    EXPECT_EQ(fileBytes(folder / "ani3.gif"), shippedAnimation);
    EXPECT_NE(filesIn(folder).at(folder / "fond.jpg"), wallpaper) << "the shipped files are written again";
}

// With no port given, listen lets the system choose a free one. The probe closes on return, which
// leaves that port open for the server to take.
int freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The install folder's server configuration, as the user may edit it: its Listen line on port.
void listenOn(const fs::path& installFolder, int port)
{
    // The callers do this after the start has put the web folder in place and before the server is
    // started, so that the server comes up on the chosen port.
    ASSERT_TRUE(base::setConfiguredPort(installFolder / "web", port));
}

// Follows one server through its states: started by a click, ended from outside, started and
// stopped again, then moved to another port because its own is taken. The label and the tool tip
// are compared with the server's real state along the way.
TEST(DesktopStart, TheStartBarRunsTheServerOfTheInstallFolderAndSaysWhenItCannot)
{
    if (!fs::exists("/usr/sbin/apache2"))
        GTEST_SKIP() << "apache2 is not installed";
    const auto folder = qaros::test::scratchFolder("desktop-web-server") / "qaros";
    qaros::test::StartedDesktop started(folder, [](const std::string&) { });
    ASSERT_TRUE(started.start());
    const int port = freeLoopbackPort();
    listenOn(folder, port);
    base::writeWholeFile(folder / "web" / "htdocs" / "essai.php", "<?php echo 6 * 7; ?>");
    auto& desk = started.showDesktop();
    // The same server object that the icon drives, so running() tells whether the click did more
    // than change the label.
    auto& server = web::TheLocalWebServer();
    QWidget& icon = *desk.startBarIcon(11);
    ASSERT_TRUE(icon.isEnabled());

    common::test::click(icon);
    EXPECT_TRUE(server.running());
    EXPECT_EQ(desk.webServerLabel()->text(), "Apache ON");
    EXPECT_EQ(icon.toolTip(), "Apache ON");
    auto& internet = common::TheInternetSession();
    ASSERT_TRUE(internet.download("http://localhost:" + std::to_string(port) + "/essai.php"));
    // The page computes 6 * 7, so the answer 42 shows that PHP ran it; a page sent as plain text
    // would give back its source.
    EXPECT_EQ(internet.downloadBuffer(), "42") << "the install folder's pages are served";

    // The server ends on its own while the user is elsewhere; back on the desktop the icon says so.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    std::string pid;
    ASSERT_TRUE(base::readWholeFile(folder / "web" / "run" / "httpd.pid", pid));
    // The signal goes straight to the process named in the pid file, behind the desktop's back.
    // stoi stops at the first character that is not a digit, so a line end after the number does
    // no harm.
    ASSERT_EQ(::kill(std::stoi(pid), SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.running(); }, 5000));
    desk.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&desk));
    EXPECT_EQ(desk.webServerLabel()->text(), "Apache OFF");
    EXPECT_EQ(icon.toolTip(), "Apache OFF");
    common::test::click(icon);
    EXPECT_TRUE(server.running()) << "a click starts it again";
    EXPECT_EQ(desk.webServerLabel()->text(), "Apache ON");
    common::test::click(icon);
    EXPECT_FALSE(server.running());
    EXPECT_EQ(desk.webServerLabel()->text(), "Apache OFF");

    // Another program holds the port: the server takes the next free one and the desktop says which.
    QTcpServer other;
    // Holding the port the configuration names makes the next start find it taken. The server has
    // been stopped by the click above, otherwise this listen would fail.
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, static_cast<quint16>(port)));
    std::string shown;
    common::test::whenModal("fmsgbox", [&](forms::Form& box) {
        shown = common::fmsgbox::instance().lemes.bytes();
        common::test::click(*static_cast<controls::FlatBtn*>(box.control("Command1")));
    });
    common::test::click(icon);
    EXPECT_TRUE(server.running());
    const int moved = server.port();
    // Greater, not exactly one more: the port right after may be in use too. If 40000 is held and
    // 40001 is busy, 40002 is a correct answer.
    EXPECT_GT(moved, port);
    // The literal is split after \xe9 because a hex escape takes in as many hex digits as follow,
    // and the c of "coute" is one. The byte is the Latin-1 e with an acute accent.
    EXPECT_EQ(shown, "Le port " + std::to_string(port) + " est pris : le serveur web local \xe9" "coute sur le port " + std::to_string(moved) + ".");
    // The new port is written back to the configuration, so the file and the running server agree.
    EXPECT_EQ(base::configuredPort(folder / "web"), moved);
    EXPECT_EQ(desk.webServerLabel()->text(), "Apache ON");
    ASSERT_TRUE(internet.download("http://localhost:" + std::to_string(moved) + "/essai.php"));
    EXPECT_EQ(internet.downloadBuffer(), "42");
    // The server outlives this test, so it is stopped here and the next test finds it off.
    common::test::click(icon);
    EXPECT_FALSE(server.running());
}

// Needs no installed apache2: the settings name a program under a folder that is not created, so
// the failure is the same on every machine.
TEST(DesktopStart, TheStartBarSaysWhenTheServersProgramIsMissing)
{
    const auto scratch = qaros::test::scratchFolder("desktop-web-server-missing");
    const auto folder = scratch / "qaros";
    // The settings must be there before the start reads them, so the test makes the install folder
    // itself instead of leaving that to the start.
    fs::create_directories(folder);
    ASSERT_TRUE(base::writeWholeFile(folder / "reglages.dat", "WebServerProgram = " + (scratch / "absent" / "apache2").string() + "\r\n"));
    qaros::test::StartedDesktop started(folder, [](const std::string&) { });
    ASSERT_TRUE(started.start());
    listenOn(folder, freeLoopbackPort());
    auto& desk = started.showDesktop();
    QWidget& icon = *desk.startBarIcon(11);
    // A missing program does not disable the icon; the user learns of it from the message that the
    // click brings up.
    ASSERT_TRUE(icon.isEnabled());

    std::string shown;
    common::test::whenModal("fmsgbox", [&](forms::Form& box) {
        shown = common::fmsgbox::instance().lemes.bytes();
        common::test::click(*static_cast<controls::FlatBtn*>(box.control("Command1")));
    });
    common::test::click(icon);
    EXPECT_FALSE(web::TheLocalWebServer().running());
    EXPECT_EQ(shown, "Le serveur web local ne peut pas demarrer : apache2 n'est pas installe.");
    EXPECT_EQ(desk.webServerLabel()->text(), "Apache OFF");
    EXPECT_EQ(icon.toolTip(), "Apache OFF");
}

TEST(DesktopStart, ATerminatingSignalStopsTheServerAsQuittingDoes)
{
    if (!fs::exists("/usr/sbin/apache2"))
        GTEST_SKIP() << "apache2 is not installed";
    const auto folder = qaros::test::scratchFolder("desktop-signals") / "qaros";
    // Run without a session or a desktop, just to have the web folder prepared for the server
    // below.
    app::Startup startup(folder, [](const std::string&) { }, qaros::test::fullHdFacts);
    ASSERT_EQ(startup.run(), app::StartupOutcome::Ready);
    listenOn(folder, freeLoopbackPort());
    web::LocalWebServer server(folder / "web");
    int ends = 0;
    app::endOnSignals([&] {
        ++ends;
        server.stop();
    });
    for (const int signal : { SIGTERM, SIGINT, SIGHUP }) {
        ASSERT_TRUE(server.start());
        // The count before the signal tells this signal's callback from those of the earlier
        // turns; the server is started anew for each.
        const int before = ends;
        ::raise(signal);
        // The callback is waited for with the events running, as it need not have run by the time
        // raise returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends > before; }, 5000)) << signal;
        EXPECT_FALSE(server.running()) << signal;
    }
    // The callback above refers to ends and server, which go away with this test, so an empty one
    // takes its place.
    app::endOnSignals([] { });
}

// A window that does not close when asked, as a program's run window, which ends its run first.
class RefusingWindow : public QWidget {
protected:
    // An ignored event leaves the widget open, so the end being tested cannot come from the last
    // window having closed.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// Builds two event loops, one inside the other: the application's own and one standing for a
// running program. A single SIGTERM has to end the inner loop, so that programLoopEnded is set,
// and then the outer one, so that exec returns.
TEST(DesktopStart, ATerminatingSignalEndsQarosWhileAProgramWindowRunsItsLoop)
{
    int ends = 0;
    app::endOnSignals([&] { ++ends; });
    RefusingWindow program;
    program.show();
    bool programLoopEnded = false;
    bool timedOut = false;
    QTimer::singleShot(0, [&] {
        QEventLoop programLoop;
        // Raised 50 ms later, once the inner loop is running; raised directly it would come before
        // there is a loop to end.
        QTimer::singleShot(50, [] { ::raise(SIGTERM); });
        programLoop.exec();
        programLoopEnded = true;
    });
    QTimer safety;
    safety.setSingleShot(true);
    // If the signal does not end the loops, this does after five seconds, so the test fails on
    // timedOut instead of hanging.
    QObject::connect(&safety, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    safety.start(5000);
    QApplication::exec();
    EXPECT_FALSE(timedOut) << "one signal ends Qaros";
    EXPECT_TRUE(programLoopEnded);
    EXPECT_EQ(ends, 1);
    app::endOnSignals([] { });
}

// Runs the built executable in a process of its own on a folder that does not exist yet, and
// judges it by its exit code, its screenshot and the files it leaves.
TEST(DesktopStart, ANewUserGetsTheDesktopWithProgramsToRun)
{
    const auto scratch = qaros::test::scratchFolder("desktop-executable");
    const auto screens = scratch / "screens.json";
    ASSERT_TRUE(base::writeWholeFile(screens,
        R"({"screens":[{"name":"wide","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96}]})"));
    const auto root = scratch / "qaros";
    const auto shot = qaros::test::outputFolder() / "qaros-first-start.png";
    // A picture left by an earlier run would pass the size check below even if this run took none.
    fs::remove(shot);

    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform reads its screen from the file written above, so the screenshot's
    // size does not depend on the machine's display.
    environment.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + screens.string()));
    environment.insert("QAROS_QUIT_AFTER_START", "1");
    environment.insert("QAROS_SCREENSHOT", QString::fromStdString(shot.string()));
    process.setProcessEnvironment(environment);
    process.start(QAROS_EXECUTABLE, { "--install-folder", QString::fromStdString(root.string()) });
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);

    const QImage screen(QString::fromStdString(shot.string()));
    // A screenshot that is missing or unreadable gives a null image of size 0 by 0, so this check
    // covers that as well.
    EXPECT_EQ(screen.size(), QSize(1920, 1080));
    for (const char* file : { "projets/Bank-A/bonjour.bin", "projets/Bank-F/bonjour.bin", "projets/Bank-G/compteur.bin",
             "projets/Bank-E/table de sept.bin", "projets/compteur.bin", "fond.jpg", "ani1.gif", "ani3.gif" })
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
}

}
