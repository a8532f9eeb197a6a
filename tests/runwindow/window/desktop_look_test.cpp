/*
 * Opens run windows with QAROS statements and checks the frame of look controls around the
 * viewport: their places, visibility, tags, tool tips, pictures and clicks. A test passes its
 * lines to start(), which makes them procedure 10, adds procedure 20 as a recorder, hands the
 * test's tools to the window and starts it. Results come back in two ways: through the program's
 * globals, read with run.global(), and through the controls, found by name and index. A test with
 * several programs calls start() again for the next one.
 */
#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/desktop_look.h"

#include "base/text_encoding.h"
#include "forms/shapes.h"

#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace runwindow;
using runwindow::test::procedureLines;

// Procedure 10 runs the lines given; 20 records its argument and counts its calls.
struct Look : ::testing::Test, test::WindowRun {
    const std::filesystem::path folder = run.engine.InstallFolder;
    LookTools tools;

    bool start(std::vector<std::string> lines)
    {
        // n and c are set to 0 before the test's own lines, so a test can read them even when
        // procedure 20 never ran.
        lines.insert(lines.begin(), { "!\tKIV", "n=0", "c=0" });
        if (!open({ procedureLines(lines), procedureLines({ "!\tAppel", "n=V0", "c=c+1" }) }, workInInstallFolder()))
            return false;
        // The tools go in between opening and starting, so a test has to fill them in before it
        // calls start().
        window->setLookTools(tools);
        if (!startWindow())
            return false;
        window->show();
        return true;
    }

    forms::Control* c(const char* name, int index = -1) { return window->look().control(name, index); }
    // isVisibleTo() asks whether the control would show once the window does, so the answer does
    // not depend on the window being on screen.
    bool shown(const char* name, int index = -1) { return c(name, index)->isVisibleTo(window.get()); }
    std::string caption(const char* name) { return c(name)->property("Caption").toText().bytes(); }
    void clickOn(const char* name, int index)
    {
        QTest::mouseClick(c(name, index), Qt::LeftButton, {}, QPoint(2, 2));
    }
};

TEST_F(Look, OpensFullScreenWithTheLooksTitleBandAndResult)
{
    ASSERT_TRUE(start({ "QAROS(A,0,0,  Bienvenue ,r)" }));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(window->size(), screen);
    // 1118481 is 0x111111, the same value the window's BackColor has below: r receives the
    // background colour.
    EXPECT_EQ(run.global("r"), "1118481");
    EXPECT_EQ(c("Image3")->tag(), "0");
    EXPECT_EQ(caption("Label2"), "Bienvenue");
    EXPECT_EQ(caption("Label3"), QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString());
    EXPECT_EQ(caption("Label5"), "");
    EXPECT_EQ(window->property("BackColor").toInt(), 0x111111);
    for (const char* name : { "Shape1", "Image3", "Image1", "Image4", "Image5", "Image6", "Image10", "Label1", "Label6" })
        EXPECT_TRUE(shown(name)) << name;
    for (int i : { 0, 1, 2, 3, 4, 6, 7 })
        EXPECT_TRUE(shown("Image7", i)) << i;
    EXPECT_FALSE(shown("Image8"));
    EXPECT_FALSE(shown("Image11"));
    EXPECT_FALSE(shown("Image13"));
    // Right end, close and help buttons follow the window's width; the filler meets the right end.
    const int w = window->clientWidth();
    EXPECT_EQ(c("Image4")->x(), w - 237);
    EXPECT_EQ(c("Image7", 3)->x(), w - 40);
    EXPECT_EQ(c("Image7", 4)->x(), w - 48);
    EXPECT_EQ(c("Image1")->x(), 488);
    EXPECT_EQ(c("Image1")->x() + c("Image1")->width(), w - 237);
    EXPECT_EQ(c("Shape1")->width(), w);
    // Every look control lies below the viewport.
    const QObjectList stack = window->client()->children();
    // Qt keeps sibling widgets in stacking order, lowest first, so a smaller index in the list
    // means further back.
    EXPECT_LT(stack.indexOf(c("Image9", 1)), stack.indexOf(window->viewport()));
    EXPECT_LT(stack.indexOf(c("Shape1")), stack.indexOf(c("Image3")));
}

TEST_F(Look, StylesAndStripPlaceTheViewport)
{
    struct Case {
        int style, strip;
        int top, left, rightMargin, bottomMargin;
    };
    // Styles 5 and 6 share the margins of 1 and 2. Values outside the usual range are covered too:
    // style 9 gets the margins of 3, style -4 those of 0, and a strip of 400 is cut to 320.
    const Case cases[] = {
        { 0, 0, 192, 0, 0, 5 }, { 0, 30, 192, 0, 0, 30 }, { 1, 0, 140, 0, 0, 5 }, { 5, 30, 140, 0, 0, 30 },
        { 2, 0, 199, 257, 0, 5 }, { 6, 30, 199, 257, 0, 30 }, { 3, 0, 116, 0, 229, 5 }, { 9, 400, 116, 0, 229, 320 },
        { -4, 0, 192, 0, 0, 5 },
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(start({ "QAROS(A," + std::to_string(k.style) + "," + std::to_string(k.strip) + ",x,r)" }));
        const int w = window->clientWidth();
        const int h = window->clientHeight();
        EXPECT_EQ(window->viewport()->geometry(), QRect(k.left, k.top, w - k.left - k.rightMargin, h - k.top - k.bottomMargin))
            << k.style << " " << k.strip;
        // Image9 comes in two copies and the strip chooses between them: index 1 takes the strip's
        // height, index 0 is 11 high. Without a strip the viewport leaves 5 below it, so it covers
        // the upper 6 pixels of that band.
        const int b = k.strip > 0 ? 1 : 0;
        EXPECT_TRUE(shown("Image9", b));
        EXPECT_FALSE(shown("Image9", 1 - b));
        EXPECT_EQ(c("Image9", b)->geometry(), QRect(0, h - (b ? std::min(k.strip, 320) : 11), w, b ? std::min(k.strip, 320) : 11));
        window->close();
    }
}

TEST_F(Look, StylesShowTheirBandsAndPanels)
{
    ASSERT_TRUE(start({ "QAROS(A,7,0,x,r)", "QAROS(W,0)" }));
    EXPECT_EQ(c("Image3")->tag(), "7");
    EXPECT_EQ(c("Image1")->x(), 0);
    EXPECT_FALSE(shown("Label1"));
    EXPECT_FALSE(shown("Label6"));
    EXPECT_FALSE(shown("Image10"));
    EXPECT_FALSE(shown("Label2"));
    EXPECT_TRUE(shown("Image13"));
    EXPECT_TRUE(shown("Image14"));
    EXPECT_FALSE(shown("Image17"));
    EXPECT_EQ(c("Image14")->height(), window->clientHeight() - 141);
    window->close();

    // W with 300 brings out Image17 at y = 300, where 0 left it hidden, and Image14 is now 152
    // high instead of following the window's height.
    ASSERT_TRUE(start({ "QAROS(A,2,0,x,r)", "QAROS(W,300)" }));
    EXPECT_TRUE(shown("Image11"));
    EXPECT_TRUE(shown("Image12"));
    EXPECT_FALSE(shown("Image6"));
    EXPECT_TRUE(shown("Image10"));
    EXPECT_TRUE(shown("Image17"));
    EXPECT_EQ(c("Image17")->y(), 300);
    EXPECT_EQ(c("Image14")->height(), 152);
}

TEST_F(Look, TitleLineAndRoundButtons)
{
    // The order matters: C reads the title back after B has set it without its outer spaces, and
    // the second A comes after O, which has moved the filler to 383, 105 left of its usual 488.
    ASSERT_TRUE(start({ "QAROS(A,0,0,x,r)", "QAROS(B,7,  Mon titre )", "QAROS(C,t$)", "QAROS(O,2)", "QAROS(A,1,0,x,r)" }));
    EXPECT_EQ(run.global("t$"), "Mon titre");
    EXPECT_EQ(c("Label5")->property("Alignment").toInt(), 2);
    // A second opening keeps the filler's left edge that O set and refits its width.
    EXPECT_EQ(c("Image1")->x(), 383);
    EXPECT_EQ(c("Image1")->x() + c("Image1")->width(), c("Image4")->x());
    window->close();

    ASSERT_TRUE(start({ "QAROS(A,4,0,x,r)", "QAROS(O,5)" }));
    EXPECT_EQ(c("Image1")->x(), 0); // O does nothing in styles 4 to 7
}

TEST_F(Look, TheFillerCoversTheRoundButtonsRightOfItsLeftEdge)
{
    // Three buttons: the fourth socket's button lies under the filler, the third shows. (The
    // test screen is 800 wide, so the right end starts at 563, before the fifth socket.)
    ASSERT_TRUE(start({ "QAROS(A,0,0,x,r)", "QAROS(O,3)" }));
    forms::Control* filler = c("Image1");
    ASSERT_EQ(filler->x(), 488);
    ASSERT_EQ(filler->x() + filler->width(), 563);
    // What lies on top is tested twice, by asking Qt for the widget at the button's centre and by
    // comparing the painted pixel there.
    const QImage seen = window->grab().toImage();
    const QImage fillerSeen = filler->grab().toImage();
    for (int i : { 6, 2 }) {
        forms::Control* button = c("Image7", i);
        const QPoint centre = button->geometry().center();
        QWidget* top = button->parentWidget()->childAt(centre);
        const bool covered = top == filler || filler->isAncestorOf(top);
        EXPECT_EQ(covered, i == 6) << i;
        const QPoint onWindow = button->parentWidget()->mapTo(window.get(), centre);
        const QPoint onButton = button->mapFrom(button->parentWidget(), centre);
        const QRgb expected = covered ? fillerSeen.pixel(filler->mapFrom(button->parentWidget(), centre))
                                      : button->grab().toImage().pixel(onButton);
        EXPECT_EQ(seen.pixel(onWindow), expected) << i;
    }
}

TEST_F(Look, TitleBarButtonsTakeTheirTagTipAndPicture)
{
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    const std::filesystem::path picture = folder / "bouton.png";
    ASSERT_TRUE(red.save(QString::fromStdString(picture.string())));
    // N's slot number is not the control's index: slot 3 is Image7(6), slot 1 is Image7(1) and
    // slot 5 is Image7(3). Procedure and argument are kept in the tag, as in "120:3", and 70000 is
    // capped at 65535.
    ASSERT_TRUE(start({ "QAROS(A,0,0,x,r)", "QAROS(N,3,120,3,  Aide ,absent.png)", "QAROS(N,1,70000,2,Web," + base::fileNameText(picture).bytes() + ")",
        "QAROS(N,5,40,1,Fin,x)" }));
    auto* fourth = window->look().image("Image7", 6);
    EXPECT_EQ(fourth->tag(), "120:3");
    EXPECT_EQ(fourth->toolTipText(), "Aide");
    EXPECT_EQ(fourth->picture(), window->look().image("Image7", 5)->picture()); // missing file: the default
    auto* second = window->look().image("Image7", 1);
    EXPECT_EQ(second->tag(), "65535:2");
    EXPECT_EQ(second->picture().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(c("Image7", 3)->tag(), "40:1");
    EXPECT_EQ(c("Image7", 3)->toolTipText(), "Fin");
    EXPECT_TRUE(window->look().image("Image7", 3)->picture().isNull());
    window->close();

    // Styles 4 to 7 take slot 6 only.
    ASSERT_TRUE(start({ "QAROS(A,4,0,x,r)", "QAROS(N,0,50,1,a,b)", "QAROS(N,6,60,2,Aide,b)" }));
    EXPECT_EQ(c("Image7", 0)->tag(), "0:0");
    EXPECT_EQ(c("Image7", 4)->tag(), "60:2");
}

TEST_F(Look, TitleBarClicksCallTheirProcedureOrBuiltInAction)
{
    int editors = 0;
    int browsers = 0;
    // Starts as "none" because the expected folder is empty: a handler that is never called can't
    // pass for one called with no folder.
    base::Text helpShown("none");
    tools.openImageEditor = [&editors] { ++editors; };
    tools.openBrowser = [&browsers] { ++browsers; };
    tools.openHelp = [&helpShown](const base::Text& folder) { helpShown = folder; };
    ASSERT_TRUE(start({ "QAROS(A,0,0,x,r)", "QAROS(N,3,20,3,t,x)" }));
    clickOn("Image7", 6);
    EXPECT_EQ(run.global("n"), "3");
    clickOn("Image7", 2);
    EXPECT_EQ(editors, 1);
    clickOn("Image7", 1);
    EXPECT_EQ(browsers, 1);
    EXPECT_TRUE(window->session().loaded()) << "the run goes on";
    clickOn("Image7", 4);
    EXPECT_EQ(helpShown, "");
    clickOn("Image7", 7); // no built-in action
    // Five buttons have been clicked, one of them bound by N, so procedure 20 must have run once.
    EXPECT_EQ(run.global("c"), "1");
    clickOn("Image7", 0);
    EXPECT_FALSE(window->session().loaded());
}

TEST_F(Look, ButtonsDoNothingWithoutTheLook)
{
    int editors = 0;
    tools.openImageEditor = [&editors] { ++editors; };
    ASSERT_TRUE(start({ "PAGE(A,400,300)" }));
    // Without a QAROS line the buttons are shown and tagged by hand, so that clicks reach them and
    // 20:5 would run procedure 20 if the look were on.
    c("Image7", 2)->setVisible(true);
    c("Image16", 0)->setVisible(true);
    c("Image16", 0)->setTag("20:5");
    clickOn("Image7", 2);
    clickOn("Image16", 0);
    EXPECT_EQ(editors, 0);
    EXPECT_EQ(run.global("c"), "0");
}

TEST_F(Look, RowButtonsOfStylesFourToSeven)
{
    // Button numbers start at 1 here: U,2 fills index 1, and U,9 is brought back to the last,
    // index 7, which stays hidden because S,3 shows indexes 0 to 2. The tool tip keeps its spaces,
    // while N trims its own.
    ASSERT_TRUE(start({ "QAROS(A,5,0,x,r)", "QAROS(S,3)", "QAROS(U,2,20,7,  Aller )", "QAROS(U,9,30,1,x)" }));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(shown("Image15", i), i < 3) << i;
        EXPECT_EQ(shown("Image16", i), i < 3) << i;
    }
    EXPECT_EQ(c("Image16", 1)->tag(), "20:7");
    EXPECT_EQ(c("Image16", 1)->toolTipText(), "  Aller ");
    EXPECT_EQ(c("Image16", 7)->tag(), "30:1");
    clickOn("Image16", 1);
    EXPECT_EQ(run.global("n"), "7");
    clickOn("Image16", 0); // "0:0": nothing
    EXPECT_EQ(run.global("c"), "1");
    window->close();

    ASSERT_TRUE(start({ "QAROS(A,5,0,x,r)", "QAROS(S,8)", "QAROS(T)" }));
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(shown("Image16", i));
    window->close();

    ASSERT_TRUE(start({ "QAROS(A,1,0,x,r)", "QAROS(S,8)", "QAROS(U,1,20,7,a)" }));
    EXPECT_FALSE(shown("Image16", 0));
    EXPECT_EQ(c("Image16", 0)->tag(), "0:0");
}

TEST_F(Look, HelpFolderAndCover)
{
    std::filesystem::create_directories(folder / "aide" / "prog" / "doc");
    // The second Q names a folder that does not exist: it gives 0, and R then returns an empty
    // text instead of the folder found before. The spaces round prog are dropped.
    ASSERT_TRUE(start({ "QAROS(A,0,0,x,r)", "QAROS(Q,aide, prog ,doc,f)", "QAROS(R,d$)", "QAROS(Q,aide,prog,rien,g)",
        "QAROS(R,e$)", "QAROS(Q,aide,prog,doc,f)", "QAROS(P,1)" }));
    EXPECT_EQ(run.global("f"), "1");
    EXPECT_EQ(run.global("d$"), base::fileNameText(folder / "aide" / "prog" / "doc").bytes());
    EXPECT_EQ(run.global("g"), "0");
    EXPECT_EQ(run.global("e$"), "");
    EXPECT_TRUE(shown("Image8"));
    EXPECT_FALSE(shown("Image7", 4));
}

TEST_F(Look, TextLiteralTargetSetsErrorOne)
{
    // The bad target ends the run during start(), which returns false before showing the window;
    // the window must still exist then, as the error is read from its session.
    EXPECT_FALSE(start({ "QAROS(A,0,0,x,r)", "QAROS(C,abc)" }));
    EXPECT_EQ(window->session().endError(), 1);
    EXPECT_FALSE(start({ "QAROS(A,0,0,x,r)", "QAROS(R,abc)" }));
    EXPECT_EQ(window->session().endError(), 1);
}

}
