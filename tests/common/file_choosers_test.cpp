/*
 * Covers the file chooser, the picture chooser and the helpers beneath them: preview fitting,
 * extension replacement, pattern matching and the file of favourite folders. The helpers are
 * tested by plain calls, the choosers by filling the fields of their shared instance, registering
 * an action with whenModal and calling Show. The Choosers fixture gives such tests a temporary
 * folder that serves as the install folder or holds it. The fields of an instance survive from
 * test to test, so a test sets those it depends on before Show.
 */
#include "base/protected_folders.h"
#include "common/favourite_folders.h"
#include "common/file_chooser.h"
#include "common/folder_lists.h"
#include "common/picture_chooser.h"
#include "support/file_bytes.h"

#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "forms/list_box.h"
#include "forms/shapes.h"
#include "forms/text_box.h"
#include "support/list_rows.h"

#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace common;
using common::test::click;
using common::test::whenModal;

// An index of -1 asks for a control outside an array. The cast is unchecked, so the name must be
// that of a FlatBtn; in the choosers below, Label1 is an array of these.
controls::FlatBtn& flat(forms::Form& form, const char* name, int index = -1)
{
    return *static_cast<controls::FlatBtn*>(form.control(name, index));
}

forms::ListBox& list(forms::Form& form, const char* name)
{
    return *static_cast<forms::ListBox*>(form.control(name));
}

// Copies the rows out, so they can still be compared after the dialog has closed.
std::vector<std::string> items(const forms::ListBox& box)
{
    std::vector<std::string> all;
    for (int i = 0; i < box.count(); ++i)
        all.push_back(box.item(i).bytes());
    return all;
}

// Answers the next choice dialogs in turn with the buttons named, then the prompt, if any, with text.
void answerInTurn(std::vector<const char*> buttons, const QString& text = {})
{
    // The recursion ends here: once the buttons are used up, the text prompt is awaited, or
    // nothing if no text was given.
    if (buttons.empty()) {
        if (!text.isEmpty())
            whenModal("Frmrequete", [text](forms::Form& window) {
                auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
                box->setText(text);
                QTest::keyClick(box, Qt::Key_Return);
            });
        return;
    }
    // Both arguments are captured by copy, as the action runs long after this call has returned.
    whenModal("Frmopt1", [buttons, text](forms::Form& window) {
        const std::vector<const char*> rest(buttons.begin() + 1, buttons.end());
        // The next answer is set up before the click, because the click may open the next dialog
        // and not return until that one is closed.
        answerInTurn(rest, text);
        click(*window.control(buttons.front()));
    });
}

void clickFolder(forms::Form& form, const char* name)
{
    auto* folders = listViewOf(list(form, "Dir1"));
    const QAbstractItemModel& rows = *folders->model();
    // Asks for all exact matches (-1 sets no limit) so that the check below fails on a missing
    // name and on a double one.
    const auto found = rows.match(rows.index(0, 0), Qt::DisplayRole, QString::fromLatin1(name), -1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    // Item views take the mouse on their viewport, and visualRect is given in the viewport's
    // coordinates.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualRect(found.front()).center());
}

// GoogleTest builds a new fixture for every test, so each starts with an empty folder, which
// QTemporaryDir removes at the end.
struct Choosers : ::testing::Test {
    QTemporaryDir dir;
    std::filesystem::path root() const { return dir.path().toStdString(); }
    void touch(const std::filesystem::path& file) const { std::ofstream(root() / file) << "x"; }
};

// The box is 485 by 414. A larger picture shrinks in proportion: 970x414 halves to 485x207, with
// (414 - 207) / 2 = 103 above it, the half pixel dropped. A smaller one keeps its size: 100x50 is
// only centred, at (485 - 100) / 2 = 192 and (414 - 50) / 2 = 182.
TEST(PictureChooser, PreviewFitsTheBoxAndCentres)
{
    struct Case {
        int width, height;
        PreviewPlace expected;
    };
    const Case cases[] = {
        { 970, 414, { 0, 103, 485, 207 } },
        { 400, 828, { 142, 0, 200, 414 } },
        { 100, 50, { 192, 182, 100, 50 } },
        { 1000, 1000, { 35, 0, 414, 414 } },
        { 1940, 828, { 0, 103, 485, 207 } },
        { 485, 414, { 0, 0, 485, 414 } },
    };
    for (const Case& k : cases) {
        const PreviewPlace p = fitPreview(k.width, k.height);
        EXPECT_EQ((std::vector<int> { p.left, p.top, p.width, p.height }),
            (std::vector<int> { k.expected.left, k.expected.top, k.expected.width, k.expected.height }))
            << k.width << "x" << k.height;
    }
}

// Four characters are cut whatever they are, then a dot and the new extension are added.
// "photo.jpeg" loses "jpeg" but keeps its dot, hence two dots; a name under four characters is
// kept whole, and one of exactly four vanishes.
TEST(PictureChooser, FormatButtonsReplaceTheLastFourCharacters)
{
    EXPECT_EQ(withExtension("photo.jpg", "png"), "photo.png");
    EXPECT_EQ(withExtension("photo.jpeg", "png"), "photo..png");
    EXPECT_EQ(withExtension("abc", "png"), "abc.png");
    EXPECT_EQ(withExtension("abcd", "png"), ".png");
}

TEST(FolderLists, PatternsMatchInAnyCase)
{
    EXPECT_TRUE(matchesPattern("Photo.JPG", "*.jpg"));
    // "*.*" also takes a name without a dot, and the spaces around a pattern do not count, while
    // an empty pattern matches nothing.
    EXPECT_TRUE(matchesPattern("sans", "*.*"));
    EXPECT_TRUE(matchesPattern("a1.txt", " a?.txt "));
    EXPECT_FALSE(matchesPattern("photo.png", "*.jpg"));
    EXPECT_FALSE(matchesPattern("photo.png", ""));
    // Accented letters match in either case, as the names of the system's text.
    EXPECT_TRUE(matchesPattern("\xC9t\xE9 \xE0 No\xEBl.JPG", "\xE9t\xC9*.jpg"));
    // Only case is levelled, not accents: a plain e does not match an accented one. The names here
    // are single-byte text, where \xC9 and \xE9 are the two cases of the same letter.
    EXPECT_FALSE(matchesPattern("\xC9t\xE9.jpg", "ete*"));
    // A hidden file is listed only by a pattern that names its dot.
    EXPECT_FALSE(matchesPattern(".cache.jpg", "*.jpg"));
    // The question mark may not stand for a leading dot any more than the star may.
    EXPECT_FALSE(matchesPattern(".cache.jpg", "?cache.jpg"));
    EXPECT_TRUE(matchesPattern(".cache.jpg", ".*.jpg"));
}

TEST_F(Choosers, FavouritesSkipBlankLinesAndEraseEveryPairOfALabel)
{
    ASSERT_TRUE(dir.isValid());
    // Written in binary mode so the line ends stay exactly as given. Labels and paths alternate,
    // and the blank line in the middle must not shift that pairing: three pairs come out, with
    // "Photos" freed of its spaces.
    std::ofstream(root() / "memfic.dat", std::ios::binary) << "Travail\r\n/a/b\r\n\r\n  Photos \r\n/c\r\nTravail\r\n/d\r\n";
    const FavouriteFolders favourites(root());
    ASSERT_EQ(favourites.read().size(), 3u);
    EXPECT_EQ(favourites.find("Photos"), "/c");
    EXPECT_EQ(favourites.find("Travail"), "/a/b"); // the first pair wins
    // Unlike file patterns, labels are compared with their case.
    EXPECT_FALSE(favourites.find("travail"));
    ASSERT_TRUE(favourites.memorise("Musique", "/m"));
    ASSERT_TRUE(favourites.erase("Travail"));
    // Erasing drops both "Travail" pairs and rewrites the rest without the blank line or the
    // spaces; the new pair stands at the end.
    EXPECT_EQ(fileBytes(root() / "memfic.dat"), "Photos\r\n/c\r\nMusique\r\n/m\r\n");
    EXPECT_FALSE(std::filesystem::exists(root() / "temp.dat"));
}

TEST_F(Choosers, FileChooserOffersItsFiltersAndAcceptsTheName)
{
    ASSERT_TRUE(dir.isValid());
    std::filesystem::create_directory(root() / "sous");
    touch("a.txt");
    touch("b.png");
    touch("c.doc");
    Frmchfichier& chooser = Frmchfichier::instance();
    chooser.installFolder = root();
    // The path goes in with a closing slash and is expected back without one.
    chooser.fchemin = base::Text(dir.path().toStdString() + "/");
    chooser.ffichier = base::Text("nouveau.txt");
    // The filter list has stray spaces and holds "*.*" in the middle; the combo must offer that
    // one first, once, followed by the others trimmed. ffiltre1 names the filter in force at
    // opening, so only b.png is listed at first.
    chooser.ffiltre = base::Text(" *.txt ; *.*;*.png");
    chooser.ffiltre1 = base::Text("*.png");
    chooser.fopt = 0;
    std::vector<std::string> filters, files, folders;
    std::string name;
    whenModal("Frmchfichier", [&](forms::Form& form) {
        auto& combo = *static_cast<forms::ComboBox*>(form.control("Combo2"));
        for (int i = 0; i < combo.count(); ++i)
            filters.push_back(combo.item(i).bytes());
        files = items(list(form, "File1"));
        folders = items(list(form, "Dir1"));
        name = static_cast<forms::TextBox*>(form.control("Text1"))->text().bytes();
        combo.setListIndex(1); // *.txt
        // Changing the filter has refilled the list, so row 0 is now a.txt, and choosing it
        // replaces the proposed name "nouveau.txt".
        list(form, "File1").setListIndex(0);
        click(flat(form, "Label1", 3));
    });
    chooser.Show();
    EXPECT_EQ(filters, (std::vector<std::string> { "*.*", "*.txt", "*.png" }));
    EXPECT_EQ(files, (std::vector<std::string> { "b.png" }));
    EXPECT_EQ(folders, (std::vector<std::string> { "..", "sous" }));
    EXPECT_EQ(name, "nouveau.txt");
    // fopt went in as 0 and comes back as 2 when the choice is accepted; a chooser that is merely
    // closed gives 0. ffiltre returns the filter chosen in the combo, no longer the whole list.
    EXPECT_EQ(chooser.fopt, 2);
    EXPECT_EQ(chooser.fchemin, base::TextView(dir.path().toStdString()));
    EXPECT_EQ(chooser.ffichier, "a.txt");
    EXPECT_EQ(chooser.ffiltre, "*.txt");
}

TEST_F(Choosers, FileChooserClosedGivesBackItsFieldsAndFolderModeEmptiesTheName)
{
    ASSERT_TRUE(dir.isValid());
    std::filesystem::create_directory(root() / "sous");
    Frmchfichier& chooser = Frmchfichier::instance();
    chooser.installFolder = root();
    chooser.fchemin = base::Text(dir.path().toStdString());
    chooser.ffichier = base::Text("garde");
    chooser.ffiltre = base::Text("");
    chooser.ffiltre1 = base::Text("");
    // A 1 in fopt opens the chooser for folders: the name box is then empty although ffichier
    // holds "garde".
    chooser.fopt = 1;
    // Starts as a text the box would not give, so an action that never ran cannot pass for an
    // empty name.
    std::string name = "?";
    std::vector<std::string> opened;
    whenModal("Frmchfichier", [&](forms::Form& form) {
        auto* folders = listViewOf(list(form, "Dir1"));
        ASSERT_NE(folders, nullptr);
        // The two rows are ".." and "sous"; the row number used below relies on that order.
        ASSERT_EQ(folders->model()->rowCount(), 2);
        const QRect entry = rowRect(*folders, 1); // "sous"
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, entry.center());
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, entry.center());
        name = static_cast<forms::TextBox*>(form.control("Text1"))->text().bytes();
        opened = items(list(form, "Dir1"));
        click(flat(form, "Label1", 4));
    });
    chooser.Show();
    EXPECT_EQ(name, "");
    EXPECT_EQ(opened, (std::vector<std::string> { ".." })); // inside the empty "sous"
    EXPECT_EQ(chooser.fopt, 0);
    // Entering "sous" must not show outside: closing gives back the path and name that went in,
    // whereas the empty filter returns as "*.*".
    EXPECT_EQ(chooser.fchemin, base::TextView(dir.path().toStdString()));
    EXPECT_EQ(chooser.ffichier, "garde");
    EXPECT_EQ(chooser.ffiltre, "*.*");
}

TEST_F(Choosers, PictureChooserShowsPicturesAndPreviewsTheClickedOne)
{
    ASSERT_TRUE(dir.isValid());
    // Exactly twice as wide as the preview box and just as high, so it is shown at half size,
    // 485x207, with 103 pixels above.
    QImage wide(970, 414, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(QString::fromStdString((root() / "large.png").string())));
    touch("texte.txt");
    // Holds a single letter and no picture. The list goes by name alone, in any case, so it
    // appears all the same.
    touch("vue.JPG");
    Frmfichier2& chooser = Frmfichier2::instance();
    chooser.installFolder = root();
    chooser.fchemin = base::Text(dir.path().toStdString());
    chooser.ffichier = base::Text("");
    chooser.ffiltre = base::Text("");
    chooser.fopt = 0;
    std::vector<std::string> files;
    QRect preview;
    std::string name;
    whenModal("Frmfichier2", [&](forms::Form& form) {
        files = items(list(form, "File1"));
        // Selecting the row is enough to load the preview and fill in the name; no further click
        // is needed.
        list(form, "File1").setListIndex(0);
        preview = form.control("Image1")->geometry();
        name = static_cast<forms::TextBox*>(form.control("Text1"))->text().bytes();
        click(flat(form, "Label1", 4));
    });
    chooser.Show();
    EXPECT_EQ(files, (std::vector<std::string> { "large.png", "vue.JPG" }));
    EXPECT_EQ(preview, QRect(0, 103, 485, 207));
    EXPECT_EQ(name, "large.png");
    EXPECT_EQ(chooser.ffiltre, "*.bmp;*.jpg;*.gif;*.png");
    EXPECT_EQ(chooser.fopt, 0);
    // Opening the picture chooser leaves an "image" folder in the install folder, which did not
    // hold one before.
    EXPECT_TRUE(std::filesystem::is_directory(root() / "image"));
}

TEST_F(Choosers, PictureChooserMakesASubfolderInAFolderWithCapitals)
{
    ASSERT_TRUE(dir.isValid());
    std::filesystem::create_directory(root() / "Photos");
    Frmfichier2& chooser = Frmfichier2::instance();
    chooser.installFolder = root();
    chooser.fchemin = base::Text((root() / "Photos").string());
    chooser.ffichier = base::Text("");
    chooser.ffiltre = base::Text("");
    chooser.fopt = 0;
    whenModal("Frmfichier2", [&](forms::Form& form) {
        // Set up before the click on Label1 0, whose handler asks its questions in modal loops:
        // first the choice, answered by Command1, then the name of the new folder.
        answerInTurn({ "Command1" }, "Vacances");
        click(flat(form, "Label1", 0));
        click(flat(form, "Label1", 4));
    });
    chooser.Show();
    // The new folder must lie under "Photos" with its capital kept, since a path changed to lower
    // case is another folder on a case-sensitive file system.
    EXPECT_TRUE(std::filesystem::is_directory(root() / "Photos" / "Vacances"));
}

// The chooser deletes a folder the user picks, but never the install folder (nor, by the same
// guard, the home folder, a mount point or a folder that holds one of these).
TEST_F(Choosers, FileChooserDeletesFoldersButNeverTheInstallFolder)
{
    ASSERT_TRUE(dir.isValid());
    for (const char* folder : { "qaros", "vieux", "garde" })
        std::filesystem::create_directory(root() / folder);
    Frmchfichier& chooser = Frmchfichier::instance();
    // The install folder lies inside the folder being shown, so it can be picked like its
    // neighbours; "garde" is never picked and must survive.
    chooser.installFolder = root() / "qaros";
    chooser.fchemin = base::Text(root().string());
    chooser.ffichier = base::Text("");
    chooser.ffiltre = base::Text("");
    chooser.ffiltre1 = base::Text("");
    chooser.fopt = 1;
    whenModal("Frmchfichier", [&](forms::Form& form) {
        // Deleting acts on the selected row, so the folder is clicked before Label1 2.
        clickFolder(form, "vieux");
        answerInTurn({ "Command2", "Command1" }); // a folder, deleted for good
        click(flat(form, "Label1", 2));
        clickFolder(form, "qaros");
        // Watches for a confirmation that must not come. whenModal deletes its timer after the
        // action has run, so a pointer still set after the click means that no second question
        // appeared.
        QPointer<QTimer> second;
        whenModal("Frmopt1", [&second](forms::Form& window) {
            second = whenModal("Frmopt1", [](forms::Form& next) { next.close(); });
            click(*window.control("Command2"));
        });
        click(flat(form, "Label1", 2));
        EXPECT_TRUE(second) << "no delete was offered for the install folder";
        // The unused watcher is stopped, or it would close whatever Frmopt1 is opened next.
        if (second)
            second->stop();
        click(flat(form, "Label1", 4));
    });
    chooser.Show();
    EXPECT_FALSE(std::filesystem::exists(root() / "vieux"));
    EXPECT_TRUE(std::filesystem::is_directory(root() / "qaros"));
    EXPECT_TRUE(std::filesystem::is_directory(root() / "garde"));
    // The guard also covers a parent: root holds the install folder, so deleting it would take
    // that folder along.
    EXPECT_TRUE(base::isProtectedFolder(root(), { root() / "qaros" }));
}

}
