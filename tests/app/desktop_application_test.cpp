// The desktop's application object, driven as a user drives it: a click whose
// handler throws is reported and dropped, and the desktop goes on.

#include "app/desktop_application.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

namespace {

// Each case clicks a button whose handler throws, then a second button whose handler counts, so a
// fault that stopped event delivery would show as a missing count.
TEST(DesktopApplication, AnExceptionOutOfAClickIsReportedInFrenchAndTheDesktopGoesOn)
{
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* reported;
    };
    // The rows differ in what can be caught: a filesystem error whose accented path must come
    // through intact, std::bad_alloc, and an int, which no handler for std::exception catches.
    const Case cases[] = {
        { "Fichier Été", [] { throw std::filesystem::filesystem_error("exists", "secret/Été.txt", std::make_error_code(std::errc::permission_denied)); }, "secret/Été.txt" },
        { "Mémoire", [] { throw std::bad_alloc(); }, "mémoire insuffisante" },
        { "Autre", [] { throw 42; }, "exception inconnue" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton faulty(QString::fromUtf8(c.name));
        QPushButton sound(QStringLiteral("Théâtre"));
        QObject::connect(&faulty, &QPushButton::clicked, c.fault);
        int soundClicks = 0;
        QObject::connect(&sound, &QPushButton::clicked, [&] { ++soundClicks; });
        faulty.show();
        sound.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&faulty));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sound));

        // The capture spans just the faulty click. mouseClick() delivers its events before it
        // returns, so the report is already written when the capture ends.
        testing::internal::CaptureStderr();
        QTest::mouseClick(&faulty, Qt::LeftButton);
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_NE(reported.find("événement est abandonné"), std::string::npos) << reported;
        EXPECT_NE(reported.find(c.reported), std::string::npos) << reported;

        // The event loop runs on: a posted call and the next click are delivered.
        bool posted = false;
        // A zero timer fires only once events are processed, which happens at the latest in the
        // qWaitFor below.
        QTimer::singleShot(0, [&] { posted = true; });
        QTest::mouseClick(&sound, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return posted; }, 2000));
        EXPECT_EQ(soundClicks, 1);
    }
}

}

int main(int argc, char** argv)
{
    // Set before the application is constructed, since Qt picks its platform plugin then; a
    // platform already named in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    app::DesktopApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
