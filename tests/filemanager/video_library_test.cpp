/*
 * Tests the video library window on real folders and files: listing, copying, renaming and
 * deleting on the library side, and folder handling on the disk side. The VideoLibrary fixture
 * lays out the folders, writes the list file and shows the window over them. Many tests choose
 * rows through the window's own methods, while the test of accented names uses mouse and keys.
 * Answers to questions are prepared before the click that raises them, and results are checked in
 * the lists as well as on the disk.
 */
#include "filemanager/video_library.h"
#include "support/file_bytes.h"

#include "common/folder_lists.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "forms/list_box.h"
#include "made_media.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"
#include "support/accented_names.h"
#include "support/list_rows.h"
#include "support/test_output.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using common::test::click;
using common::test::answerPrompt;
using common::test::confirmNext;
using common::test::whenModal;
using filemanager::VideoLibraryWindow;

// One overload for list boxes and one for drop-down lists, both giving the items in list order.
std::vector<std::string> itemsOf(const forms::ListBox& list)
{
    std::vector<std::string> items;
    for (int k = 0; k < list.count(); ++k)
        items.push_back(list.item(k).bytes());
    return items;
}

std::vector<std::string> itemsOf(const forms::ComboBox& list)
{
    std::vector<std::string> items;
    for (int k = 0; k < list.count(); ++k)
        items.push_back(list.item(k).bytes());
    return items;
}

// Sets the current row and also marks it as selected, as buttons may work on either. An item that
// is not found changes nothing and reports nothing.
void selectItem(forms::ListBox& list, const std::string& item)
{
    for (int k = 0; k < list.count(); ++k)
        if (list.item(k) == base::TextView(item)) {
            list.setListIndex(k);
            list.setIndexedProperty("Selected", k, true);
        }
}

// Keeps root first, because the other paths are computed from it in the order of declaration. Each
// test gets its own tree and window.
struct VideoLibrary {
    fs::path root;
    fs::path install = root / "qaros";
    fs::path films = root / "films";
    fs::path disk = root / "disque";
    // What adrvideo.dat holds, byte for byte: a folder line, then its display name, with a blank
    // line after the first pair. Tests compare the file with it to see that the window left it
    // alone.
    std::string listText;
    std::unique_ptr<VideoLibraryWindow> window;

    // The folders lie under place, a path relative to the scratch folder.
    explicit VideoLibrary(bool withList = true, const fs::path& place = {})
        : root(qaros::test::scratchFolder("video_library") / place)
    {
        // Keeps data found through this variable inside the scratch folder; it has to be set
        // before the window is made.
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        for (const fs::path& folder : { install, films / "vacances", films / "concerts", films / ".cache", films / "verrou", disk })
            fs::create_directories(folder);
        // Done after the folder exists. Without the owner's write right it counts as read-only and
        // is left out of the sub folders.
        fs::permissions(films / "verrou", fs::perms::owner_write, fs::perm_options::remove);
        // Real videos of 0.3 seconds, short so that making them costs little time.
        EXPECT_TRUE(media::test::makeVideo(films / "mer.mp4", 0.3));
        EXPECT_TRUE(media::test::makeVideo(disk / "fete.avi", 0.3));
        std::ofstream(films / "notes.txt") << "pas une video";
        // Text under the name of the video on the disk side, so a copy that replaces it is seen in
        // the bytes.
        std::ofstream(films / "concerts" / "fete.avi") << "ancienne";
        // The second folder is gone from the disk; the third has no display name.
        listText = base::fileNameText(films).bytes() + "\r\nmes films\r\n\r\n" + base::fileNameText(root / "parti").bytes() + "\r\nparti\r\n"
            + base::fileNameText(disk).bytes() + "\r\n";
        if (withList)
            std::ofstream(install / "adrvideo.dat", std::ios::binary) << listText;
        filemanager::LibraryServices services;
        services.installFolder = install;
        services.startFolder = base::fileNameText(disk);
        window = std::make_unique<VideoLibraryWindow>(services);
        window->loadWindow();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    ~VideoLibrary()
    {
        // Destroys the window before the folder rights change, then gives the owner full rights so
        // that no locked folder remains.
        window.reset();
        fs::permissions(films / "verrou", fs::perms::owner_all, fs::perm_options::add);
    }
};

TEST(VideoLibrary, ListsTheLibraryFoldersTheirSubfoldersAndVideos)
{
    VideoLibrary library;
    auto& window = *library.window;
    const std::string diskName = library.disk.string();
    // The folder without a display name is shown by its path with a capital first letter; a
    // leading slash is unchanged.
    const std::string shownDisk = std::string(1, static_cast<char>(std::toupper(diskName[0]))) + diskName.substr(1);
    EXPECT_EQ(itemsOf(window.libraryFolders()), (std::vector<std::string> { "Mes films", "Parti", shownDisk }));
    EXPECT_EQ(window.currentLibraryFolder(), base::fileNameText(library.films));
    // Hidden and read-only sub folders are left out.
    EXPECT_EQ(itemsOf(window.subfolders()), (std::vector<std::string> { "Concerts", "Vacances" }));
    // Videos keep the letter case of the disk, while sub folders are shown with a capital. The
    // text file is not listed.
    EXPECT_EQ(itemsOf(window.libraryFiles()), std::vector<std::string> { "mer.mp4" });
    EXPECT_EQ(itemsOf(window.diskFiles()), std::vector<std::string> { "fete.avi" });

    // A folder missing on the disk changes nothing.
    window.libraryFolders().setListIndex(1);
    window.chooseLibraryFolder(1);
    EXPECT_EQ(window.currentLibraryFolder(), base::fileNameText(library.films));
    EXPECT_EQ(itemsOf(window.subfolders()), (std::vector<std::string> { "Concerts", "Vacances" }));

    // Opening a sub folder replaces the videos listed, here with the old fete.avi of concerts.
    window.chooseSubfolder(0);
    EXPECT_EQ(itemsOf(window.libraryFiles()), std::vector<std::string> { "fete.avi" });
    // The third entry is the folder the disk side shows too. It has no sub folders, so that list
    // is emptied.
    window.chooseLibraryFolder(2);
    EXPECT_EQ(window.currentLibraryFolder(), base::fileNameText(library.disk));
    EXPECT_TRUE(window.subfolders().count() == 0);
    EXPECT_EQ(fileBytes(library.install / "adrvideo.dat"), library.listText);
}

TEST(VideoLibrary, WithoutTheListTheLibrarySideDoesNothing)
{
    VideoLibrary library(false);
    auto& window = *library.window;
    EXPECT_EQ(window.libraryFolders().count(), 0);
    EXPECT_EQ(window.subfolders().count(), 0);
    EXPECT_TRUE(window.currentLibraryFolder().empty());
    // The timer stays alive as long as no question opens. If one does, it closes the dialog, and
    // the pointer turns null.
    const QPointer<QTimer> watch = whenModal("Frmopt1", [](forms::Form& dialog) { dialog.close(); });
    // In this window 4 copies videos, 8 deletes a sub folder, 9 makes one, 10 deletes files and 11
    // renames one.
    for (int index : { 4, 8, 9, 10, 11 })
        click(window.button(index));
    QApplication::processEvents();
    EXPECT_FALSE(watch.isNull()) << "a library button asked something";
    // Removed by hand, or the watch would still be waiting after the test.
    delete watch.data();
    EXPECT_FALSE(fs::exists(library.install / "adrvideo.dat"));
}

TEST(VideoLibrary, CreatesAndDeletesLibrarySubfolders)
{
    VideoLibrary library;
    auto& window = *library.window;
    confirmNext();
    // The spaces around the name are dropped: the folder made is "voyages".
    answerPrompt(QStringLiteral("  voyages "));
    click(window.button(9));
    EXPECT_TRUE(fs::is_directory(library.films / "voyages"));
    EXPECT_EQ(itemsOf(window.subfolders()), (std::vector<std::string> { "Concerts", "Vacances", "Voyages" }));

    // A name taken by a file is refused.
    confirmNext();
    answerPrompt(QStringLiteral("mer.mp4"));
    click(window.button(9));
    EXPECT_TRUE(fs::is_regular_file(library.films / "mer.mp4"));

    // Index 2 is Voyages, the new sub folder, after Concerts and Vacances.
    window.subfolders().setListIndex(2);
    confirmNext();
    click(window.button(8));
    EXPECT_FALSE(fs::exists(library.films / "voyages"));
    EXPECT_EQ(itemsOf(window.subfolders()), (std::vector<std::string> { "Concerts", "Vacances" }));
    EXPECT_EQ(fileBytes(library.install / "adrvideo.dat"), library.listText);
}

TEST(VideoLibrary, CopiesVideosIntoTheChosenSubfolderReplacingOldOnes)
{
    VideoLibrary library;
    auto& window = *library.window;
    // Nothing chosen in the sub folders: no question, no copy.
    const QPointer<QTimer> watch = whenModal("Frmopt1", [](forms::Form& dialog) { dialog.close(); });
    click(window.button(4));
    // The watch is still there, so the click asked nothing.
    EXPECT_FALSE(watch.isNull());
    delete watch.data();

    window.subfolders().setListIndex(0);
    // Opens the sub folder, which is also the target of the copy; without a chosen one, button 4
    // did nothing above.
    window.chooseSubfolder(0);
    selectItem(window.diskFiles(), "fete.avi");
    confirmNext();
    click(window.button(4));
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the bytes of both videos on a
    // failure.
    EXPECT_TRUE(fileBytes(library.films / "concerts" / "fete.avi") == fileBytes(library.disk / "fete.avi"));
    EXPECT_EQ(itemsOf(window.libraryFiles()), std::vector<std::string> { "fete.avi" });
}

TEST(VideoLibrary, RenamesLibraryFilesButNotForLetterCaseAlone)
{
    VideoLibrary library;
    auto& window = *library.window;
    window.libraryFiles().setListIndex(0);
    confirmNext();
    answerPrompt(QStringLiteral("MER.MP4"));
    click(window.button(11));
    // The rename was confirmed, yet a change of letter case alone leaves the name as it was.
    EXPECT_EQ(itemsOf(window.libraryFiles()), std::vector<std::string> { "mer.mp4" });

    window.libraryFiles().setListIndex(0);
    confirmNext();
    answerPrompt(QStringLiteral("ocean.mp4"));
    click(window.button(11));
    EXPECT_TRUE(fs::exists(library.films / "ocean.mp4"));
    EXPECT_EQ(itemsOf(window.libraryFiles()), std::vector<std::string> { "ocean.mp4" });

    // Deleting works here on the selected rows, so the file is marked as selected, where the
    // renames above set just the index.
    selectItem(window.libraryFiles(), "ocean.mp4");
    confirmNext();
    click(window.button(10));
    EXPECT_FALSE(fs::exists(library.films / "ocean.mp4"));
    EXPECT_EQ(window.libraryFiles().count(), 0);
}

TEST(VideoLibrary, TheDiskSideRenamesForLetterCaseAndDeletesTheOpenFolder)
{
    VideoLibrary library;
    auto& window = *library.window;
    fs::create_directories(library.disk / "sous");
    // Opens the folder itself, with nothing highlighted in it: the rename then applies to the open
    // folder.
    ASSERT_TRUE(window.diskSide().setFolder(base::TextView((library.disk / "sous").string())));
    confirmNext();
    answerPrompt(QStringLiteral("SOUS"));
    click(window.button(2));
    EXPECT_TRUE(fs::is_directory(library.disk / "SOUS"));
    // Holds on a file system that tells letter case apart. There "sous" and "SOUS" are two names,
    // and the old one must be gone.
    EXPECT_FALSE(fs::exists(library.disk / "sous"));
    // After the rename the disk side shows the parent, so the test opens the folder again before
    // deleting it.
    EXPECT_EQ(window.diskSide().folder(), base::TextView(library.disk.string()));

    // With nothing highlighted the open folder goes, and its parent opens.
    ASSERT_TRUE(window.diskSide().setFolder(base::TextView((library.disk / "SOUS").string())));
    confirmNext();
    click(window.button(3));
    EXPECT_FALSE(fs::exists(library.disk / "SOUS"));
    EXPECT_EQ(window.diskSide().folder(), base::TextView(library.disk.string()));
}

// A click on the row that shows item.
void clickRow(forms::ListBox& list, const std::string& item)
{
    auto* shown = listViewOf(list);
    for (int k = 0; k < list.count(); ++k)
        if (list.item(k) == base::TextView(item)) {
            // Brings the row into view first, as a click at the center of a hidden row would not
            // reach it.
            shown->scrollTo(rowIndex(*shown, k));
            QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, rowCenter(*shown, k));
            return;
        }
    // Fails the test without ending it, so the other names are still tried.
    ADD_FAILURE() << "no item " << item;
}

// Sub folders and videos of every name, in a library under a path with capitals and accents:
// each is listed, copied into its sub folder and renamed as itself, with clicks and keys.
TEST(VideoLibrary, NamesAreListedCopiedAndRenamedAsThemselves)
{
    VideoLibrary library(true, qaros::test::accentedFolder);
    auto& window = *library.window;
    for (const auto& name : qaros::test::accentedNames) {
        // Made after the window was loaded, so neither the sub folders nor the videos below are in
        // its lists yet.
        fs::create_directories(library.films / name.utf8);
        ASSERT_TRUE(media::test::makeVideo(library.disk / (std::string(name.utf8) + ".avi"), 0.3));
    }
    EXPECT_EQ(window.currentLibraryFolder(), base::fileNameText(library.films));
    window.diskSide().refreshFiles();
    // Away to the missing folder and back with the keys: the sub folders are listed again.
    auto* folders = window.libraryFolders().findChild<QComboBox*>();
    // Keys go to the QComboBox inside the control. The missing folder changes nothing on the way
    // down; the way back opens films again and reads its sub folders.
    folders->setFocus();
    QTest::keyClick(folders, Qt::Key_Down);
    QTest::keyClick(folders, Qt::Key_Up);
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        // The text form matches the bytes of the list items, while the utf8 form serves for paths
        // and for the rows shown.
        const std::string video = std::string(name.text) + ".avi";
        const QString shownVideo = QString::fromUtf8(name.utf8) + QStringLiteral(".avi");
        const QString shownFolder = QString::fromUtf8(name.utf8);
        const fs::path folder = library.films / name.utf8;
        // Sub folders are shown with a capital first letter, so the expected row gets one too; the
        // video row below does not.
        EXPECT_TRUE(shownRows(window.subfolders()).contains(shownFolder.left(1).toUpper() + shownFolder.mid(1)));
        EXPECT_TRUE(shownRows(window.diskFiles()).contains(shownVideo));
        // The click alone opens the sub folder; chooseSubfolder is not called here.
        clickRow(window.subfolders(), common::CapitalizeFirst(name.text).bytes());
        clickRow(window.diskFiles(), video);
        confirmNext();
        click(window.button(4));
        EXPECT_EQ(fileBytes(folder / (std::string(name.utf8) + ".avi")), fileBytes(library.disk / (std::string(name.utf8) + ".avi")));
        EXPECT_EQ(shownRows(window.libraryFiles()), QStringList { shownVideo });

        clickRow(window.libraryFiles(), video);
        confirmNext();
        answerPrompt(QStringLiteral("2 ") + shownVideo);
        click(window.button(11));
        // The folder must hold exactly this name: neither the old one nor a copy in another
        // encoding may remain.
        EXPECT_EQ(qaros::test::namesIn(folder), std::set<std::string> { "2 " + video }) << "renamed, no second file";
        EXPECT_EQ(shownRows(window.libraryFiles()), QStringList { QStringLiteral("2 ") + shownVideo });
    }
}

}
