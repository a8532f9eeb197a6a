/*
 * Runs short scripts that load a two-cell bitmap as sprites, move sprites or picture frames, and
 * checks where they end up. The fixture saves the bitmap first; start() then runs the script,
 * whose variables are read through run and whose controls through host. One test calls the tick by
 * hand so that its positions are exact, another lets the real timer tick. A script must have
 * created a sprite before sprite() is asked for it.
 */
#include "host_program.h"
#include "procedure_lines.h"

#include "runwindow/input/script_timers.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sprites/periodic_actions.h"
#include "runwindow/statements/surfaces/sprite_family.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "forms/picture_box.h"
#include "forms/timer.h"
#include "gfx/picture.h"
#include "support/test_output.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// Two cells of 16 x 16: red with a magenta (transparent) left half, then green.
QImage sheetPicture()
{
    QImage sheet(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            sheet.setPixel(x, y, x < 8 ? qRgb(255, 0, 255) : x < 16 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    return sheet;
}

struct Animation : ::testing::Test {
    std::filesystem::path folder = qaros::test::installFolder("animation");
    test::HostProgram program { folder };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;
    // The sprite sheet, as a program names it.
    std::string sheet = base::fileNameText(folder / "Balle \u00c9t\u00e9.bmp").bytes();

    // The scripts load the sheet by name, so it has to be on disk before start(). EXPECT is used
    // because a gtest ASSERT cannot return from a constructor.
    Animation() { EXPECT_TRUE(gfx::savePicture(sheetPicture(), folder / "Balle \u00c9t\u00e9.bmp", gfx::Bmp)); }

    bool start(const std::vector<std::string>& blocks) { return program.start(blocks); }
    gfx::Sprite& sprite(int n) { return *spriteFamily(host).usable(n); }
};

TEST_F(Animation, SlotsMoveSpritesBounceOnCollisionsAndAnimateCells)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,0,0,0,120,60,0,0,0,16777215,0,0)", "SPRITE(A,0)",
        "SPRITE(C,1,2,1,16711935," + sheet + ",a)", "SPRITE(C,2,2,1,16711935," + sheet + ",b)", "SPRITE(F,1,1)", "SPRITE(F,2,1)",
        "SPRITE(E,1,1)", "SPRITE(E,2,2)", "SPRITE(K,1,0,0,10)", "SPRITE(K,2,0,80,10)", "INTERRUPTION(Y,1,0,0,120,60)",
        "INTERRUPTION(G,1,3,1,10,0,1,0,0)", "INTERRUPTION(T,1,1,2,0)", "INTERRUPTION(U,1,f,l,c)", "INTERRUPTION(H,1,1)",
        "INTERRUPTION(Z,1)", "INTERRUPTION(G,2,3,2,0,5,0,0,0)", "INTERRUPTION(O,2,2)", "INTERRUPTION(H,2,1)",
        "INTERRUPTION(C,20)", "INTERRUPTION(D,ms)", "INTERRUPTION(R,slot)" }) }));
    EXPECT_EQ(run.global("f"), "1");
    EXPECT_EQ(run.global("l"), "2");
    EXPECT_EQ(run.global("ms"), "20");
    EXPECT_EQ(run.global("slot"), "-1");
    // Slot 1 walks sprite 1 right by 10 a tick, meets sprite 2 at the 7th tick and turns back.
    for (int tick = 0; tick < 8; ++tick)
        runInterruptionTick(host);
    // Six ticks bring x to 60. A step to 70 would put the right edge at 86, past sprite 2's left
    // edge at 80, so the seventh tick only turns the step round and the eighth goes back to 50.
    EXPECT_EQ(sprite(1).x(), 50);
    EXPECT_EQ(periodicActions(host).at(1, StepX), -10);
    // Seven committed moves: cells 2, 1, 2, ... end on 2.
    EXPECT_EQ(sprite(1).cell(), 2);
    // Slot 2 (divider 2) moved sprite 2 down on ticks 3 and 6 only; then its action 0 stops it at the bottom.
    EXPECT_EQ(sprite(2).y(), 20);
    for (int tick = 0; tick < 30; ++tick)
        runInterruptionTick(host);
    // Moving on one tick in three, sprite 2 goes from 20 to 40 on ticks 9, 12, 15 and 18. Another
    // 5 would end at 45 + 16 = 61 in a frame 60 high, so the step is dropped whole, not cut to the
    // 44 that would still fit.
    EXPECT_EQ(sprite(2).y(), 40);
    EXPECT_EQ(periodicActions(host).at(2, SlotEnabled), 0);
    // The tick copied the stage to frame 0: sprite 2's green cell at (80, 40).
    EXPECT_EQ(pictureFrame(host, 0)->surface().image().pixel(85, 45) | 0xFF000000, qRgb(0, 255, 0));
}

TEST_F(Animation, TheInterruptionTimerTicksWhileEnabled)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,0,0,0,120,60,0,0,0,16777215,0,0)", "SPRITE(A,0)",
        "SPRITE(C,1,2,1,16711935," + sheet + ",a)", "SPRITE(F,1,1)", "SPRITE(K,1,0,0,0)", "INTERRUPTION(G,0,3,1,1,0,0,0,0)",
        "INTERRUPTION(H,0,1)", "INTERRUPTION(C,5)", "INTERRUPTION(A,1)", "INTERRUPTION(B,on)" }) }));
    EXPECT_EQ(run.global("on"), "1");
    host.windowControl().show();
    // The macro keeps the event loop running until the condition holds or five seconds pass. How
    // many ticks fit in depends on the machine, hence a lower bound and not an exact position.
    QTRY_VERIFY_WITH_TIMEOUT(sprite(1).x() >= 3, 5000);
    host.timers().interruptions().setProperty("Enabled", false);
}

TEST_F(Animation, ASpriteSheetIsLoadedThroughTheInstallFolderWrittenInAnyCase)
{
    const std::string install = base::fileNameText(folder).bytes();
    // The folder is spelt in small and then in capital letters while the file name keeps its case,
    // so a case-sensitive file system needs the folder part matched without regard to case.
    for (const std::string& written : { base::lowerCase(install), base::upperCase(install) }) {
        ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,0,0,0,120,60,0,0,0,16777215,0,0)", "SPRITE(A,0)",
            "SPRITE(C,1,2,1,16711935," + written + "/Balle \xC9t\xE9.bmp,a)" }) }));
        EXPECT_EQ(run.global("a"), "1") << written;
        EXPECT_EQ(sprite(1).width(), 16) << written;
    }
}
}

namespace {

TEST_F(Animation, MovesFollowBoundsGridAndCollisions)
{
    // The first move would take frame 0's right edge to 160 + 50 + 10 = 220, outside the room set
    // by E, so x stays. E with zeros lifts the bounds; the move by 100 would then reach 310, past
    // frame 1's left edge at 300, and is a hit that leaves frame 0 at 160.
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,0,160,0,50,20,0,0,0,255,0,0)",
        "IMAGE(A,1,300,0,20,20,0,0,0,65280,0,0)", "DEPLACEX(E,0,10,0,200,100)", "DEPLACEX(M,1,1,0,10,5,0,0,blocked)",
        "DEPLACEX(G,8,1)", "DEPLACEX(I,1)", "DEPLACEX(E,0,0,0,0,0)", "DEPLACEX(M,1,1,0,100,0,0,0,hit)",
        "DEPLACEX(L,mc,mi,hc,hi,ht)", "DEPLACEX(K,kc,ki)", "DEPLACEX(M,1,1,0,-3,0,0,0,free)", "DEPLACEX(L,mc2,mi2,hc2,hi2,ht2)",
        "DEPLACEX(O,10,0,0,0,ox,oy)", "DEPLACEX(H,sx,sy)" }) }));
    EXPECT_EQ(run.global("blocked"), "3");
    EXPECT_EQ(run.global("hit"), "1");
    EXPECT_EQ(run.global("mc"), "2");
    EXPECT_EQ(run.global("hc"), "2");
    EXPECT_EQ(run.global("hi"), "1");
    EXPECT_EQ(run.global("kc"), "2");
    EXPECT_EQ(run.global("free"), "0");
    EXPECT_EQ(run.global("hc2"), "0");
    EXPECT_EQ(run.global("ox"), "1");
    EXPECT_EQ(run.global("oy"), "0.1");
    EXPECT_EQ(run.global("sx"), "8");
    // The blocked axis stayed, the free one moved; then 160 - 3 = 157 snapped to 152.
    EXPECT_EQ(pictureFrame(host, 0)->property("Top").toInt(), 5);
    // Snapping goes down to the grid line, not to the nearest one, which would be 160.
    EXPECT_EQ(pictureFrame(host, 0)->property("Left").toInt(), 152);
}

}
