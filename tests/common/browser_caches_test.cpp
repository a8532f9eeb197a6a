// Cleaning the browser caches of the cache list: every listed folder is
// emptied, and a report tells how it went.

#include "common/browser_caches.h"

#include "base/file_operations.h"
#include "common/message_box.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "support/test_output.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using common::test::click;
using common::test::whenModal;

// The text the message box showed for one cleaning, empty when none showed.
std::string reportOf(int report)
{
    std::string shown;
    // The handler is set up before the cleaning starts, because the message box is modal and holds
    // CleanBrowserCaches until it is closed. The report is read from the caption of the box's
    // button, and the click on that button lets the cleaning return.
    whenModal("fmsgbox", [&](forms::Form& box) {
        auto& button = *static_cast<controls::FlatBtn*>(box.control("Command1"));
        shown = button.caption().bytes();
        click(button);
    });
    common::CleanBrowserCaches(report);
    return shown;
}

// The message boxes a cleaning showed, each closed at once.
int boxesShownBy(int report)
{
    // A repeating timer is used because its ticks also arrive in the event loop of a modal box.
    // Each visible box is counted and closed, and the result is 0 when none opened.
    int boxes = 0;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        auto* box = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
        if (box && box->objectName() == "fmsgbox" && box->isVisible()) {
            ++boxes;
            click(*static_cast<controls::FlatBtn*>(box->control("Command1")));
        }
    });
    closer.start();
    common::CleanBrowserCaches(report);
    return boxes;
}

// The cache list and the deletable roots are shared by the whole program, so they are set before
// each test and reset after it. Only root may be deleted from; outside is left out on purpose.
struct Caches : ::testing::Test {
    fs::path root = qaros::test::scratchFolder("browser-caches");
    fs::path outside = qaros::test::scratchFolder("browser-caches-outside");

    Caches()
    {
        base::setDeletableRoots({ root });
        auto& caches = common::TheBrowserCaches();
        caches = {};
        caches.driveRoot = root;
    }
    ~Caches() override
    {
        common::TheBrowserCaches() = {};
        base::setDeletableRoots({});
    }
    static void put(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
};

TEST_F(Caches, EveryListedFolderIsEmptiedAndTheCountReported)
{
    put(root / "cache" / "a.tmp");
    put(root / "cache" / "sous" / "b.tmp");
    put(root / "cookies" / "c.txt");
    put(outside / "d.txt");
    auto& caches = common::TheBrowserCaches();
    // Three kinds of entry: a relative one placed under driveRoot, an absolute one inside the
    // deletable root, and one outside it.
    caches.folders = { "cache", (root / "cookies").string(), outside.string() };

    // The count is of files: a.tmp, b.tmp and c.txt make 3. The subfolder goes too but is not
    // counted, and d.txt is left alone.
    EXPECT_EQ(reportOf(1), common::CapitalizeFirst(common::languageText(338) + " : 3").bytes());
    EXPECT_TRUE(fs::is_directory(root / "cache")) << "the folders stay";
    EXPECT_TRUE(fs::is_empty(root / "cache"));
    EXPECT_TRUE(fs::is_empty(root / "cookies"));
    EXPECT_TRUE(fs::exists(outside / "d.txt")) << "nothing outside the deletable roots is touched";

    EXPECT_EQ(reportOf(1), common::CapitalizeFirst(common::languageText(338) + " : 0").bytes())
        << "a folder still holds a file: the caches were not emptied";
    // Takes the outside folder off the list. The remaining two are already empty, so the report
    // changes from a count of 0 to the text for nothing to delete.
    caches.folders.pop_back();
    EXPECT_EQ(reportOf(1), common::CapitalizeFirst(common::languageText(337)).bytes()) << "nothing left to delete";
    caches.folders.clear();
    EXPECT_EQ(reportOf(1), common::CapitalizeFirst(common::languageText(336)).bytes()) << "no list";
}

TEST_F(Caches, WithoutAReportOnlyAnEnabledListIsCleanedAndNothingIsShown)
{
    auto& caches = common::TheBrowserCaches();
    caches.folders = { "cache" };
    put(root / "cache" / "a.tmp");
    EXPECT_EQ(boxesShownBy(0), 0);
    EXPECT_TRUE(fs::exists(root / "cache" / "a.tmp")) << "cleaning is not enabled";
    // With report 0 this switch decides whether files are removed at all; the same call a few
    // lines above left the file in place.
    caches.cleanEnabled = 1;
    EXPECT_EQ(boxesShownBy(0), 0);
    EXPECT_FALSE(fs::exists(root / "cache" / "a.tmp"));
    put(root / "cache" / "a.tmp");
    EXPECT_EQ(boxesShownBy(2), 0) << "other reports clean without a message";
    EXPECT_FALSE(fs::exists(root / "cache" / "a.tmp"));
}

TEST_F(Caches, EntriesWithBackslashesAndWithoutARootLieOnTheInstallDrive)
{
    const auto& caches = common::TheBrowserCaches();
    // Backslashes become path separators. A relative entry is put under driveRoot, while one with
    // a leading backslash is already absolute and stays as it is.
    EXPECT_EQ(common::cacheFolderPath(caches, "Temp\\Cache"), root / "Temp" / "Cache");
    EXPECT_EQ(common::cacheFolderPath(caches, "\\Temp\\Cache"), fs::path("/Temp/Cache"));
}

}
