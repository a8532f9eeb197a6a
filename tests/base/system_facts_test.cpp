#include "base/system_facts.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemFacts, LanguageNames)
{
    struct Case {
        const char* locale;
        const char* name;
    };
    const Case cases[] = {
        { "fr_FR.UTF-8", "French" }, { "fr_CA", "French" }, { "de_AT.UTF-8@euro", "German" },
        { "pt_BR", "Portuguese" }, { "nb_NO.UTF-8", "Norwegian" }, { "en_GB.UTF-8", "English" },
        { "ar_EG", "English" }, { "C", "English" }, { "POSIX", "English" }, { "", "English" },
        { "sr_RS@latin", "Serbian" }, { "FR", "French" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::languageNameOfLocale(c.locale), c.name) << c.locale;
}

TEST(SystemFacts, VersionAndUser)
{
    EXPECT_TRUE(base::isWindowsNT());
    EXPECT_EQ(base::windowsVersionName(), "");
    EXPECT_EQ(base::WindowsVersionCode, 255);
    EXPECT_FALSE(base::userName().empty());
}

TEST(SystemFacts, SessionEndsAreNeverForced)
{
    std::vector<std::vector<std::string>> requests;
    base::SessionControl control([&](const std::vector<std::string>& arguments) {
        requests.push_back(arguments);
        return true;
    });
    EXPECT_TRUE(control.end(base::SessionEnd::PowerOff, true));
    EXPECT_TRUE(control.end(base::SessionEnd::ShutDown, false));
    EXPECT_TRUE(control.end(base::SessionEnd::Reboot, true));
    const std::vector<std::vector<std::string>> expected {
        { "systemctl", "poweroff" }, { "systemctl", "poweroff" }, { "systemctl", "reboot" } };
    EXPECT_EQ(requests, expected);

    EXPECT_FALSE(control.end(base::SessionEnd::LogOff, true));
    bool loggedOff = false;
    control.setLogOffHandler([&] { loggedOff = true; });
    EXPECT_TRUE(control.end(base::SessionEnd::LogOff, true));
    EXPECT_TRUE(loggedOff);
    EXPECT_EQ(requests.size(), 3u);
}

}
