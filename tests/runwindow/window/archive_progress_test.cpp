// The archive progress bar of the run window: placed and shown by a program,
// moved by the archives only while it shows, hidden again.

#include "fake_interpreter.h"

#include "runwindow/run_window.h"

#include "forms/control.h"
#include "forms/progress_bar.h"

#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

using runwindow::test::FakeInterpreter;

// The window is built on the interpreter, so the interpreter must be declared first. The script
// reference is the same window seen through the ScriptWindow interface.
struct ArchiveBar : ::testing::Test {
    FakeInterpreter interpreter;
    runwindow::RunWindow window { interpreter };
    kiv::ScriptWindow& script = window;

    // The result is dereferenced unchecked, so the window must have a progress bar named XArchiv.
    forms::ProgressBar& bar() { return *dynamic_cast<forms::ProgressBar*>(window.control("XArchiv")); }
};

TEST_F(ArchiveBar, ShowingPlacesTheBarWithAnEmptyRange)
{
    EXPECT_FALSE(script.archiveProgressVisible());
    script.showArchiveProgress({ 10, 20, 300, 25, 1, 1, 1, 0x0000FF, 0x00FF00 });
    EXPECT_TRUE(script.archiveProgressVisible());
    EXPECT_EQ(bar().property("Max").toNumber(), 1);
    EXPECT_EQ(bar().property("Value").toNumber(), 0);
    EXPECT_EQ(bar().bar()->orientation(), Qt::Vertical);
    // The value comes first and the maximum second: 3 of 7.
    script.setArchiveProgress(3, 7);
    EXPECT_EQ(bar().property("Max").toNumber(), 7);
    EXPECT_EQ(bar().property("Value").toNumber(), 3);
    // Both numbers go down here, and the bar must follow: it takes what it is given rather than
    // only moving forward.
    script.setArchiveProgress(2, 4);
    EXPECT_EQ(bar().property("Max").toNumber(), 4);
    EXPECT_EQ(bar().property("Value").toNumber(), 2);
    script.hideArchiveProgress();
    EXPECT_FALSE(script.archiveProgressVisible());
}

}
