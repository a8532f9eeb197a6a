/*
 * Starts the application on fixed machine facts and finds icons on its desktop by caption. start()
 * comes first: showDesktop() hands the state that the start-up built to the session.
 */
#include "support/started_desktop.h"

#include "desktop/desktop_icons.h"
#include "desktop/desktop_window.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace qaros::test {

app::PlatformFacts fullHdFacts(const std::filesystem::path&)
{
    app::PlatformFacts facts;
    facts.screenWidthPixels = 1920;
    facts.screenHeightPixels = 1080;
    facts.systemLanguageName = "French";
    facts.userName = "alice";
    return facts;
}

// Without a sink from the test, each message is recorded by ADD_FAILURE, which fails the test but
// lets it run on.
StartedDesktop::StartedDesktop(const std::filesystem::path& installFolder, app::Startup::MessageSink messages)
    : startup(installFolder, messages ? std::move(messages) : [](const std::string& message) { ADD_FAILURE() << message; }, fullHdFacts)
{
}

bool StartedDesktop::start()
{
    return startup.run() == app::StartupOutcome::Ready;
}

desktop::DesktopWindow& StartedDesktop::showDesktop()
{
    session.showDesktop(startup.state());
    return *session.window();
}

desktop::DesktopIcon* desktopIconCaptioned(const desktop::DesktopWindow& desk, const QString& caption)
{
    // When several icons share the caption, the lowest index wins.
    for (int i = 0; i < desktop::DesktopIconCount; ++i)
        if (desk.desktopIcon(i)->caption()->text() == caption)
            return desk.desktopIcon(i);
    return nullptr;
}

}
