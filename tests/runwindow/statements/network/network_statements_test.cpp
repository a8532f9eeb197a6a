// RESEAU and TELECHARGE on the test host: downloads from a real HTTP server
// on the loopback address into variables, files, text boxes, rich-text boxes
// and pictures; the local network, echoes, look-ups and traces on loopback.

#include "host_program.h"

#include "runwindow/control_kind.h"
#include "runwindow/statements/network/network_statements.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "common/internet_session.h"
#include "forms/control.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <QImage>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace runwindow;

// Python's HTTP server on 127.0.0.1 and a free port, serving one folder.
class LoopbackHttpServer {
public:
    // The parent blocks on the child's first output line, so once construction returns the server
    // is already listening. If the pipe, the fork or the launch fails, the port stays 0, which is
    // why each test using the server asserts port() > 0 before it builds an address.
    explicit LoopbackHttpServer(const fs::path& root)
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            // After dup2 the pipe lives on as standard output, so both original descriptors can
            // go; an open read end here would be inherited by the server.
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            // Its log of every request goes nowhere.
            if (FILE* quiet = std::fopen("/dev/null", "w"))
                dup2(fileno(quiet), STDERR_FILENO);
            // Port 0 lets the system pick a free one, so test runs side by side do not collide.
            // Without -u Python would buffer its output to a pipe, and the parent would wait for
            // the port line without end.
            execl("/usr/bin/python3", "python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory",
                root.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and stream flushing
            // copied from the test process, and the closing pipe makes the parent's fgets return
            // null.
            _exit(127);
        }
        // The parent must drop its own write end, or a child that dies without printing would
        // never show up as end of file.
        close(out[1]);
        if (FILE* lines = fdopen(out[0], "r")) {
            char line[256] = {};
            // "Serving HTTP on 127.0.0.1 port N (...) ..."
            if (std::fgets(line, sizeof line, lines)) {
                const std::string text = line;
                const auto at = text.find(" port ");
                // " port " is six characters long, so at + 6 is the first digit and atoi stops at
                // the space after the number: "... port 43211 (..." gives 43211.
                if (at != std::string::npos)
                    m_port = std::atoi(text.c_str() + at + 6);
            }
            // Closes out[0] as well, since the stream owns it after fdopen; the other branch
            // closes the bare descriptor for that reason.
            std::fclose(lines);
        } else {
            close(out[0]);
        }
    }
    ~LoopbackHttpServer()
    {
        // The guard matters: m_pid is -1 when no child was made, and kill(-1, ...) would signal
        // every process this user may signal.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            // Reaps the child, so that no zombie remains and the server has ended before the
            // test's folders are used again.
            waitpid(m_pid, nullptr, 0);
        }
    }
    // A copy would stop and wait for the same process a second time.
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    int port() const { return m_port; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

// Members are built in declaration order: the program needs the folder, run and host refer into
// the program, and previous must be read before the constructor body changes the working
// directory.
struct NetworkStatements : ::testing::Test {
    fs::path folder = qaros::test::installFolder("network_statements");
    fs::path served = qaros::test::scratchFolder("network_statements_served");
    test::HostProgram program { folder };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;
    fs::path previous = fs::current_path();

    NetworkStatements()
    {
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before a server can serve them. Binary mode keeps the bytes exact for the comparisons.
        std::ofstream(served / "texte.txt", std::ios::binary) << "Bonjour";
        std::ofstream(served / "page.rtf", std::ios::binary) << "{\\rtf1\\ansi Riche}";
        QImage red(8, 6, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        red.save(QString::fromStdString((served / "rouge.png").string()));
        run.engine.Downloads = &common::TheInternetSession();
        fs::current_path(folder);
    }
    ~NetworkStatements() override
    {
        // The overload taking an error code does not throw, which a destructor must not do.
        std::error_code ignored;
        fs::current_path(previous, ignored);
        // The preview handler outlives a test, and the one set below captures a local vector by
        // reference, so it is dropped here.
        setWebPreview({});
    }

    // Joins the lines into a single procedure: the KIV heading first, TERMINE(B) last, each line
    // ended by CR LF. The lines run before this returns, so RestrictedMode has to be set first and
    // results can be read straight after.
    bool start(const std::vector<std::string>& lines, int restricted = 0)
    {
        std::string text = "!\tKIV\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        run.engine.RestrictedMode = static_cast<std::int16_t>(restricted);
        return program.start({ text + "TERMINE(B)\r\n" });
    }

    // "?" stands for a control or property the host does not have, so a missing element cannot
    // pass for one with an empty text.
    std::string text(int kind, int element) const
    {
        return host.controlText(controlKindInfo(kind)->arrayName, element, "Text").value_or("?");
    }
};

TEST_F(NetworkStatements, DownloadsFillVariablesFilesBoxesAndPictures)
{
    LoopbackHttpServer server(served);
    ASSERT_GT(server.port(), 0);
    const std::string url = server.url();
    // The order of the lines is part of the test: s0, s1 and s2 read the session state before the
    // first download, after it, and after TELECHARGE(A,0). Port 1 on loopback plays the server
    // that cannot be reached.
    ASSERT_TRUE(start({ "t$(X,)", "m$(X,)", "b$(X,)", "TELECHARGE(B,s0)",
        "TELECHARGE(C," + url + "texte.txt,t$)", "TELECHARGE(B,s1)", "TELECHARGE(C,http://127.0.0.1:1/rien,b$)",
        "TELECHARGE(C," + url + "absent.txt,m$)",
        "TELECHARGE(E," + url + "texte.txt,copie.txt)", "TELECHARGE(E," + url + "texte.txt,../fuite.txt)",
        "TELECHARGE(E,http://127.0.0.1:1/rien,vide.txt)",
        "TEXTE(A,1,10,230,200,60,Arial,9,Avant,0,1,1,16777215,0,20,6)",
        "TELECHARGE(I,0,1,0," + url + "texte.txt)", "TELECHARGE(I,0,9,0," + url + "texte.txt)",
        "EDITEUR(A,1,100,20,300,200,Arial,10,1,16777215,20,5)", "TELECHARGE(D,0,1,1," + url + "texte.txt)",
        "TELECHARGE(D,0,1,1,http://127.0.0.1:1/rien)",
        "EDITEUR(A,2,100,20,300,200,Arial,10,1,16777215,20,5)", "TELECHARGE(F,0,2," + url + "page.rtf)",
        "IMAGE(A,0,0,0,120,60,0,0,0,16777215,0,0)", "TELECHARGE(G,0," + url + "rouge.png)",
        "TELECHARGE(H,3," + url + "rouge.png)", "TELECHARGE(J, " + url + "texte.txt)",
        "TELECHARGE(A,0)", "TELECHARGE(B,s2)" }));
    EXPECT_EQ(run.global("t$"), "Bonjour");
    EXPECT_EQ(run.global("b$"), "") << "a server that cannot be reached gives an empty text";
    // Python's server puts the status code into the body of its error page, so finding 404 there
    // shows that the body was stored although the file is missing.
    EXPECT_NE(run.global("m$").find("404"), std::string::npos) << "an error page is what the server answered";
    EXPECT_EQ(run.global("s0"), "0");
    EXPECT_EQ(run.global("s1"), "1") << "a download opens the session";
    EXPECT_EQ(run.global("s2"), "0");
    std::ifstream copy(folder / "copie.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "Bonjour");
    // ../fuite.txt would land in the parent of the install folder, so that is where to look.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "fuite.txt")) << "no file is written outside the install folder";
    EXPECT_FALSE(fs::exists(folder / "vide.txt"));
    // The box starts as "Avant" and both downloads, for element 1 and for element 9, add "Bonjour"
    // to it.
    EXPECT_EQ(text(kind::Text, 1), "AvantBonjourBonjour") << "mode 0 appends; element 9 is clamped to 1";
    EXPECT_EQ(text(kind::TextBox, 1), "Bonjour") << "mode 1 replaces; a failed download changes nothing";
    EXPECT_NE(text(kind::TextBox, 2).find("Riche"), std::string::npos) << text(kind::TextBox, 2);
    forms::PictureBox* frame = pictureFrame(host, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->picture().pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_NE(host.element(kind::Vignette, 3), nullptr) << "H makes its picture element";
    // The working files that F, G and H pass through must be gone once the statements are done.
    EXPECT_FALSE(fs::exists(folder / "temp" / "texte.rtf"));
    EXPECT_FALSE(fs::exists(folder / "temp" / "image.png"));
}

TEST_F(NetworkStatements, TheLocalNetworkEchoesLookUpsAndTracesOnLoopback)
{
    // Declared before the handler that fills it; requests are recorded here instead of opening a
    // window.
    std::vector<WebPreviewRequest> previews;
    setWebPreview([&](const WebPreviewRequest& request) { previews.push_back(request); });
    // n0$ is asked for before RESEAU(A,n) makes the listing, hence its empty text. Entry 99 is
    // asked for on a list that may hold one machine, and must still give a name.
    ASSERT_TRUE(start({ "n0$(X,)", "n$(X,)", "h$(X,)", "e$(X,)", "RESEAU(B,0,n0$)", "RESEAU(A,n)", "RESEAU(B,99,n$)",
        "RESEAU(C,127.0.0.1,p)", "RESEAU(C,,p0)", "RESEAU(D,127.0.0.1,h$)", "RESEAU(D,,e$)",
        "LISTE(A,1,10,50,150,80,Arial,9,1,16777215,0,20,3)", "RESEAU(E,1,1,127.0.0.1)",
        "RESEAU(F,-50,-50,100,100,http://127.0.0.1:1/)", "RESEAU(F,0,0,5000,2000,ftp://127.0.0.1/)",
        "RESEAU(F,0,0,5000,2000,127.0.0.1)" }));
    EXPECT_EQ(run.global("n0$"), "") << "no listing yet";
    EXPECT_GE(std::stoi(run.global("n")), 1) << "this machine is always listed";
    EXPECT_FALSE(run.global("n$").empty());
    // An echo on loopback can take less than one unit of time, so 0 is a valid result; an empty
    // host gives 0 too.
    EXPECT_GE(std::stoi(run.global("p")), 0);
    EXPECT_EQ(run.global("p0"), "0");
    EXPECT_EQ(run.global("h$"), "localhost");
    EXPECT_EQ(run.global("e$"), "");
    auto* list = dynamic_cast<forms::ListBox*>(host.element(kind::List, 1));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1) << "the target answers at the first hop";
    // The hop number is padded to four characters: "1" and three spaces.
    EXPECT_EQ(list->item(0).substr(0, 4), "1   ");
    EXPECT_NE(list->item(0).find("127.0.0.1"), std::string::npos) << list->item(0).bytes();
    ASSERT_EQ(previews.size(), 1u) << "only an http address opens the window";
    // Of the three requests only the first has an http address. It asks for 100 x 100 at (-50,
    // -50), so the size is raised to 4000 x 1000 and the position to (0, 0).
    EXPECT_EQ(previews[0].width, 4000);
    EXPECT_EQ(previews[0].height, 1000);
    EXPECT_EQ(previews[0].left, 0);
    EXPECT_EQ(previews[0].top, 0);
}

TEST_F(NetworkStatements, ATraceWithoutAHostOnlyEmptiesTheList)
{
    // The list first gets the entry "un", so a count of 0 proves that it was emptied and not
    // merely never filled. The 0 after the element number selects the FLISTE list, where the test
    // above passes 1 for a LISTE one.
    ASSERT_TRUE(start({ "FLISTE(A,1,200,50,150,80,Arial,9,2,16777215,0,20,4)", "FLISTE(B,1,un)", "RESEAU(E,1,0,)" }));
    auto* list = dynamic_cast<forms::ListBox*>(host.element(kind::FList1, 1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 0);
}

}

namespace {

// A download stored again and again in a folder swapped with a link to a folder outside:
// nothing is ever written outside.
TEST_F(NetworkStatements, ADownloadIsNeverStoredThroughAFolderLinkSwappedIn)
{
    LoopbackHttpServer server(served);
    ASSERT_GT(server.port(), 0);
    // A sibling of the install folder whose name begins with the same text, so a check comparing
    // bare path prefixes would take it for the inside.
    const fs::path outside = folder.string() + "-dehors";
    fs::create_directories(outside);
    fs::create_directories(folder / "bascule");
    bool inside = false;
    {
        // The block ends the swapping before the outside folder is examined and deleted.
        const qaros::test::FolderSwapper swapper(folder / "bascule", outside);
        // Each round also downloads into a variable, so that a round costs the same time whichever
        // name the swap left there and a machine shared with other work still sees both.
        qaros::test::runRoundsUntilReached(1, [&] {
            // The program text holds single-byte characters, \xC9 and \xE9, while the file on disk
            // is looked up by its Unicode name. The swapper is asked for the folder because
            // "bascule" may be the link at that moment.
            ASSERT_TRUE(start({ "t$(X,)", "REPETE(I,300)", "\tTELECHARGE(C," + server.url() + "texte.txt,t$)",
                "\tTELECHARGE(E," + server.url() + "texte.txt,bascule/Copie \xC9t\xE9.txt)", "REPETE(B)" }));
        }, [&] { return inside = fs::exists(swapper.folder() / "Copie \u00c9t\u00e9.txt"); });
    }
    // Read before remove_all takes the evidence away, and checked only after the clean-up.
    const bool writtenOutside = !fs::is_empty(outside);
    fs::remove_all(outside);
    EXPECT_FALSE(writtenOutside);
    EXPECT_TRUE(inside) << "the folder inside was never reached";
}

// Rich texts and pictures downloaded again and again while the "temp" folder of their working files
// is swapped with a link to a folder outside holding files of the same names: those are never
// written, removed or shown, and nothing is made beside them.
TEST_F(NetworkStatements, AWorkingFileIsNeverWrittenOrReadThroughAFolderLinkSwappedIn)
{
    LoopbackHttpServer server(served);
    ASSERT_GT(server.port(), 0);
    // Words and colours tell the two sides apart: "Dedans" and red come from the server, "Dehors"
    // and blue from the folder outside.
    std::ofstream(served / "Dedans.rtf", std::ios::binary) << "{\\rtf1\\ansi Dedans}";
    const fs::path outside = folder.string() + "-dehors";
    fs::create_directories(outside);
    fs::create_directories(folder / "temp");
    const std::string outsideText = "{\\rtf1\\ansi Dehors}";
    std::ofstream(outside / "texte.rtf", std::ios::binary) << outsideText;
    QImage blue(8, 6, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(blue.save(QString::fromStdString((outside / "image.png").string())));
    // The picture is read back as bytes, since how the encoder writes a PNG is not for the test to
    // predict.
    const std::string outsidePicture = [&] {
        std::ifstream in(outside / "image.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The first block makes the box and the frame once; the second is procedure 20, which each
    // round runs again.
    ASSERT_TRUE(program.start({ "!\tKIV\r\nEDITEUR(A,1,100,20,300,200,Arial,10,1,16777215,20,5)\r\n"
                           "IMAGE(A,0,0,0,120,60,0,0,0,16777215,0,0)\r\nTERMINE(B)\r\n",
        "!\tTelecharge\r\nTELECHARGE(F,0,1," + server.url() + "Dedans.rtf)\r\nTELECHARGE(G,0," + server.url() + "rouge.png)\r\nTERMINE(B)\r\n" }));
    forms::PictureBox* frame = pictureFrame(host, 0);
    ASSERT_NE(frame, nullptr);
    int outsideShown = 0, insideShown = 0;
    {
        const qaros::test::FolderSwapper swapper(folder / "temp", outside);
        qaros::test::runRoundsUntilReached(200, [&] {
            // Box and frame are emptied first, so whatever they show afterwards came from this
            // round. A download that was refused leaves them empty and counts on neither side.
            host.setControlText("TextBox", 1, "Text", "");
            frame->setPicture(QImage());
            run.engine.RunProcedure(20, 0);
            const QImage shown = frame->picture();
            // One sign of the outside is enough to count against the code, whereas the next line
            // wants text and picture both from the inside. isNull is tested first because an empty
            // image has no pixel to read.
            outsideShown += text(kind::TextBox, 1).find("Dehors") != std::string::npos || (!shown.isNull() && shown.pixel(2, 2) == qRgb(0, 0, 255));
            insideShown += text(kind::TextBox, 1).find("Dedans") != std::string::npos && !shown.isNull() && shown.pixel(2, 2) == qRgb(255, 0, 0);
        }, [&] { return insideShown > 0; });
    }
    // A removed file fails to open and reads as an empty text, so one comparison catches both
    // writing and removal.
    std::ifstream textIn(outside / "texte.rtf", std::ios::binary);
    std::ifstream pictureIn(outside / "image.png", std::ios::binary);
    const std::string textLeft(std::istreambuf_iterator<char>(textIn), {});
    const std::string pictureLeft(std::istreambuf_iterator<char>(pictureIn), {});
    const auto outsideFiles = std::distance(fs::directory_iterator(outside), fs::directory_iterator());
    fs::remove_all(outside);
    EXPECT_EQ(textLeft, outsideText) << "the rich text outside was written or removed";
    EXPECT_EQ(pictureLeft, outsidePicture) << "the picture outside was written or removed";
    EXPECT_EQ(outsideFiles, 2) << "a file was made outside";
    EXPECT_EQ(outsideShown, 0) << "a working file outside was shown";
    EXPECT_GT(insideShown, 0) << "the downloads were never shown";
}

}
