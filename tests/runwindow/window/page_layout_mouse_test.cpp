// A page layout in a run window driven with the mouse and the keys: the window routes the
// mouse of its picture frame to the frame editor, which drags, resizes and edits frames in place,
// and a frame's click runs its procedure.

#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/picture_box.h"
#include "support/test_output.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>


namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct PageLayoutMouse : ::testing::Test, test::WindowRun {
    PageLayoutMouse()
        : WindowRun(qaros::test::installFolder("page_layout_mouse"))
    {
    }

    // Procedure 10 opens a 640 × 480 window with picture frame 0 (300 × 200, white) and runs the lines.
    bool start(std::initializer_list<std::string> first, std::vector<std::string> more)
    {
        std::vector<std::string> lines = { "!\tKIV", "n=0", "PAGE(A,640,480)", "IMAGE(A,0,0,0,300,200,0,0,0,16777215,0,0)" };
        lines.insert(lines.end(), first.begin(), first.end());
        std::vector<std::string> blocks = { procedureLines(lines) };
        blocks.insert(blocks.end(), more.begin(), more.end());
        return WindowRun::start(blocks, workInInstallFolder());
    }

    std::string g(const char* name) { return run.global(name); }
    QRgb pixel(int x, int y) { return pictureFrame(*window, 0)->surface().image().pixel(x, y) & 0xFFFFFF; }

    void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void drag(QWidget* target, Qt::MouseButton button, QPoint from, QPoint to)
    {
        mouse(target, QEvent::MouseButtonPress, button, button, from);
        mouse(target, QEvent::MouseMove, Qt::NoButton, button, QPoint((from.x() + to.x()) / 2, (from.y() + to.y()) / 2));
        mouse(target, QEvent::MouseMove, Qt::NoButton, button, to);
        mouse(target, QEvent::MouseButtonRelease, button, Qt::NoButton, to);
    }
};

TEST_F(PageLayoutMouse, AFrameIsDraggedResizedAndEditedInPlaceWithTheMouseAndKeys)
{
    ASSERT_TRUE(start({ "PAO(C,p,cadre,1,1,20,20,50,40,x)", "PAO(I,1,1,255)", "ACTIVEPAO(E,1,1,3)",
                          "PAO(C,p,appel,1,2,200,100,40,40,x)", "ACTIVEPAO(E,1,2,4)", "ACTIVEPAO(G,1,2,50,7,g)",
                          "PAO(V,0,1,3,v)", "DIRECTPAO(E,0,70,60,hp,hf)", "DIRECTPAO(E,0,71,60,mp,mf)",
                          "DIRECTPAO(G,0,1,1,1)", "DIRECTPAO(I,mode)" },
        { procedureLines({ "!\tPose", "DIRECTPAO(G,0,1,1,2)", "PAO(F,1,1,l,t,w,h)", "DIRECTPAO(I,mode2)" }),
            procedureLines({ "!\tEdite", "DIRECTPAO(J,0,1,1)" }),
            procedureLines({ "!\tLit", "PAO(S,1,1,sp$,st$)", "DIRECTPAO(F,fb,fx,fy,fp,ff)" }), procedureLines({ "!\tAppel", "n=V0" }),
            procedureLines({ "!\tClic", "DIRECTPAO(J,0,1,2)" }) }));
    window->show();
    // The right and bottom edges belong to the frame.
    EXPECT_EQ(g("hp") + g("hf") + g("mp") + g("mf"), "1100");
    EXPECT_EQ(g("mode"), "1");
    QWidget* frame = pictureFrame(*window, 0);
    drag(frame, Qt::LeftButton, { 25, 25 }, { 100, 80 });
    drag(frame, Qt::RightButton, { 100, 80 }, { 130, 140 });
    EXPECT_EQ(frameLine(*window, 5, 0)->property("X1").toNumber(), 100);
    window->runProcedure(20, 0);
    EXPECT_EQ(g("l") + "," + g("t") + "," + g("w") + "," + g("h"), "100,80,30,60");
    EXPECT_EQ(g("mode2"), "0");
    EXPECT_FALSE(selectionShape(*window, 0)->isShownFlag());
    // The page is drawn again with the frame in its new place.
    EXPECT_EQ(pixel(110, 100), 0xFF0000u);
    EXPECT_EQ(pixel(30, 30), 0xFFFFFFu);

    window->runProcedure(30, 0);
    forms::Control* editor = window->control("EDitpao");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->isShownFlag());
    EXPECT_EQ(editor->tag(), "0:1");
    EXPECT_EQ(editor->property("Left").toNumber(), 102);
    EXPECT_EQ(editor->property("Top").toNumber(), 83);
    EXPECT_EQ(editor->property("Width").toNumber(), 29);
    auto* line = editor->findChild<QLineEdit*>();
    ASSERT_TRUE(line);
    line->selectAll();
    QTest::keyClicks(line, "Salut");
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_FALSE(editor->isShownFlag());
    EXPECT_EQ(editor->tag(), "0:0");
    window->runProcedure(40, 0);
    EXPECT_EQ(g("st$"), "Salut");
    // The last mouse event was the release at the frame's new bottom-right corner.
    EXPECT_EQ(g("fb") + "," + g("fx") + "," + g("fy") + "," + g("fp") + "," + g("ff"), "0,130,140,1,1");
    int ink = 0;
    for (int y = 80; y <= 140; ++y)
        for (int x = 100; x <= 130; ++x)
            ink += (pixel(x, y) & 0xFF) < 0x80 ? 1 : 0;
    EXPECT_GT(ink, 5);

    // A frame whose click calls a procedure runs it with its argument.
    window->runProcedure(60, 0);
    EXPECT_EQ(g("n"), "7");
}

}
