// The browser's favourites panel, driven through its own controls: themes
// and address books listed from the folders, an address added from the
// address bar, the pages of a book turned, entries removed and opened, and
// the book read back byte for byte.

#include "web/browser_window.h"
#include "web/favourites_panel.h"
#include "web/web_view.h"
#include "support/file_bytes.h"

#include "base/file_operations.h"
#include "base/replacing_file.h"
#include "common/dialog_driver.h"
#include "common/user_messages.h"
#include "controls/cool_list.h"
#include "controls/toolbox_bar.h"
#include "support/test_output.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using common::test::click;
using common::test::answerPrompt;
using common::test::whenModal;

// Arms the answer to the confirmation form; it raises nothing itself. Tests call it before the
// menu entry that opens the form, because a modal form holds its caller until it is answered. True
// presses the form's first button, false closes the window without choosing.
void answerChoice(bool first)
{
    // The flag is captured by value because the handler runs later, when the form is up and this
    // call has returned.
    whenModal("Frmopt1", [first](forms::Form& window) {
        if (first)
            click(*window.control("Command1"));
        else
            window.close();
    });
}

std::string entries(int from, int to)
{
    std::string bytes;
    for (int i = from; i <= to; ++i)
        bytes += "Site " + std::to_string(i) + "\r\nhttp://serveur/" + std::to_string(i) + "\r\n";
    return bytes;
}

// One browser window over a fresh install folder. Member order matters: the browser's initializer
// calls context(), which reads the two paths, so both must be declared before it.
struct Favourites {
    fs::path install = qaros::test::scratchFolder("web-favourites");
    fs::path adresses = install / "adresses";
    web::BrowserWindow browser { context() };

    // Lays out the address book folders before the browser exists: one plain theme, one hidden
    // folder, one without write permission. The tests then expect a single bar, for "sites".
    web::BrowserContext context()
    {
        fs::create_directories(adresses / "sites");
        fs::create_directories(adresses / ".caches");
        fs::create_directories(adresses / "verrou");
        fs::permissions(adresses / "verrou", fs::perms::owner_write, fs::perm_options::remove);
        fs::create_directories(install / "temp");
        // The tests delete books and whole themes, all below this install folder.
        base::setDeletableRoots({ install });
        web::BrowserContext c;
        c.installFolder = install;
        return c;
    }

    Favourites()
    {
        browser.adresse = base::Text("about:blank");
        browser.load();
        browser.resize(1000, 700);
        browser.show();
        // Mouse events need a shown window with its layout done. gtest's fatal assertions cannot
        // be used in a constructor, so this one is an EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&browser));
    }
    // Gives back the rights that context() took away, so no write-protected folder stays behind in
    // the scratch area.
    ~Favourites() { fs::permissions(adresses / "verrou", fs::perms::owner_all, fs::perm_options::add); }

    web::FavouritesPanel& panel() { return *browser.favouritesPanel(); }
    controls::ToolboxBar& bar() { return *panel().themes(); }
    controls::CoolList& list() { return *panel().entryList(); }

    // Actions are found by object name, so the keys passed to runMenu are object names too, not
    // the visible captions.
    void openPanel() { browser.mainMenu()->findChild<QAction*>("adresse")->trigger(); }
    void runMenu(const char* key) { panel().managementMenu()->findChild<QAction*>(key)->trigger(); }

    // Bars count from 1. Item 0 is the bar itself and items also count from 1, so clickBar(1, 1)
    // clicks what bar(1)->items[0] describes.
    void clickBar(int b, int item = 0)
    {
        QTest::mouseClick(&bar(), Qt::LeftButton, {}, bar().areaOf(b, item).center());
    }

    void clickRow(int row) { QTest::mouseClick(list().listSurface(), Qt::LeftButton, {}, list().rowRect(row).center()); }

    // Reads the rows of the current page, not the whole book, as stored bytes: an accented letter
    // is one Windows-1252 byte here.
    std::vector<std::string> shownTitles()
    {
        std::vector<std::string> titles;
        for (int i = 0; i < list().listCount(); ++i)
            titles.push_back(list().item(i).text.bytes());
        return titles;
    }
};

TEST(Favourites, AddsPagesRemovesAndOpensEntriesKeepingTheBookByteForByte)
{
    Favourites f;
    const fs::path book = f.adresses / "sites" / "outils.dat";
    // Sixteen entries, "Double" twice under two spellings.
    const std::string head = "0\r\n" + entries(1, 2) + "Double\r\nhttp://un/\r\n" + entries(4, 11)
        + "DOUBLE \r\nhttp://deux/\r\n" + entries(13, 15) + "Vide\r\nabout:blank\r\n";
    // The book is written before the panel opens, so that the listing made from the folders finds
    // it.
    ASSERT_TRUE(base::writeWholeFile(book, head));

    f.openPanel();
    ASSERT_TRUE(f.panel().isVisible());
    // Hidden and read-only folders are no themes.
    ASSERT_EQ(f.bar().barCount(), 1);
    EXPECT_EQ(f.bar().bar(1)->key, "SITES");
    EXPECT_EQ(f.bar().bar(1)->caption, "Sites");
    ASSERT_EQ(f.bar().bar(1)->items.size(), 1u);
    EXPECT_EQ(f.bar().bar(1)->items[0].caption, "Outils");
    EXPECT_EQ(f.list().listCount(), 0) << "no book is chosen after opening";

    // A page of eight rows.
    f.list().resize(f.list().width(), 405);
    // The first click opens the theme, the second chooses its first book and fills the list.
    f.clickBar(1);
    f.clickBar(1, 1);
    ASSERT_EQ(f.list().listCount(), 8);
    // The rows are those the page counts, 760 twips high: the page fills the list.
    EXPECT_EQ(f.list().rowHeight(), 50);
    // At 15 twips to the pixel, 760 twips are 50.67, cut to 50 pixels; a list 405 pixels high then
    // shows 8 whole rows.
    EXPECT_EQ(f.list().visibleRows(), 8);

    f.browser.addressBar()->setText("  http://exemple/caf%E9  ");
    // The prompt's answer is armed before the click that raises it. Blanks around title and
    // address must go, and the title keeps its first capital while the rest turns lower case.
    answerPrompt(QString::fromUtf8("  CAFÉ CRÈME  "));
    click(*f.panel().toolButton(2));
    // The address keeps its %E9 escape as typed, while the title is stored in Windows-1252. The
    // new pair goes to the end of the book.
    const std::string added = head + "Caf\xe9 cr\xe8me\r\nhttp://exemple/caf%E9\r\n";
    EXPECT_EQ(fileBytes(book), added);

    // Seventeen entries: pages of 8, 8 and 1.
    EXPECT_EQ(f.panel().favouritesPage(), 0);
    EXPECT_EQ(f.shownTitles(), (std::vector<std::string> { "Site 1", "Site 2", "Double", "Site 4", "Site 5", "Site 6", "Site 7", "Site 8" }));
    EXPECT_TRUE(f.panel().pager()->isVisible());
    EXPECT_FALSE(f.panel().previousPageButton()->isVisible());
    // Without a previous button the page number moves to the left edge; on the last page it stands
    // further right again.
    EXPECT_EQ(f.panel().pageNumberBox()->x(), 0);
    EXPECT_EQ(f.panel().pageNumberBox()->text(), "1");
    click(*f.panel().nextPageButton());
    click(*f.panel().nextPageButton());
    EXPECT_EQ(f.shownTitles(), std::vector<std::string> { "Caf\xe9 cr\xe8me" });
    EXPECT_FALSE(f.panel().nextPageButton()->isVisible());
    EXPECT_TRUE(f.panel().previousPageButton()->isVisible());
    EXPECT_EQ(f.panel().pageNumberBox()->text(), "3");
    EXPECT_GT(f.panel().pageNumberBox()->x(), 0);

    // Removing "Double" removes both pairs; the rest stays as it was.
    click(*f.panel().previousPageButton());
    click(*f.panel().previousPageButton());
    f.clickRow(2);
    ASSERT_EQ(f.list().listIndex(), 2);
    click(*f.panel().toolButton(3));
    // The comparison ignores letter case and outer blanks, so "DOUBLE " on another page goes as
    // well. The other pairs keep their order and bytes.
    const std::string removed = "0\r\n" + entries(1, 2) + entries(4, 11) + entries(13, 15)
        + "Vide\r\nabout:blank\r\n" + "Caf\xe9 cr\xe8me\r\nhttp://exemple/caf%E9\r\n";
    EXPECT_EQ(fileBytes(book), removed);
    EXPECT_FALSE(fs::exists(f.install / "temp" / "adresse.tmp"));
    EXPECT_EQ(f.list().item(2).text, "Site 4");
    // Seventeen entries less two leave fifteen, so the last index is 14.
    EXPECT_EQ(f.panel().lastFavouriteIndex(), 14);

    // Nothing chosen: removing changes nothing.
    f.clickBar(1);
    // Choosing the book again drops the selected row, which the removal below depends on.
    f.clickBar(1, 1);
    click(*f.panel().toolButton(3));
    EXPECT_EQ(fileBytes(book), removed);

    // A double click opens the entry; the panel closes.
    click(*f.panel().nextPageButton());
    // Page 2 starts at index 8, so its row 5 is entry 13, "Vide".
    ASSERT_EQ(f.list().item(5).text, "Vide");
    f.clickRow(5);
    QTest::mouseDClick(f.list().listSurface(), Qt::LeftButton, {}, f.list().rowRect(5).center());
    EXPECT_FALSE(f.panel().isVisible());
    EXPECT_EQ(f.browser.addressBar()->text(), "about:blank");
    f.browser.webView()->stop();
}

TEST(Favourites, AddingAfterAnotherThemeIsClickedGoesToTheBookChosenBefore)
{
    Favourites f;
    fs::create_directories(f.adresses / "zoo");
    const fs::path book = f.adresses / "sites" / "outils.dat";
    // "Site 1" on page 1, "SITE 1" again on page 2: the first one opens.
    const std::string head = "0\r\n" + entries(1, 8) + "SITE 1\r\nabout:blank#deux\r\n";
    ASSERT_TRUE(base::writeWholeFile(book, head));
    f.openPanel();
    ASSERT_EQ(f.bar().barCount(), 2);
    f.list().resize(f.list().width(), 405);
    f.clickBar(1);
    f.clickBar(1, 1);
    // Clicking the other theme empties the list, yet the book chosen earlier remains the one that
    // additions go to.
    f.clickBar(2);
    EXPECT_EQ(f.list().listCount(), 0);

    f.browser.addressBar()->setText("about:blank#trois");
    answerPrompt("Trois");
    click(*f.panel().toolButton(2));
    EXPECT_EQ(fileBytes(book), head + "Trois\r\nabout:blank#trois\r\n");

    click(*f.panel().nextPageButton());
    ASSERT_EQ(f.list().item(0).text, "SITE 1");
    f.clickRow(0);
    QTest::mouseDClick(f.list().listSurface(), Qt::LeftButton, {}, f.list().rowRect(0).center());
    // Opening looks the title up from the start of the book, ignoring case, so the address is that
    // of entry 0 and not the one stored beside the clicked row.
    EXPECT_EQ(f.browser.addressBar()->text(), "http://serveur/1") << "the stored form, of the lower index";
    f.browser.webView()->stop();
}

TEST(Favourites, ThemesAndBooksAreMadeAndDeletedFromTheMenu)
{
    Favourites f;
    f.openPanel();

    answerPrompt("Musique");
    f.runMenu("creerth");
    ASSERT_TRUE(fs::is_directory(f.adresses / "Musique"));
    ASSERT_EQ(f.bar().barCount(), 2);
    EXPECT_EQ(f.bar().bar(2)->key, "MUSIQUE");
    // The same theme again, or a name that is no plain name, makes nothing.
    for (const char* name : { "musique", "../dehors" }) {
        answerPrompt(name);
        f.runMenu("creerth");
    }
    // "../dehors" would land beside the address folder, hence the look into the install folder as
    // well.
    EXPECT_EQ(f.bar().barCount(), 2);
    EXPECT_FALSE(fs::exists(f.install / "dehors"));

    // The clicked bar says which theme the new book is made in.
    f.clickBar(2);
    answerPrompt("Jazz");
    f.runMenu("creercat");
    const fs::path book = f.adresses / "Musique" / "Jazz.dat";
    EXPECT_EQ(fileBytes(book), "0\r\n");
    // Real content is put in the book so that making it a second time would show if it emptied the
    // file.
    ASSERT_TRUE(base::writeWholeFile(book, "0\r\nRadio\r\nhttp://radio/\r\n"));
    answerPrompt("Jazz");
    f.runMenu("creercat");
    EXPECT_EQ(fileBytes(book), "0\r\nRadio\r\nhttp://radio/\r\n") << "an existing book is kept";
    ASSERT_EQ(f.bar().bar(2)->items.size(), 1u);

    // A confirmation closed keeps the book; its first button deletes it.
    f.clickBar(2, 1);
    ASSERT_EQ(f.list().listCount(), 1);
    answerChoice(false);
    f.runMenu("supcat");
    EXPECT_TRUE(fs::exists(book));
    answerChoice(true);
    f.runMenu("supcat");
    EXPECT_FALSE(fs::exists(book));
    EXPECT_TRUE(f.bar().bar(2)->items.empty());

    // A book is placed in the theme so that deleting the theme has to remove a folder that is not
    // empty.
    ASSERT_TRUE(base::writeWholeFile(f.adresses / "Musique" / "Rock.dat", "0\r\n"));
    f.clickBar(2);
    answerChoice(true);
    f.runMenu("supth");
    EXPECT_FALSE(fs::exists(f.adresses / "Musique"));
    EXPECT_EQ(f.bar().barCount(), 1);
    f.browser.webView()->stop();
}

}
