/*
 * Drives the picture library window over a small folder tree made in a scratch folder, then checks
 * both what its lists show and what is left on the disk. The Library fixture builds the tree,
 * writes the list of library folders, and loads and shows the window; the tests then click rows
 * and buttons like a user. Questions open while a button click is still running, so their answers
 * are set up before the click. Names exist in two forms: UTF-8 on the disk and one byte per letter
 * in the list items. The screen test at the end looks at pixels instead of items.
 */
#include "filemanager/picture_library.h"
#include "support/file_bytes.h"

#include "common/folder_lists.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "forms/list_box.h"
#include "made_media.h"
#include "base/text_encoding.h"
#include "support/accented_names.h"
#include "support/list_rows.h"
#include "support/test_output.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <iterator>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using common::test::click;
using common::test::answerPrompt;
using common::test::confirmNext;
using common::test::whenModal;
using filemanager::PictureLibraryWindow;

// Works for list boxes and drop-down lists alike, since it needs just count() and item(). The
// items come back in list order, so comparing with a vector checks the sorting too.
template <typename List>
std::vector<std::string> itemsOf(const List& list)
{
    std::vector<std::string> items;
    for (int k = 0; k < list.count(); ++k)
        items.push_back(list.item(k).bytes());
    return items;
}

// A click on the row that shows item, with the keys held.
void clickItem(forms::ListBox& list, const std::string& item, Qt::KeyboardModifiers keys = {})
{
    // The click goes to the Qt view inside the list box, so it passes through the same mouse
    // handling as a user's click, which setting an index from code would skip.
    auto* shown = listViewOf(list);
    for (int k = 0; k < list.count(); ++k)
        if (list.item(k) == base::TextView(item)) {
            // A row outside the visible part has its center outside the viewport, and the click
            // would miss it.
            shown->scrollTo(rowIndex(*shown, k));
            QTest::mouseClick(shown->viewport(), Qt::LeftButton, keys, rowCenter(*shown, k));
            return;
        }
    // Marks the test as failed but lets it run on, so the checks after a missing item still
    // report.
    ADD_FAILURE() << "no item " << item;
}

// The next entry of a drop-down list, chosen with the arrow key.
void chooseNext(forms::ComboBox& combo)
{
    // The key goes to the QComboBox inside the control. On the last entry the arrow key has
    // nothing to move to and the choice stays.
    auto* shown = combo.findChild<QComboBox*>();
    shown->setFocus();
    QTest::keyClick(shown, Qt::Key_Down);
}

// Clicks the buttons and answers whatever asks; true when nothing asked.
bool nothingAsks(PictureLibraryWindow& window, std::initializer_list<int> buttons)
{
    // The watch closes a Frmopt1 dialog if one opens, so a click that does ask something cannot
    // hang the test. A QPointer turns null when its timer is deleted, and that is how a dialog
    // that came up is noticed.
    const QPointer<QTimer> watch = whenModal("Frmopt1", [](forms::Form& dialog) { dialog.close(); });
    for (int index : buttons)
        click(window.button(index));
    // Lets queued events run before the watch is read, so a dialog opened a little later than the
    // click counts too.
    QApplication::processEvents();
    const bool quiet = !watch.isNull();
    // Removes a watch that never fired, or it would close the next question of the same test.
    // Deleting null does nothing.
    delete watch.data();
    return quiet;
}

// Scratch folders and the window shown over them, one set per test. Members are initialised in the
// order they are declared, and the paths below are computed from root, so root has to stay first.
struct Library {
    fs::path root;
    fs::path install = root / "qaros";
    fs::path photos = root / "photos";
    fs::path summer = photos / "famille" / "ete";
    fs::path disk = root / "disque";
    // The exact bytes written to adrimage.dat, kept so that a test can check that the file did not
    // change. A folder line is followed by its display name, both ended by CR LF, and a blank line
    // follows the first pair. The last folder has no name line and is expected to show its path.
    std::string listText;
    std::unique_ptr<PictureLibraryWindow> window;

    // The folders lie under place, a path relative to the scratch folder.
    explicit Library(bool withList = true, const fs::path& place = {})
        : root(qaros::test::scratchFolder("picture_library") / place)
    {
        // Set before the window exists, so that data looked up through this variable lands in the
        // scratch folder and not in the user's own.
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        fs::create_directories(install / "tarvel");
        fs::copy_file(fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel" / "116.bmp", install / "tarvel" / "116.bmp");
        // Missing parents are made too: summer brings photos and famille with it. Vide stays
        // without sub folders, to serve as a category with no albums.
        for (const fs::path& folder : { install, summer, photos / "famille" / "noel", photos / "famille" / ".cache",
                 photos / "voyages" / "rome", photos / "vide", photos / "verrou", root / "sans", disk })
            fs::create_directories(folder);
        // Has to follow the creation of the folder. Taking the write right from its owner is what
        // makes it read-only for the lists.
        fs::permissions(photos / "verrou", fs::perms::owner_write, fs::perm_options::remove);
        // These three are real pictures. The files written below hold plain text under picture
        // names, so the lists are tested on names and not on content.
        EXPECT_TRUE(media::test::makePicture(summer / "mer.png", 64, 48, "blue"));
        EXPECT_TRUE(media::test::makePicture(disk / "plage.jpg", 64, 48, "yellow"));
        EXPECT_TRUE(media::test::makePicture(disk / "dune.png", 64, 48, "orange"));
        for (const char* name : { "a.JPG", "b.cbm", "c.jpeg", "d.txt", ".e.png" })
            std::ofstream(summer / name) << name;
        // Has the same name as a picture on the disk side but other bytes, so a copy that replaces
        // it can be told from one that leaves it.
        std::ofstream(summer / "plage.jpg") << "ancienne";
        // The second folder is gone from the disk, the third has no sub folder, the fourth no display name.
        listText = base::fileNameText(photos).bytes() + "\r\nmes photos\r\n\r\n" + base::fileNameText(root / "parti").bytes() + "\r\nparti\r\n"
            + base::fileNameText(root / "sans").bytes() + "\r\nsans\r\n" + base::fileNameText(disk).bytes() + "\r\n";
        // Without the list the folders are still there; the window just has no file that names
        // them.
        if (withList)
            std::ofstream(install / "adrimage.dat", std::ios::binary) << listText;
        filemanager::LibraryServices services;
        services.installFolder = install;
        services.startFolder = base::fileNameText(disk);
        window = std::make_unique<PictureLibraryWindow>(services);
        // Comes after the tree and the list are written, because the tests expect the lists to be
        // filled from them at this point.
        window->loadWindow();
        window->show();
        // Clicks need rows that are laid out and visible. EXPECT is used because the fatal ASSERT
        // macros cannot return from a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    ~Library()
    {
        // The window goes first, while its folders are still as it knew them. Then the owner's
        // rights come back, so no locked folder is left behind.
        window.reset();
        fs::permissions(photos / "verrou", fs::perms::owner_all, fs::perm_options::add);
    }
};

TEST(PictureLibrary, ListsFoldersCategoriesAlbumsAndTheClickedAlbumsPictures)
{
    Library library;
    auto& window = *library.window;
    const std::string diskName = library.disk.string();
    // A folder without a display name is expected under its path with a capital first letter. A
    // path that starts with a slash stays as it is, since toupper changes letters alone.
    const std::string shownDisk = std::string(1, static_cast<char>(std::toupper(diskName[0]))) + diskName.substr(1);
    EXPECT_EQ(itemsOf(window.libraryFolders()), (std::vector<std::string> { "Mes photos", "Parti", "Sans", shownDisk }));
    EXPECT_EQ(window.currentLibraryFolder(), base::fileNameText(library.photos));
    // Hidden and read-only folders are neither categories nor albums.
    EXPECT_EQ(itemsOf(window.categories()), (std::vector<std::string> { "Famille", "Vide", "Voyages" }));
    // Loading opens the first library folder and its first category by itself, which is why the
    // albums of famille are already listed.
    EXPECT_EQ(window.categories().listIndex(), 0);
    EXPECT_EQ(itemsOf(window.albums()), (std::vector<std::string> { "Ete", "Noel" }));
    EXPECT_EQ(window.albums().listIndex(), 0) << "the first album is chosen";
    EXPECT_EQ(window.pictures().count(), 0) << "its pictures wait for a click";
    // The disk side keeps names as they are on the disk, while the library side shows them with a
    // capital first letter.
    EXPECT_EQ(itemsOf(window.diskFiles()), (std::vector<std::string> { "dune.png", "plage.jpg" }));

    // Noel holds no pictures, so the four listed next can come from nothing but the click on Ete.
    clickItem(window.albums(), "Noel");
    EXPECT_EQ(window.pictures().count(), 0);
    clickItem(window.albums(), "Ete");
    // By the last four letters: c.jpeg, d.txt and the hidden picture stay out.
    EXPECT_EQ(itemsOf(window.pictures()), (std::vector<std::string> { "A.JPG", "B.cbm", "Mer.png", "Plage.jpg" }));

    // The folder gone from the disk changes nothing.
    chooseNext(window.libraryFolders());
    // The drop-down list moves on to Parti although the window keeps the photos folder, so the row
    // shown and the current folder differ here.
    EXPECT_EQ(window.libraryFolders().listIndex(), 1);
    EXPECT_EQ(window.currentLibraryFolder(), base::fileNameText(library.photos));
    EXPECT_EQ(itemsOf(window.categories()), (std::vector<std::string> { "Famille", "Vide", "Voyages" }));
    EXPECT_EQ(window.pictures().count(), 4);

    chooseNext(window.categories());
    // The current category is the folder's own name, not the capitalised "Vide" of the list.
    EXPECT_EQ(window.currentCategory(), "vide");
    EXPECT_EQ(window.albums().count(), 0);
    // Changing the category also empties the pictures of the album chosen before.
    EXPECT_EQ(window.pictures().count(), 0);
    chooseNext(window.categories());
    EXPECT_EQ(itemsOf(window.albums()), std::vector<std::string> { "Rome" });
    EXPECT_EQ(window.albums().listIndex(), 0);

    // A folder without sub folders has no category: its side does nothing.
    window.libraryFolders().setListIndex(2);
    // Setting the index from code opens the folder as well, without a key press.
    EXPECT_EQ(window.currentLibraryFolder(), base::fileNameText(library.root / "sans"));
    EXPECT_EQ(window.categories().count(), 0);
    EXPECT_TRUE(window.currentCategory().empty());
    // In these tests button 4 copies pictures into the album, 7 makes an album, 8 deletes it, 9
    // renames a picture and 10 deletes the selected pictures.
    EXPECT_TRUE(nothingAsks(window, { 4, 7, 8, 9, 10 }));
    EXPECT_EQ(fileBytes(library.install / "adrimage.dat"), library.listText) << "the list is only read";
}

TEST(PictureLibrary, WithoutAStartFolderTheDiskSideOpensOnTheInstallFolderNotTheWorkingFolder)
{
    const fs::path root = qaros::test::scratchFolder("picture_library_start");
    // The path holds a space and an accented letter, so the window has to carry both through to
    // find its folder.
    const fs::path install = root / "Marie \u00c9lise" / "qaros";
    const fs::path elsewhere = root / "ailleurs";
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    fs::create_directories(install / "tarvel");
    fs::create_directories(elsewhere);
    fs::copy_file(fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel" / "116.bmp", install / "tarvel" / "116.bmp");
    // One picture in each candidate folder, under different names: the name listed at the end
    // tells which folder was opened.
    EXPECT_TRUE(media::test::makePicture(install / "fond.png", 64, 48, "blue"));
    EXPECT_TRUE(media::test::makePicture(elsewhere / "autre.png", 64, 48, "red"));
    // The working folder belongs to the whole process. It is changed before the window is made and
    // put back right after loading, so later tests start from the usual one.
    const fs::path previous = fs::current_path();
    fs::current_path(elsewhere);
    filemanager::LibraryServices services;
    services.installFolder = install;
    PictureLibraryWindow window(services);
    window.loadWindow();
    fs::current_path(previous);
    EXPECT_EQ(itemsOf(window.diskFiles()), std::vector<std::string> { "fond.png" });
}

// Compares pixels: it finds the main colour of the button picture in the install folder, then
// looks for it in a grab of each control.
TEST(PictureLibrary, TheDriveListAndBothDropDownListsWearTheSkinsButton)
{
    Library library;
    // The commonest colour of the button's normal state, the second of the strip's four.
    const QImage strip(QString::fromStdString((library.install / "tarvel" / "116.bmp").string()));
    // Stops here on an unreadable picture. With no pixels the map would be empty, and the largest
    // entry read below would not exist.
    ASSERT_FALSE(strip.isNull());
    // Counts pixels by colour. The mask drops the alpha byte, so equal colours match whatever
    // their alpha, here and in the grabs below.
    std::map<QRgb, int> counts;
    // The second quarter of the width: a strip 400 pixels wide is read from x = 100 to 199.
    for (int y = 0; y < strip.height(); ++y)
        for (int x = strip.width() / 4; x < strip.width() / 2; ++x)
            ++counts[strip.pixel(x, y) & 0xFFFFFF];
    // This colour is left out of the count, so it cannot be taken for the button's face however
    // often it occurs.
    counts.erase(0xFF00FF);
    // Two colours with equal counts give the smaller value, as the map is ordered and max_element
    // keeps the first largest entry.
    const QRgb face = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    for (const char* name : { "Drive1", "Combo1", "Combo2" }) {
        const QImage shown = library.window->control(name)->grab().toImage();
        int faces = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                faces += (shown.pixel(x, y) & 0xFFFFFF) == face;
        // Blended pixels add nothing, since only exact matches count. At least 21 are needed.
        EXPECT_GT(faces, 20) << name;
    }
}

TEST(PictureLibrary, WithoutTheListTheLibrarySideIsEmptyAndDoesNothing)
{
    Library library(false);
    auto& window = *library.window;
    for (const int count : { window.libraryFolders().count(), window.categories().count(), window.albums().count(),
             window.pictures().count() })
        EXPECT_EQ(count, 0);
    EXPECT_TRUE(window.currentLibraryFolder().empty());
    EXPECT_TRUE(nothingAsks(window, { 4, 7, 8, 9, 10 }));
    // Neither loading nor the clicks may create the list file.
    EXPECT_FALSE(fs::exists(library.install / "adrimage.dat"));
}

// A folder made with the disk side's "Creer" in the library folder is a category at once.
TEST(PictureLibrary, ACategoryMadeOnTheDiskSideIsListedAtOnce)
{
    Library library;
    auto& window = *library.window;
    // Points the disk side at the library folder itself, so the folder made there is a sibling of
    // the categories.
    window.diskSide().setFolder(base::fileNameText(library.photos));
    // Moves off the first category. A relisting that fell back to index 0 would be noticed at the
    // end.
    chooseNext(window.categories());
    ASSERT_EQ(window.categories().listIndex(), 1);
    // The answers are set up first: the dialogs open during the click, and an answer prepared
    // after it would come too late.
    confirmNext();
    answerPrompt(QString::fromUtf8("Été indien"));
    click(window.button(1));
    EXPECT_TRUE(fs::is_directory(library.photos / "Été indien"));
    // The item holds one byte for each accented letter, 0xC9 and 0xE9, while the folder on the
    // disk has a UTF-8 name. It sorts last because 0xC9 is greater than any ASCII letter.
    EXPECT_EQ(itemsOf(window.categories()), (std::vector<std::string> { "Famille", "Vide", "Voyages", "\xC9t\xE9 indien" }));
    EXPECT_EQ(window.categories().listIndex(), 1) << "the chosen category stays chosen";
}

TEST(PictureLibrary, CreatesAndDeletesAlbumsInTheCurrentCategory)
{
    Library library;
    auto& window = *library.window;
    confirmNext();
    // The spaces around the name are expected to be cut off: the folder made is "plage".
    answerPrompt(QStringLiteral("  plage "));
    click(window.button(7));
    EXPECT_TRUE(fs::is_directory(library.photos / "famille" / "plage"));
    EXPECT_EQ(itemsOf(window.albums()), (std::vector<std::string> { "Ete", "Noel", "Plage" }));

    // A name taken by a file or a folder is refused.
    std::ofstream(library.photos / "famille" / "note") << "x";
    // The first is a file, the second an existing album, and the third would land in photos,
    // beside the category.
    for (const char* taken : { "note", "noel", "../dehors" }) {
        confirmNext();
        answerPrompt(QString::fromLatin1(taken));
        click(window.button(7));
    }
    EXPECT_TRUE(fs::is_regular_file(library.photos / "famille" / "note"));
    EXPECT_FALSE(fs::exists(library.photos / "dehors")) << "a name that leads out of the category";
    EXPECT_EQ(window.albums().count(), 3);

    // Button 8 deletes the chosen album, so the row is clicked first.
    clickItem(window.albums(), "Plage");
    confirmNext();
    click(window.button(8));
    EXPECT_FALSE(fs::exists(library.photos / "famille" / "plage"));
    EXPECT_EQ(itemsOf(window.albums()), (std::vector<std::string> { "Ete", "Noel" }));

    // Declining the question keeps the album.
    whenModal("Frmopt1", [](forms::Form& dialog) { click(*dialog.control("Command2")); });
    // The question is answered with Command2, the refusal, where confirmNext would agree.
    click(window.button(8));
    EXPECT_TRUE(fs::is_directory(library.summer));
}

TEST(PictureLibrary, CopiesTheSelectedPicturesIntoTheChosenAlbumReplacingOldOnes)
{
    Library library;
    auto& window = *library.window;
    // Plain text under a .cbm name: finding the same text in the album shows that the file was
    // copied without conversion.
    std::ofstream(library.disk / "carte.cbm") << "compressed";
    // The file was written after the window was loaded, so the disk side has to read its folder
    // again to show it.
    window.diskSide().refreshFiles();
    clickItem(window.diskFiles(), "carte.cbm");
    // On the disk side a plain click selects one row, and the Control key adds rows to it. One
    // confirmation then covers all three files.
    clickItem(window.diskFiles(), "dune.png", Qt::ControlModifier);
    clickItem(window.diskFiles(), "plage.jpg", Qt::ControlModifier);
    confirmNext();
    click(window.button(4));
    EXPECT_EQ(fileBytes(library.summer / "plage.jpg"), fileBytes(library.disk / "plage.jpg")) << "replaced without a question";
    EXPECT_EQ(fileBytes(library.summer / "dune.png"), fileBytes(library.disk / "dune.png"));
    EXPECT_EQ(fileBytes(library.summer / "carte.cbm"), "compressed") << "copied as it is";
    // No album was clicked: the copy goes to Ete, chosen at loading, and its pictures are listed
    // afterwards.
    EXPECT_EQ(itemsOf(window.pictures()),
        (std::vector<std::string> { "A.JPG", "B.cbm", "Carte.cbm", "Dune.png", "Mer.png", "Plage.jpg" }));

    // Into the folder the disk side shows, nothing is copied after the question.
    ASSERT_TRUE(window.diskSide().setFolder(base::TextView(library.summer.string())));
    // Source and target are now the same file. Its text must survive, which it would not if the
    // target were emptied before the source was read.
    std::ofstream(library.summer / "x.gif") << "gif";
    window.diskSide().refreshFiles();
    clickItem(window.diskFiles(), "x.gif");
    confirmNext();
    click(window.button(4));
    EXPECT_EQ(fileBytes(library.summer / "x.gif"), "gif");

    // A category without albums asks nothing.
    chooseNext(window.categories());
    EXPECT_EQ(window.albums().count(), 0);
    // Button 7 is not among them, because it makes an album and does not need an existing one.
    EXPECT_TRUE(nothingAsks(window, { 4, 8, 9, 10 }));
}

TEST(PictureLibrary, RenamesAPictureButNotForLetterCaseAloneAndDeletesTheSelectedOnes)
{
    Library library;
    auto& window = *library.window;
    clickItem(window.albums(), "Ete");
    clickItem(window.pictures(), "Mer.png");
    confirmNext();
    answerPrompt(QStringLiteral("MER.PNG"));
    click(window.button(9));
    // On a file system that tells letter case apart, a rename to MER.PNG would have removed this
    // name.
    EXPECT_TRUE(fs::exists(library.summer / "mer.png"));

    clickItem(window.pictures(), "Mer.png");
    confirmNext();
    answerPrompt(QStringLiteral("../ocean.png"));
    click(window.button(9));
    EXPECT_TRUE(fs::exists(library.summer / "mer.png"));
    // The typed name would have moved the picture up into the category folder.
    EXPECT_FALSE(fs::exists(library.photos / "famille" / "ocean.png"));

    clickItem(window.pictures(), "Mer.png");
    confirmNext();
    answerPrompt(QStringLiteral("ocean.png"));
    click(window.button(9));
    EXPECT_TRUE(fs::exists(library.summer / "ocean.png"));
    EXPECT_FALSE(fs::exists(library.summer / "mer.png"));
    // The list is read again after the rename, and the new name takes its sorted place between
    // B.cbm and Plage.jpg.
    EXPECT_EQ(itemsOf(window.pictures()), (std::vector<std::string> { "A.JPG", "B.cbm", "Ocean.png", "Plage.jpg" }));

    // Each click on a picture switches it alone.
    clickItem(window.pictures(), "A.JPG");
    // No Control key is needed here, unlike on the disk side: both pictures end up selected, and
    // one click on button 10 deletes both.
    clickItem(window.pictures(), "Ocean.png");
    confirmNext();
    click(window.button(10));
    EXPECT_FALSE(fs::exists(library.summer / "a.JPG"));
    EXPECT_FALSE(fs::exists(library.summer / "ocean.png"));
    EXPECT_EQ(itemsOf(window.pictures()), (std::vector<std::string> { "B.cbm", "Plage.jpg" }));
}

// The Unicode counterpart of the capital that the library lists put on their bytes: "été" gives
// "Été". The rest of the name is untouched, and an empty name stays empty.
QString capitalised(const QString& name)
{
    return name.left(1).toUpper() + name.mid(1);
}

// Albums and pictures of every name, in a library under a path with capitals and accents: each
// is listed, copied into its album and renamed as itself, with clicks on the lists and buttons.
TEST(PictureLibrary, NamesAreListedCopiedAndRenamedAsThemselves)
{
    Library library(true, qaros::test::accentedFolder);
    auto& window = *library.window;
    // This category starts empty, so the albums in it are the ones made from the name table.
    const fs::path category = library.photos / "vide";
    // A name that already ends in .JPG is kept, any other gets .png: "x.JPG" stays and "x" becomes
    // "x.png".
    const auto pictureOf = [](const std::string& name) { return name.ends_with(".JPG") ? name : name + ".png"; };
    for (const auto& name : qaros::test::accentedNames) {
        fs::create_directories(category / name.utf8);
        ASSERT_TRUE(media::test::makePicture(library.disk / pictureOf(name.utf8), 64, 48, "green"));
    }
    EXPECT_EQ(window.currentLibraryFolder(), base::fileNameText(library.photos));
    window.diskSide().refreshFiles();
    // Choosing the category reads its folder now, so the albums made after loading are listed.
    chooseNext(window.categories());
    ASSERT_EQ(window.currentCategory(), "vide");
    for (const auto& name : qaros::test::accentedNames) {
        // Adds the name to the failure messages of this round, since every round runs the same
        // checks.
        SCOPED_TRACE(name.utf8);
        const std::string picture = pictureOf(name.text);
        const std::string pictureUtf8 = pictureOf(name.utf8);
        const fs::path album = category / name.utf8;
        // The utf8 form is used for paths and visible rows, the text form for the bytes of the
        // items.
        EXPECT_TRUE(shownRows(window.albums()).contains(capitalised(QString::fromUtf8(name.utf8))));
        EXPECT_TRUE(shownRows(window.diskFiles()).contains(QString::fromUtf8(pictureUtf8.c_str())));
        clickItem(window.albums(), common::CapitalizeFirst(name.text).bytes());
        clickItem(window.diskFiles(), picture);
        confirmNext();
        click(window.button(4));
        EXPECT_EQ(fileBytes(album / pictureUtf8), fileBytes(library.disk / pictureUtf8));
        // The album was empty, so the copied picture has to be its one row.
        EXPECT_EQ(shownRows(window.pictures()), QStringList { capitalised(QString::fromUtf8(pictureUtf8.c_str())) });

        clickItem(window.pictures(), common::CapitalizeFirst(base::TextView(picture)).bytes());
        confirmNext();
        answerPrompt(QString::fromUtf8(("2 " + pictureUtf8).c_str()));
        click(window.button(9));
        // Comparing the whole content of the folder catches both a leftover old name and a second
        // file under another encoding.
        EXPECT_EQ(qaros::test::namesIn(album), std::set<std::string> { "2 " + picture }) << "renamed, no second file";
        // The new name starts with a digit, so the capital first letter changes nothing.
        EXPECT_EQ(shownRows(window.pictures()), QStringList { QString::fromUtf8(("2 " + pictureUtf8).c_str()) });
    }
}

}

namespace {

// What the window shows, from the screen under a real X server; saved under name.
QImage screenOf(QWidget& window, const char* name)
{
    window.raise();
    // Leaves the window time to be raised and painted before it is read from the screen.
    QTest::qWait(50);
    QImage shot = window.grab().toImage();
    // A grab draws the widget itself and works on any platform. Under X the real screen replaces
    // it, at the window's own position.
    if (QGuiApplication::platformName() == "xcb")
        shot = window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height()).toImage();
    shot.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
    return shot;
}

// Whether the list's box shows a row's dark letters.
bool showsText(const QImage& shot, QWidget& window, forms::ListBox& list)
{
    // The list sits inside other widgets, so its corner is converted to window coordinates, which
    // are those of the picture.
    const QRect box(list.mapTo(&window, QPoint(0, 0)), list.size());
    // Reads the top of the box, past its border: with the box at y = 100, rows 102 to 123. The
    // size of the shot limits both loops, as pixel() needs valid coordinates.
    for (int y = box.top() + 2; y < box.top() + 24 && y < shot.height(); ++y)
        for (int x = box.left() + 2; x < box.right() && x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 80)
                return true;
    return false;
}

TEST(Screens, PictureLibraryListsAnAlbumsPicturesAndMakesAndRemovesAnAlbum)
{
    Library library;
    auto& window = *library.window;
    clickItem(window.albums(), "Ete");
    confirmNext();
    answerPrompt(QStringLiteral("dunes"));
    click(window.button(7));
    ASSERT_EQ(itemsOf(window.albums()), (std::vector<std::string> { "Dunes", "Ete", "Noel" }));
    // The new album sorts before Ete, so Ete is clicked by name to list its four pictures.
    clickItem(window.albums(), "Ete");
    ASSERT_EQ(window.pictures().count(), 4);
    const QImage listed = screenOf(window, "screen-picture-library.png");
    EXPECT_TRUE(showsText(listed, window, window.pictures())) << "the pictures are on the screen";
    EXPECT_TRUE(showsText(listed, window, window.albums()));

    clickItem(window.albums(), "Dunes");
    // The counterpart of the checks above: with no pictures the same area must hold no dark pixel,
    // so borders and background do not count as text.
    EXPECT_FALSE(showsText(screenOf(window, "screen-picture-library-empty-album.png"), window, window.pictures()));
    confirmNext();
    click(window.button(8));
    EXPECT_FALSE(fs::exists(library.photos / "famille" / "dunes"));
    EXPECT_EQ(itemsOf(window.albums()), (std::vector<std::string> { "Ete", "Noel" }));
    // This last picture is saved for viewing and not checked.
    screenOf(window, "screen-picture-library-removed-album.png");
}

}
