#include "app/desktop_start.h"
#include "app/startup.h"

#include "desktop/desktop_window.h"
#include "editor/program_editor_panel.h"
#include "support/test_output.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

app::PlatformFacts fullHd(const fs::path&)
{
    app::PlatformFacts facts;
    facts.screenWidthPixels = 1920;
    facts.screenHeightPixels = 1080;
    facts.systemLanguageName = "French";
    facts.userName = "alice";
    return facts;
}

// Starts Qaros on folder and records what the install folder holds when the splash shows.
void startOn(const fs::path& folder, bool expectPrepared)
{
    std::vector<std::string> messages;
    app::Startup startup(folder, [&](const std::string& message) { messages.push_back(message); }, fullHd);
    app::DesktopSession session;
    bool preparedAtSplash = false;
    startup.setSplash([&] {
        preparedAtSplash = fs::exists(folder / "lang.dat");
        session.showSplash(folder);
    });
    ASSERT_EQ(startup.run(), app::StartupOutcome::Ready);
    EXPECT_TRUE(session.splashShown());
    EXPECT_EQ(preparedAtSplash, expectPrepared);
    EXPECT_TRUE(messages.empty());

    session.showDesktop(startup.state());
    EXPECT_FALSE(session.splashShown());
    ASSERT_NE(session.window(), nullptr);
    EXPECT_TRUE(session.window()->isVisible());
    EXPECT_EQ(session.window()->editorPanel().combo4()->currentText(), "Divers");
    EXPECT_FALSE(QApplication::overrideCursor());
    for (const char* file : { "fond.jpg", "ani1.gif", "ani3.gif", "mes documents", "documentation", "temp" })
        EXPECT_TRUE(fs::exists(folder / file)) << file;
}

TEST(DesktopStart, SplashComesBeforeTheFolderIsPreparedAndTheDesktopAfter)
{
    const auto folder = qaros::test::scratchFolder("desktop-start") / "qaros";
    startOn(folder, false);
    startOn(folder, true);
}

}
