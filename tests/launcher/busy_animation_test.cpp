#include "launcher/busy_animation.h"

#include <QLabel>
#include <QMovie>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BusyAnimation, PlaysRaisedWhileTheProgramStartsAndHidesOnceItsWindowHasLoaded)
{
    QWidget window;
    auto* animation = new QLabel(&window);
    new QLabel(&window); // a later sibling, above the animation until it is raised
    QMovie movie(QString::fromStdString(QAROS_SOURCE_DIR "/resources/install/ani1.gif"));
    animation->setMovie(&movie);
    animation->hide();
    window.show();
    std::vector<bool> told;

    launcher::LaunchRequest request;
    launcher::playBusyAnimation(request, *animation, movie, [&](bool busy) { told.push_back(busy); });
    request.starting();
    EXPECT_TRUE(animation->isVisible());
    EXPECT_EQ(movie.state(), QMovie::Running);
    EXPECT_EQ(window.children().last(), animation);
    request.windowLoaded();
    EXPECT_FALSE(animation->isVisible());
    EXPECT_EQ(movie.state(), QMovie::NotRunning);
    EXPECT_EQ(told, (std::vector<bool> { true, false }));
}

TEST(BusyAnimation, NeedsNoOtherBusyMarks)
{
    QLabel animation;
    QMovie movie(QString::fromStdString(QAROS_SOURCE_DIR "/resources/install/ani1.gif"));
    launcher::LaunchRequest request;
    launcher::playBusyAnimation(request, animation, movie);
    request.starting();
    EXPECT_EQ(movie.state(), QMovie::Running);
    request.windowLoaded();
    EXPECT_TRUE(animation.isHidden());
}

}
