// The keys, clicks and focus of a run window on a real X server under the session's window
// manager, given through the server as a user gives them: key procedures after a click on a
// button, Escape whichever control has the focus, key preview, clicks while a procedure runs, a
// masked input box, sunken labels and the in-place edit box of a page layout.

#include "clicks.h"
#include "editable_frame.h"
#include "run_on_screen.h"
#include "support/x_input.h"

#include "base/text_encoding.h"

#include "runwindow/control_kind.h"
#include "runwindow/statements/pictures/album_pages.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "support/test_output.h"

#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/color.h"
#include "media/media_player.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace runwindow;
using qaros::test::pressKeys;
using runwindow::test::procedureLines;
namespace fs = std::filesystem;

struct InputOnScreen : test::RunOnScreen {
    // Shows the run window as the desktop does and takes the steps once the window manager has
    // given it the input; the run is closed after them when they left it open.
    void onScreen(const std::function<void()>& steps)
    {
        bool active = false;
        QTimer::singleShot(0, window.get(), [&] {
            active = QTest::qWaitForWindowExposed(window.get(), 5000) && QTest::qWaitForWindowActive(window.get(), 5000);
            if (active)
                steps();
            if (window->session().loaded())
                window->close();
        });
        window->exec();
        EXPECT_TRUE(active) << "the window manager gives the run window the input";
    }

    std::string g(const char* name) { return run.global(name); }
    bool becomes(const char* name, const std::string& value, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return run.global(name) == value; }, ms);
    }
    bool closes() { return QTest::qWaitFor([&] { return !window->session().loaded(); }, 3000); }
    QWidget& widgetOf(int kind, int n) { return *test::workingWidget(window->element(kind, n)); }
};

std::string button(int n, int x, int y, const std::string& caption, int key, int argument)
{
    return "COMMANDE(A," + std::to_string(n) + "," + std::to_string(x) + "," + std::to_string(y)
        + ",90,30,0,12632256,16777215,Arial,0,255,10," + caption + "," + std::to_string(key) + "," + std::to_string(argument) + ")";
}

const std::string inputBox = "SAISIE(A,1,20,120,200,24,Arial,10,,0,1,1,16777215,0,0,0)";

// The arrows move as the buttons do, before and after a click on a button, and Escape then ends
// the run.
TEST_F(InputOnScreen, ArrowKeysRunTheirProceduresAfterAClickOnAButton)
{
    QWidget tool;
    ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "c=0", "k=0", "PAGE(A,420,350)", button(1, 10, 308, "Gauche", 20, 1),
                                        button(2, 110, 308, "Droite", 20, 2), "CLAVIER(R,64,20,1)", "CLAVIER(R,65,20,2)",
                                        "CLAVIER(V,1)", "CLAVIER(O,2)" }),
                                      procedureLines({ "!\tBouger", "c=c+1", "k=V0" }) },
        tool));
    bool ended = false;
    onScreen([&] {
        pressKeys("Right");
        EXPECT_TRUE(becomes("c", "1")) << "a key before any click";
        qaros::test::clickEntering(widgetOf(kind::comm, 2));
        EXPECT_TRUE(becomes("c", "2"));
        EXPECT_EQ(g("k"), "2");
        pressKeys("Left");
        EXPECT_TRUE(becomes("c", "3")) << "a key after the click";
        EXPECT_EQ(g("k"), "1");
        pressKeys("Right");
        EXPECT_TRUE(becomes("c", "4"));
        EXPECT_EQ(g("k"), "2");
        EXPECT_EQ(g("k"), "2");
        pressKeys("Escape");
        ended = closes();
    });
    EXPECT_TRUE(ended) << "Escape ends the run after the click";
    EXPECT_EQ(window->session().endError(), 0);
}

struct FocusCase {
    const char* what;
    int kind;
    int preview;
};

// Escape closes the window as its close button does whichever control the user clicked last,
// with key preview on or off.
TEST_F(InputOnScreen, EscapeEndsTheRunWhicheverControlHasTheFocus)
{
    const FocusCase cases[] = { { "a button", kind::comm, 0 }, { "a button under key preview", kind::comm, 1 },
        { "an input box", kind::Saisie, 0 }, { "an input box under key preview", kind::Saisie, 1 } };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget tool;
        ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "c=0", "PAGE(A,420,350)", button(1, 20, 20, "Bouton", 20, 1),
                                            inputBox, "CLAVIER(V," + std::to_string(c.preview) + ")" }),
                                          procedureLines({ "!\tAppel", "c=c+1" }) },
            tool));
        bool ended = false;
        onScreen([&] {
            qaros::test::clickEntering(widgetOf(c.kind, 1));
            ASSERT_TRUE(QTest::qWaitFor([&] { return widgetOf(c.kind, 1).hasFocus(); }, 2000));
            pressKeys("Escape");
            ended = closes();
        });
        EXPECT_TRUE(ended);
        EXPECT_EQ(window->session().endError(), 0);
    }
}

// A key typed in an input box goes into the box; the window's key procedure hears it too while
// key preview is on, and only then.
TEST_F(InputOnScreen, KeyPreviewLetsTheWindowHearTheKeysOfItsControls)
{
    for (const int preview : { 0, 1 }) {
        SCOPED_TRACE(preview);
        QWidget tool;
        ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "c=0", "PAGE(A,420,350)", inputBox, "CLAVIER(R,38,20,5)",
                                            "CLAVIER(O,2)", "CLAVIER(V," + std::to_string(preview) + ")" }),
                                          procedureLines({ "!\tTouche", "c=c+1" }) },
            tool));
        onScreen([&] {
            qaros::test::clickEntering(widgetOf(kind::Saisie, 1));
            pressKeys("a");
            QTest::qWait(300);
            EXPECT_EQ(window->element(kind::Saisie, 1)->property("Text").toText(), "a");
            EXPECT_EQ(g("c"), preview == 1 ? "1" : "0");
        });
    }
}

// Clicks that come while a procedure runs, on its own button or another, are dropped: none of
// them runs a procedure afterwards, and the next click runs one again. The procedure waits and
// lets the window work, or computes and lets it work only when it ends.
TEST_F(InputOnScreen, ClicksWhileAProcedureRunsAreDroppedNotRunLater)
{
    const std::vector<std::string> procedures[] = { { "HORLOGE(A,1500)" }, { "REPETE(I,20000)", "\tREPETE(I,20000)", "\t\tx=x+1", "\tREPETE(B)", "REPETE(B)" } };
    for (const std::vector<std::string>& work : procedures) {
        SCOPED_TRACE(work.front());
        std::vector<std::string> busy = { "!\tAttendre", "c=c+1", "fait=0" };
        busy.insert(busy.end(), work.begin(), work.end());
        busy.push_back("fait=1");
        QWidget tool;
        ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "c=0", "d=0", "x=0", "fait=0", "PAGE(A,420,350)",
                                            button(1, 20, 20, "Attendre", 20, 1), button(2, 20, 80, "Autre", 30, 1) }),
                                          procedureLines(busy), procedureLines({ "!\tAutre", "d=d+1" }) },
            tool));
        onScreen([&] {
            QWidget& busyButton = widgetOf(kind::comm, 1);
            QWidget& other = widgetOf(kind::comm, 2);
            const QPoint at = other.mapToGlobal(other.rect().center());
            // The clicks come from outside while the first procedure runs.
            QElapsedTimer clock;
            clock.start();
            ASSERT_TRUE(qaros::test::xdotool(qaros::test::pointerEntering(busyButton) + " click 1 sleep 0.4 click 1 sleep 0.3 click 1 sleep 0.2 mousemove "
                + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1 &"));
            ASSERT_TRUE(becomes("fait", "1", 20000));
            EXPECT_GT(clock.elapsed(), 1200) << "the procedure runs while the clicks come";
            QTest::qWait(1500);
            EXPECT_EQ(g("c"), "1");
            EXPECT_EQ(g("d"), "0");
            qaros::test::clickEntering(other);
            EXPECT_TRUE(becomes("d", "1")) << "a click after the procedure runs its procedure";
        });
    }
}

// A video that the program puts on the whole screen covers the run window and has the keys,
// whether the start procedure put it there before the window showed or a later procedure did:
// Escape puts it back in its panel and the run goes on, with the keys back in the window.
TEST_F(InputOnScreen, AFullScreenVideoCoversTheRunWindowAndEscapeLeavesFullScreen)
{
    const fs::path film = folder / "Film \u00e9t\u00e9.mp4";
    const std::string make = "ffmpeg -loglevel error -y -f lavfi -i testsrc=duration=4:size=160x120:rate=10 -pix_fmt yuv420p '"
        + film.string() + "'";
    if (std::system(make.c_str()) != 0)
        GTEST_SKIP() << "ffmpeg is not installed";
    for (const bool fromStart : { true, false }) {
        SCOPED_TRACE(fromStart ? "from the start procedure" : "from a later procedure");
        std::vector<std::string> first = { "!\tKIV", "PAGE(A,420,350)", "LABEL(A,1,0,0,420,300,Arial,10,,0,0,0,8405024,0,0,0)",
            "VIDEO(A,250,170,160,120)", "VIDEO(G,Film \xE9t\xE9.mp4)" };
        if (fromStart)
            first.push_back("VIDEO(O,1)");
        QWidget tool;
        ASSERT_NO_FATAL_FAILURE(start({ procedureLines(first), procedureLines({ "!\tPlein", "VIDEO(O,1)" }),
                                          procedureLines({ "!\tLire", "VIDEO(P,plein)" }) },
            tool));
        bool ended = false;
        onScreen([&] {
            QWidget* label = window->element(kind::Label, 1);
            // The share of the label's pixels that show on the screen in its colour.
            auto labelShown = [&] {
                QApplication::processEvents();
                const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                const QRect area(label->mapToGlobal(QPoint(0, 0)), label->size());
                int shown = 0;
                for (int y = area.top(); y <= area.bottom(); y += 4)
                    for (int x = area.left(); x <= area.right(); x += 4)
                        shown += (screen.pixel(x, y) & 0xFFFFFF) == 0x204080 ? 1 : 0;
                return double(shown) / double((area.width() / 4 + 1) * (area.height() / 4 + 1));
            };
            QWidget* video = window->mediaPlayer().screen();
            ASSERT_TRUE(video);
            if (!fromStart) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return labelShown() > 0.7; }, 3000));
                window->runProcedure(20, 0);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return video->isFullScreen(); }, 3000));
            // The window manager has had the time to stack the windows.
            QTest::qWait(700);
            EXPECT_LT(labelShown(), 0.02) << "the video covers the run window";
            EXPECT_TRUE(QTest::qWaitForWindowActive(video->windowHandle(), 3000)) << "the video has the keys";
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QString::fromStdString((qaros::test::outputFolder() / "video_full_screen.png").string()));
            pressKeys("Escape");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !video->isWindow(); }, 3000)) << "Escape puts the video back in its panel";
            ASSERT_TRUE(window->session().loaded()) << "Escape leaves full screen and does not end the run";
            window->runProcedure(30, 0);
            EXPECT_EQ(g("plein"), "0");
            EXPECT_TRUE(QTest::qWaitFor([&] { return labelShown() > 0.7; }, 3000));
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), 3000));
            pressKeys("Escape");
            ended = closes();
        });
        EXPECT_TRUE(ended) << "the next Escape is the run window's";
    }
}

// A masked input box shows a star for every character the user types; unmasked it shows them.
TEST_F(InputOnScreen, AMaskedInputBoxShowsAStarForEachTypedCharacter)
{
    QWidget tool;
    ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "PAGE(A,420,350)", inputBox, "SAISIE(R,1,2)" }),
                                      procedureLines({ "!\tMontre", "SAISIE(R,1,0)" }) },
        tool));
    onScreen([&] {
        auto* line = window->element(kind::Saisie, 1)->findChild<QLineEdit*>();
        ASSERT_TRUE(line);
        qaros::test::clickEntering(*line);
        pressKeys("a b c");
        ASSERT_TRUE(QTest::qWaitFor([&] { return line->text().size() == 3; }, 2000));
        EXPECT_EQ(window->element(kind::Saisie, 1)->property("Text").toText(), "abc");
        EXPECT_EQ(line->displayText(), "***");
        window->runProcedure(20, 0);
        EXPECT_EQ(line->displayText(), "abc");
    });
}

// A label with a single border is drawn sunken when it is three-dimensional and with a black
// line when flat, as LABEL A and option N give it.
TEST_F(InputOnScreen, ThreeDimensionalLabelsAreDrawnSunken)
{
    QWidget tool;
    ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "PAGE(A,420,350)",
                                        "LABEL(A,1,20,20,120,30,Arial,10,Relief,0,1,1,16777215,0,0,0)",
                                        "LABEL(A,2,20,70,120,30,Arial,10,Plat,0,0,1,16777215,0,0,0)" }),
                                      procedureLines({ "!\tInverse", "LABEL(N,1,0)", "LABEL(N,2,7)" }) },
        tool));
    const QRgb shadow = gfx::toQColor(gfx::systemColor(gfx::ButtonShadow)).rgb();
    const QRgb darkShadow = gfx::toQColor(gfx::systemColor(gfx::DarkShadow3D)).rgb();
    const QRgb highlight = gfx::toQColor(gfx::systemColor(gfx::ButtonHighlight)).rgb();
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // The corners of label n as the screen shows them: outer top left, inner top left, outer
    // bottom right.
    auto corners = [&](int n) {
        QWidget* label = window->element(kind::Label, n);
        QApplication::processEvents();
        const QImage shot = window->screen()->grabWindow(label->winId()).toImage();
        return std::vector<QRgb> { shot.pixel(0, 0) | 0xFF000000u, shot.pixel(1, 1) | 0xFF000000u,
            shot.pixel(shot.width() - 1, shot.height() - 1) | 0xFF000000u };
    };
    onScreen([&] {
        QTest::qWait(200);
        EXPECT_EQ(corners(1), (std::vector<QRgb> { shadow, darkShadow, highlight }));
        EXPECT_EQ(corners(2), (std::vector<QRgb> { black, white, black }));
        window->runProcedure(20, 0);
        QTest::qWait(200);
        EXPECT_EQ(corners(1), (std::vector<QRgb> { black, white, black }));
        EXPECT_EQ(corners(2), (std::vector<QRgb> { shadow, darkShadow, highlight })) << "N limits the look to 1";
        window->screen()->grabWindow(window->winId()).save(QString::fromStdString((qaros::test::outputFolder() / "labels_3d.png").string()));
    });
}

// The edit box that DIRECTPAO J lays over a frame has the keyboard: the user types into it at
// once, whether the start procedure, a button's procedure or the page's own double-click
// procedure opened it, and Enter writes the frame.
TEST_F(InputOnScreen, TheInPlaceEditBoxOfAPageLayoutTakesTheKeysAtOnce)
{
    enum class OpenedBy { Start, Button, Page };
    for (const OpenedBy by : { OpenedBy::Start, OpenedBy::Button, OpenedBy::Page }) {
        SCOPED_TRACE(by == OpenedBy::Start ? "the start procedure" : by == OpenedBy::Button ? "a button" : "the page");
        test::writeEditableFrame(folder / "Cadre \u00e9t\u00e9.pao");
        std::vector<std::string> first = { "!\tKIV", "PAGE(A,640,480)", "IMAGE(A,0,0,0,300,200,0,0,0,16777215,20,1)",
            "PAO(X,1,Cadre \xE9t\xE9.pao,x)", "PAO(V,0,1,3,v)", button(1, 400, 20, "\xC9" "diter", 20, 1) };
        if (by == OpenedBy::Start)
            first.push_back("DIRECTPAO(J,0,1,1)");
        QWidget tool;
        ASSERT_NO_FATAL_FAILURE(start({ procedureLines(first), procedureLines({ "!\t\xC9" "diter", "DIRECTPAO(J,0,1,1)" }),
                                          procedureLines({ "!\tLire", "PAO(S,1,1,p$,t$)" }) },
            tool));
        onScreen([&] {
            if (by == OpenedBy::Button)
                qaros::test::clickEntering(widgetOf(kind::comm, 1));
            if (by == OpenedBy::Page)
                qaros::test::doubleClickEntering(*pictureFrame(*window, 0));
            forms::Control* editor = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                editor = window->control("EDitpao");
                return editor && editor->isVisible();
            }, 2000));
            pressKeys("x y z Return");
            ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->isVisible(); }, 2000)) << "Enter reached the box";
            window->runProcedure(30, 0);
            EXPECT_EQ(g("t$"), "abxyz");
        });
    }
}

// The user's first double click on a thumbnail picks it, on a run window that has not had the
// input yet and on one that gave it to another program.
TEST_F(InputOnScreen, TheFirstDoubleClickOnAnAlbumPicksAlsoInAWindowWithoutTheInput)
{
    const fs::path photos = folder / "Album" / "Photos \u00c9t\u00e9";
    fs::create_directories(photos);
    for (int i = 1; i <= 6; ++i) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 50, 200, 220));
        ASSERT_TRUE(picture.save(QString::fromStdString((photos / ("P0" + std::to_string(i) + ".png")).string())));
    }
    const std::string root = base::fileNameText(folder / "Album").bytes();
    for (const bool elsewhere : { false, true }) {
        SCOPED_TRACE(elsewhere ? "the input given to another program" : "the input not had yet");
        QWidget tool;
        ASSERT_NO_FATAL_FAILURE(start({ procedureLines({ "!\tKIV", "c=0", "i=-1", "PAGE(A,420,350)", "ALBUM(A,0,0,300,300,0,20,1)",
                                            "ALBUM(J,0," + root + ",,r)", "ALBUM(P,1,0)" }),
                                          procedureLines({ "!\tChoisi", "ALBUM(O,f$,i)", "c=c+1" }) },
            tool));
        const fs::path otherProgram = folder / "autre.pid";
        QTimer::singleShot(0, window.get(), [&] {
            const bool exposed = QTest::qWaitForWindowExposed(window.get(), 5000);
            EXPECT_TRUE(exposed);
            forms::Image* cell = albumControls(*window, false).cells[2];
            if (exposed && cell && elsewhere) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
                ASSERT_EQ(std::system(("xmessage -geometry +600+400 autre & echo $! > '" + otherProgram.string() + "'").c_str()), 0);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isActiveWindow(); }, 5000)) << "the other program has the input";
            }
            if (exposed && cell) {
                EXPECT_TRUE(cell->isVisible()) << g("r");
                qaros::test::doubleClickEntering(*cell);
                EXPECT_TRUE(becomes("c", "1")) << "the first double click picks";
                EXPECT_EQ(g("i"), "2");
                EXPECT_EQ(g("f$"), root + "/Photos \xC9t\xE9/P03.png");
            }
            if (window->session().loaded())
                window->close();
        });
        window->exec();
        if (elsewhere) {
            std::ifstream pid(otherProgram);
            int id = 0;
            if (pid >> id && id > 0)
                ::kill(id, SIGTERM);
        }
    }
}

}
