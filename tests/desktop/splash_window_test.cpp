/*
 * Checks the splash window's fixed texts and size and how its animation follows its visibility.
 * The tests differ in where the animation comes from: the install folder, a shipped file passed
 * separately, or nowhere. Scratch folders keep the cases apart.
 */
#include "desktop/splash_window.h"

#include "support/test_output.h"

#include <QLabel>
#include <QMovie>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(SplashWindow, ShowsTitleVersionAndPlaysItsAnimation)
{
    const auto install = qaros::test::scratchFolder("splash");
    fs::copy_file(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "ani3.gif", install / "ani3.gif");
    desktop::SplashWindow splash(install);
    EXPECT_EQ(splash.size(), QSize(538, 248));
    EXPECT_EQ(splash.title()->text(), "QAR OS ZEZIV");
    EXPECT_EQ(splash.version()->text(), "V.3.3.9");
    splash.show();
    EXPECT_EQ(splash.animation()->state(), QMovie::Running);
    EXPECT_EQ(splash.animation()->frameCount(), 8);
    splash.grab().save(QString::fromStdString((qaros::test::outputFolder() / "splash.png").string()));
}

TEST(SplashWindow, PlaysItsAnimationOnlyWhileShown)
{
    const auto install = qaros::test::scratchFolder("splash-hidden");
    fs::copy_file(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "ani3.gif", install / "ani3.gif");
    desktop::SplashWindow splash(install);
    splash.show();
    ASSERT_EQ(splash.animation()->state(), QMovie::Running);
    // Hiding must stop the movie, so that no frames are decoded for a window nobody sees.
    splash.hide();
    EXPECT_EQ(splash.animation()->state(), QMovie::NotRunning);
    splash.show();
    EXPECT_EQ(splash.animation()->state(), QMovie::Running) << "shown again, it plays from the start";
    // No events are processed between show and this check, so the movie has had no chance to move
    // on from its first frame.
    EXPECT_EQ(splash.animation()->currentFrameNumber(), 0);
}

TEST(SplashWindow, WithoutItsAnimationShowsTheRest)
{
    const auto install = qaros::test::scratchFolder("splash-empty");
    desktop::SplashWindow splash(install);
    splash.show();
    // The folder is empty and no second path is given, so the movie has no file. The window must
    // still appear.
    EXPECT_FALSE(splash.animation()->isValid());
    EXPECT_TRUE(splash.isVisible());
}

TEST(SplashWindow, OnAFirstStartPlaysTheShippedAnimation)
{
    const auto install = qaros::test::scratchFolder("splash-first");
    const auto shipped = fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "ani3.gif";
    // The scratch folder has no animation yet, so the frames can come only from the path in the
    // second argument.
    desktop::SplashWindow splash(install, QString::fromStdString(shipped.string()));
    splash.show();
    EXPECT_EQ(splash.animation()->state(), QMovie::Running);
    EXPECT_EQ(splash.animation()->frameCount(), 8);
}

}
