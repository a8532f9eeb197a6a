#include "window_program.h"

#include "base/text_encoding.h"
#include "media/media_player.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace runwindow;

struct VideoPlayer : test::WindowProgram {
    // The install folder as a program writes it.
    std::string folder = base::fileNameText(install).bytes();

    std::string g(const char* name) { return run.global(name); }

    // Two seconds of ffmpeg's moving test picture, without sound or with a tone: the machine may
    // have no sound device. Its path as a program writes it.
    std::string video(bool withSound = false)
    {
        const std::filesystem::path path = install / (withSound ? "film-son.mp4" : "film.mp4");
        const std::string tone = withSound ? "-f lavfi -i sine=frequency=440:duration=2 -c:a aac -shortest " : "";
        const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc=duration=2:size=160x120:rate=10 " + tone
            + "-pix_fmt yuv420p '" + path.string() + "'";
        return std::system(command.c_str()) == 0 ? base::fileNameText(path).bytes() : std::string();
    }

    forms::Control* panel() { return window->control("Pvideo1", 0); }

    // Under an X server the frames are taken from the screen, as a person sees the window: two
    // of them, a second apart, differ.
    void expectMovingPictures(const std::string& path, const QString& shotName)
    {
        ASSERT_TRUE(start({ "VIDEO(A,10,10,160,120)", "VIDEO(G," + path + ")" }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        media::MediaPlayer& player = window->mediaPlayer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.playState() == media::MediaPlayer::Playing; }, 5000));
        auto shot = [&] {
            QApplication::processEvents();
            const QImage image = window->screen()->grabWindow(window->winId()).toImage();
            return image.copy(QRect(panel()->mapTo(window.get(), QPoint(0, 0)), QSize(160, 120)));
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() > 200; }, 5000));
        const QImage first = shot();
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.position() > 900; }, 5000));
        const QImage second = shot();
        EXPECT_NE(first, second);
        const QString out = qEnvironmentVariable("QAROS_TEST_OUTPUT", QDir::tempPath());
        QDir().mkpath(out);
        second.save(out + "/" + shotName);
    }
};

TEST_F(VideoPlayer, APanelIsPlacedAFileOpenedAndPlayedPausedAndClosed)
{
    const std::string path = video();
    if (path.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(start({ "VIDEO(P,p)", "VIDEO(M,m)", "VIDEO(A,10,20,160,120)", "VIDEO(E,e)", "VIDEO(B,30,40,200,150)",
                          "VIDEO(C,x,y,w,h)", "VIDEO(G,  " + path + "  )", "VIDEO(I,t$)", "VIDEO(L,150)", "VIDEO(M,m2)" },
        { "VIDEO(K,1)", "VIDEO(N,s1)", "VIDEO(K,5)", "VIDEO(N,s2)", "VIDEO(K,-1)", "VIDEO(N,s0)",
            "VIDEO(G," + folder + "/none.mp4)", "VIDEO(I,t2$)", "VIDEO(N,s3)", "VIDEO(J," + folder + "/none.mp4)", "VIDEO(J," + path + ")",
            "VIDEO(I,texte)", "after=1" }));
    EXPECT_EQ(g("p") + g("m") + g("e"), "0501");
    EXPECT_EQ(g("x") + "," + g("y") + "," + g("w") + "," + g("h"), "30,40,200,150");
    // B moves the panel only: the player keeps the size A gave it.
    EXPECT_EQ(window->mediaPlayer().screen()->size(), QSize(160, 120));
    EXPECT_EQ(g("t$"), path);
    EXPECT_EQ(g("m2"), "100");
    media::MediaPlayer& player = window->mediaPlayer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.playState() == media::MediaPlayer::Playing; }, 5000));
    window->runProcedure(30, 0);
    EXPECT_EQ(g("s1") + g("s2") + g("s0"), "231");
    EXPECT_EQ(g("t2$"), "");
    EXPECT_EQ(g("s3"), "1");
    EXPECT_EQ(player.url(), "");
    EXPECT_EQ(run.engine.ScriptError, 1);
    EXPECT_EQ(g("after"), "0");
    // J opens the file in a player window of its own, once: the missing file opens none.
    int players = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == "film.mp4") {
            ++players;
            top->close();
        }
    EXPECT_EQ(players, 1);
}

// O 1 shows the video on the whole screen, O 0 puts it back in its panel at the panel's size.
TEST_F(VideoPlayer, LeavingFullScreenPutsTheVideoBackInItsPanel)
{
    const std::string path = video();
    if (path.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(start({ "VIDEO(A,10,20,400,300)", "VIDEO(G," + path + ")" }, { "VIDEO(O,1)", "VIDEO(P,full)" }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* screen = window->mediaPlayer().screen();
    ASSERT_NE(screen, nullptr);
    const QRect inPanel = screen->geometry();
    window->runProcedure(30, 0);
    EXPECT_EQ(g("full"), "1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->isFullScreen(); }, 2000));
    // The window manager sizes the full screen and the video plays there a while.
    QTest::qWait(500);
    ASSERT_TRUE(run.load({ "!\tKIV\r\nVIDEO(O,0)\r\nVIDEO(P,full)\r\nTERMINE(B)\r\n" }));
    window->runProcedure(10, 0);
    EXPECT_EQ(g("full"), "0");
    // A window manager answers the return late: wait for it.
    QTest::qWait(500);
    EXPECT_FALSE(screen->isWindow());
    EXPECT_EQ(screen->geometry(), inPanel);

    // On the whole screen again, Escape, a double click and closing the window each bring it back.
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(screen, Qt::Key_Escape); },
        [&] { QTest::mouseDClick(screen, Qt::LeftButton, {}, screen->rect().center()); },
        [&] { screen->close(); },
    };
    for (const auto& leave : ways) {
        ASSERT_TRUE(run.load({ "!\tKIV\r\nVIDEO(O,1)\r\nTERMINE(B)\r\n" }));
        window->runProcedure(10, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->isFullScreen(); }, 2000));
        QTest::qWait(300);
        leave();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->isWindow(); }, 2000)) << "back in its panel";
        QTest::qWait(300);
        EXPECT_TRUE(screen->isVisible()) << "the panel keeps its video";
        EXPECT_EQ(screen->geometry(), inPanel);
    }
}

TEST_F(VideoPlayer, AVideoMadeByFfmpegShowsFramesThatDiffer)
{
    const std::string path = video();
    if (path.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "video frames are drawn on a real display only";
    expectMovingPictures(path, "video_frame.png");
}

// A sound track, which a machine without a sound device cannot play, leaves the pictures moving.
TEST_F(VideoPlayer, AVideoMadeByFfmpegWithASoundTrackShowsFramesThatDiffer)
{
    const std::string path = video(true);
    if (path.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "video frames are drawn on a real display only";
    expectMovingPictures(path, "video_frame_sound.png");
}

}
