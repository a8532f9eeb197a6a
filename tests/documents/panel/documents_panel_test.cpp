/*
 * Drives the documents panel through commands, menu entries, clicks and typed keys, and checks
 * both what it shows and what it leaves on disk. The fixture builds an install folder with two
 * library themes and opens the panel from the start bar, with the favourites in front. Questions
 * are answered by ScriptedDialogs, so a test fills its queues before running the command that
 * asks. Library tests work below "documentation", favourites tests below "mes documents". The
 * accented variant repeats the main paths with names outside ASCII, and the last test saves a
 * screenshot.
 */
#include "documents/panel/documents_panel.h"
#include "documents/panel/favourites_pane.h"
#include "documents/panel/format_bar.h"
#include "documents/panel/panel_dialogs.h"

#include "base/file_operations.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"
#include "controls/toolbox_bar.h"
#include "documents/document_tree.h"
#include "qttext/qt_text.h"
#include "richtext/rich_text_box.h"
#include "support/accented_names.h"
#include "support/test_output.h"
#include "dialog_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

namespace documents {
namespace {

namespace fs = std::filesystem;

// Answers the panel's questions from queues and records what it showed.
struct ScriptedDialogs : PanelDialogs {
    // Answers to prompts, used from the front. An empty queue, or an entry without a value, acts
    // as a cancelled prompt.
    std::deque<std::optional<base::Text>> entries;
    // Button numbers for the choices, used from the front. Their meaning depends on the question:
    // for a deletion 7 goes ahead and 6 does not, for a picture 6 takes a file and 7 opens the
    // image editor.
    std::deque<int> choices;
    // Unlike the queues, this answer is not used up and is returned each time until a test changes
    // it; no value stands for a cancelled choice.
    std::optional<std::uint32_t> colour;
    std::optional<fs::path> picture;
    // Prompts and choices both add to this list, so its size counts the questions of both kinds. A
    // test can tell from it that nothing was asked.
    std::vector<base::Text> labels;
    // Grows together with initials, one element for each prompt, whereas labels also grows with
    // choices.
    std::vector<bool> askedTwice;
    std::vector<base::Text> initials;
    // Numbers of the messages shown, in order. Tests compare numbers, so they do not depend on the
    // wording.
    std::vector<int> texts;

    // The arguments are recorded before the queue is looked at, so a prompt that ends up cancelled
    // leaves its trace too.
    std::optional<base::Text> prompt(base::TextView label, base::TextView initial, bool, bool twice) override
    {
        labels.push_back(base::Text(label));
        initials.push_back(base::Text(initial));
        askedTwice.push_back(twice);
        if (entries.empty())
            return std::nullopt;
        // The answer is copied out first, because pop_front destroys the element.
        auto entry = entries.front();
        entries.pop_front();
        return entry;
    }
    // When the queue is empty the answer is 0, the same value a test queues for a choice closed
    // without a button.
    int choose(int, base::TextView button2, base::TextView, base::TextView) override
    {
        labels.push_back(base::Text(button2));
        if (choices.empty())
            return 0;
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }
    std::optional<std::uint32_t> chooseColour(std::uint32_t) override { return colour; }
    std::optional<fs::path> choosePicture(const fs::path&, base::TextView) override { return picture; }
    void showText(int n) override { texts.push_back(n); }
};

// Gives the raw bytes, so that tests can search the RTF source or compare an encoded file exactly.
std::string read(const fs::path& file)
{
    std::string bytes;
    base::readWholeFile(file, bytes);
    return bytes;
}

// Members are destroyed in reverse order, so the panel goes before its parent widget, the menu and
// the dialogs it was given. Declared ahead of host, it would be deleted by host as a child and
// then again by the unique_ptr.
struct Panel : ::testing::Test {
    // Set before SetUp runs, which lets a derived fixture replace it in its constructor.
    fs::path install = qaros::test::scratchFolder("documents_panel");
    ScriptedDialogs dialogs;
    QWidget host;
    QMenu menu;
    std::unique_ptr<DocumentsPanel> panel;
    int documentationShown = 0;
    int fileManagersShown = 0;
    int imageEditorsShown = 0;

    void SetUp() override
    {
        // This setting lives outside the fixture, so TearDown empties it again; otherwise one
        // test's folder would still be registered in the next.
        base::setDeletableRoots({ install });
        fs::create_directories(install / "documentation" / "kiv");
        // The smallest useful document: its plain text is "Bonjour", without a line end for the
        // closing \par, and tests compare against exactly that.
        std::ofstream(install / "documentation" / "kiv" / "premiers pas.rtf") << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Bonjour\\par}";
        // A theme with no document. Together with kiv it makes two groups, the starting count
        // behind the numbers expected later.
        fs::create_directories(install / "documentation" / "vide");
        // These entries belong to the host's menu and are there before the panel attaches, so a
        // test can check that the panel's own entries are placed among them correctly.
        menu.addAction("Fermer")->setObjectName("fermer");
        menu.addSeparator();
        menu.addAction("Documentation")->setObjectName("docu");
        host.resize(1280, 768);
        // The string of digits takes part in protecting documents: a panel made with another one
        // cannot open what this one encoded.
        DocumentsPanelSettings settings { install, "0123456789", { "Arial", "Courier New" }, [this] { ++documentationShown; } };
        settings.openFileManager = [this] { ++fileManagersShown; };
        settings.openImageEditor = [this] { ++imageEditorsShown; };
        panel = std::make_unique<DocumentsPanel>(std::move(settings), &host);
        panel->setDialogs(dialogs);
        panel->attachMenu(&menu);
        // A child widget reports itself visible only when its window is shown, so the visibility
        // checks need this.
        host.show();
        panel->openFromStartBar();
    }

    void TearDown() override { base::setDeletableRoots({}); }

    // Each group's key is followed by those of its entries, in the panel's order. Duplicates are
    // kept, so a test can count them.
    std::vector<std::string> groupKeys() const
    {
        std::vector<std::string> keys;
        for (const TreeGroup& g : panel->groups()) {
            keys.push_back(g.key.bytes());
            for (const TreeEntry& e : g.entries)
                keys.push_back(e.key.bytes());
        }
        return keys;
    }

    // Numbers start at 1, as the tree's bars do, and 0 means not found. That is also the value the
    // selection holds when no group is chosen.
    int groupNumber(base::TextView key) const
    {
        for (std::size_t i = 0; i < panel->groups().size(); ++i)
            if (panel->groups()[i].key == key)
                return static_cast<int>(i) + 1;
        return 0;
    }

    // The group must be listed, since its number is used as an index without a check. Entry
    // numbers start at 1 too, with 0 for a missing entry.
    int entryNumber(base::TextView group, base::TextView key) const
    {
        const int g = groupNumber(group);
        const auto& entries = panel->groups()[static_cast<std::size_t>(g - 1)].entries;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].key == key)
                return static_cast<int>(i) + 1;
        return 0;
    }

    // An entry that does not exist counts as hidden; the pointer is tested before it is used.
    bool visibleEntry(const char* key) const { return panel->menuEntry(key) && panel->menuEntry(key)->isVisible(); }

    // A favourites folder "mes documents/Jeux/Cartes/Belote" with a program in a group and one in the folder itself.
    fs::path favouritesFolder()
    {
        const fs::path folder = install / "mes documents" / "Jeux" / "Cartes" / "Belote";
        fs::create_directories(folder / "regles");
        // Left empty on purpose: the group still lists points.bin from the folder above, which
        // gives the key DIVERS:POINTS.
        fs::create_directories(folder / "divers");
        std::ofstream(folder / "regles" / "atout.bin") << "programme";
        std::ofstream(folder / "points.bin") << "programme";
        return folder;
    }
};

TEST_F(Panel, TheStartBarOpensTheLibraryBehindTheFavourites)
{
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->favourites()->isVisible());
    EXPECT_EQ(panel->mode(), FolderMode::Library);
    EXPECT_EQ(panel->rootFolder(), install / "documentation");
    const auto keys = groupKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "KIV:PREMIERS PAS"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "VIDE"), keys.end());
    // Opening chooses the first group without a click.
    EXPECT_EQ(panel->selection().groupNumber, 1);
    EXPECT_FALSE(visibleEntry("stocker")) << "the document commands wait behind the favourites";
    EXPECT_FALSE(visibleEntry("decrypte"));
    EXPECT_TRUE(visibleEntry("doc"));
    EXPECT_EQ(menu.actions().back()->objectName(), "docu") << "the panel's entries go before the menu's own";

    panel->runCommand("mesdoc");
    EXPECT_TRUE(panel->favourites()->isVisible());
    panel->runCommand("doc");
    EXPECT_FALSE(panel->favourites()->isVisible());
    EXPECT_TRUE(visibleEntry("stocker"));
    // Triggering an entry that is not the panel's must leave the panel's entries as they were.
    menu.findChild<QAction*>("fermer")->trigger();
    EXPECT_TRUE(visibleEntry("stocker"));
    // Decoding belongs to favourites folders, so the entry stays hidden even when the library's
    // documents are in front.
    EXPECT_FALSE(visibleEntry("decrypte"));
    panel->runCommand("docu");
    EXPECT_EQ(documentationShown, 1);
}

TEST_F(Panel, TheDocumentsListIsAToolboxBarOfTheTreeChosenByClicks)
{
    panel->runCommand("doc");
    auto* tree = panel->tree();
    // The loop uses bar numbers to index the groups, so a different count has to stop the test
    // here.
    ASSERT_EQ(tree->barCount(), static_cast<int>(panel->groups().size()));
    // Bars count from 1 while groups and items count from 0, hence the b - 1.
    for (int b = 1; b <= tree->barCount(); ++b) {
        const TreeGroup& group = panel->groups()[static_cast<std::size_t>(b - 1)];
        EXPECT_EQ(base::Text(tree->bar(b)->caption), group.caption);
        ASSERT_EQ(tree->bar(b)->items.size(), group.entries.size());
        for (std::size_t i = 0; i < group.entries.size(); ++i)
            EXPECT_EQ(base::Text(tree->bar(b)->items[i].caption), group.entries[i].caption);
    }
    EXPECT_EQ(tree->backColor(), 0xFFFFFFu);
    EXPECT_EQ(tree->foreColor(), 0x303030u);
    EXPECT_TRUE(tree->font().bold());

    const int kiv = groupNumber("KIV");
    // The heading is clicked first and the entry's area is asked for only afterwards, once its
    // group has been chosen.
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(kiv).center());
    EXPECT_EQ(panel->selection().groupNumber, kiv);
    const int first = entryNumber("KIV", "KIV:PREMIERS PAS");
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(kiv, first).center());
    EXPECT_EQ(panel->selection().key, "KIV:PREMIERS PAS");
    EXPECT_EQ(panel->document()->text(), "Bonjour");
}

TEST_F(Panel, EntriesOpenTheirDocumentAndAMissingOneBlanksTheEditor)
{
    panel->runCommand("doc");
    const int kiv = groupNumber("KIV");
    panel->clickEntry(kiv, entryNumber("KIV", "KIV:PREMIERS PAS"));
    EXPECT_EQ(panel->document()->text(), "Bonjour");
    EXPECT_EQ(panel->selection().key, "KIV:PREMIERS PAS");
    EXPECT_EQ(panel->selection().caption, "Premiers pas");
    // The file disappears without the panel being told, so its entry is still listed and can be
    // clicked.
    fs::remove(install / "documentation" / "kiv" / "premiers pas.rtf");
    // With text in the editor beforehand, an empty result proves that the click cleared it.
    panel->document()->setText("reste");
    panel->clickEntry(kiv, 1);
    EXPECT_EQ(panel->document()->text(), "");
    // The format lists go back to their starting values as well, not just the text.
    EXPECT_EQ(panel->formatBar()->fontList()->currentText(), "Arial");
    EXPECT_EQ(panel->formatBar()->sizeList()->currentText(), "10");
}

TEST_F(Panel, StoringInTheLibraryAddsOneEntryAndOverwrites)
{
    panel->runCommand("doc");
    const int kiv = groupNumber("KIV");
    panel->clickEntry(kiv, 1);
    panel->document()->setText("Nouveau");
    // The first answer is trimmed and gives Deuxieme.rtf. The second differs only in case, so it
    // must overwrite that file and add no entry.
    dialogs.entries = { base::Text("  Deuxieme  "), base::Text("deuxieme") };
    panel->runCommand("stocker");
    panel->document()->setText("Encore");
    panel->runCommand("stocker");
    const auto keys = groupKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "KIV:DEUXIEME"), 1);
    EXPECT_NE(read(install / "documentation" / "kiv" / "Deuxieme.rtf").find("Encore"), std::string::npos);
    // Message 120 follows a successful store, the overwriting one included.
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 120, 120 }));
    EXPECT_EQ(dialogs.initials, (std::vector<base::Text> { base::Text("Premiers pas"), base::Text("Premiers pas") }))
        << "the prompt starts from the last clicked entry";

    // Deleting asks, then removes the file and the entry; the group stays chosen.
    panel->clickEntry(kiv, 1);
    // Entry 1 is still Premiers pas, so the new Deuxieme was added after it and not sorted in. The
    // first answer, 6, must leave the file alone; the second, 7, deletes it.
    dialogs.choices = { 6, 7 };
    panel->runCommand("supprimer");
    EXPECT_TRUE(fs::exists(install / "documentation" / "kiv" / "premiers pas.rtf"));
    panel->runCommand("supprimer");
    EXPECT_FALSE(fs::exists(install / "documentation" / "kiv" / "premiers pas.rtf"));
    // No entry is chosen any more, although the group still is.
    EXPECT_EQ(panel->selection().number, 0);
    EXPECT_EQ(panel->selection().groupNumber, kiv);
    EXPECT_EQ(panel->groups()[static_cast<std::size_t>(kiv - 1)].entries.size(), 1u);
}

TEST_F(Panel, ADocumentWithNowhereToGoSaysSoAndAStoredOneComesBack)
{
    // A new favourites folder holds no program: storing says what is missing.
    FavouritesPane& pane = *panel->favourites();
    // One answer for each of the three creating commands, in the order they run: theme, category,
    // folder.
    dialogs.entries = { base::Text("Maison"), base::Text("Cuisine"), base::Text("Recettes") };
    pane.runCommand("creertheme");
    // A category is made inside the chosen theme and a folder inside the chosen category, so each
    // click must come before the next command.
    pane.clickTheme(1);
    pane.runCommand("creercat");
    pane.clickCategory(1, 1);
    pane.runCommand("creerrep");
    pane.folders()->setCurrentRow(0);
    pane.openSelectedFolder();
    ASSERT_EQ(panel->mode(), FolderMode::Favourites);
    QTest::keyClicks(panel->document()->editor(), "Une tarte");
    panel->menuEntry("stocker")->trigger();
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 128 })) << "no theme to store into";

    // With a group present but no program in it, the refusal changes from message 128 to 116.
    fs::create_directories(panel->rootFolder() / "desserts");
    panel->resetDocumentEditor();
    QTest::keyClicks(panel->document()->editor(), "Une tarte");
    panel->menuEntry("stocker")->trigger();
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 128, 116 })) << "a theme but no program";

    // In the library a new theme is chosen by a click, then the text is stored under a name.
    panel->runCommand("doc");
    // Emptied so that the lists expected below start from the library part alone.
    dialogs.texts.clear();
    dialogs.entries = { base::Text("Notes") };
    panel->managementMenu()->findChild<QAction*>("ctheme")->trigger();
    QTest::keyClicks(panel->document()->editor(), "Acheter du pain");
    panel->managementMenu()->findChild<QAction*>("stocker")->trigger();
    // The new theme is listed but the selection is empty, so the store is refused and the typed
    // text has to survive for the next attempt.
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 128 })) << "making a theme chooses none";
    auto* tree = panel->tree();
    // Looked up only now, because the group did not exist before the command.
    const int notes = groupNumber("NOTES");
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(notes).center());
    dialogs.entries = { base::Text("Courses") };
    panel->managementMenu()->findChild<QAction*>("stocker")->trigger();
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 128, 120 }));
    EXPECT_NE(read(install / "documentation" / "Notes" / "Courses.rtf").find("Acheter du pain"), std::string::npos);

    // Another document, then the stored one again.
    const int kiv = groupNumber("KIV");
    // Loading another document replaces the editor's text, so what comes back afterwards must have
    // been read from disk.
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(kiv).center());
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(kiv, 1).center());
    EXPECT_EQ(panel->document()->text(), "Bonjour");
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(notes).center());
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(notes, 1).center());
    EXPECT_EQ(panel->document()->text(), "Acheter du pain");
}

TEST_F(Panel, GroupsAreMadeAndRemovedWithTheirFolders)
{
    panel->runCommand("doc");
    // Three prompts: a name that exists as "kiv", a new one, and one made only of spaces.
    dialogs.entries = { base::Text("Kiv"), base::Text("Exemples"), base::Text("  ") };
    panel->runCommand("ctheme");
    const auto keys = groupKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "KIV"), 1) << "an existing folder in any case changes nothing";
    panel->runCommand("ctheme");
    EXPECT_TRUE(fs::is_directory(install / "documentation" / "Exemples"));
    // Making a group clears the choice, which the removal further down depends on.
    EXPECT_EQ(panel->selection().groupNumber, 0);
    panel->runCommand("ctheme");
    // KIV, VIDE and EXEMPLES: the blank name added nothing.
    EXPECT_EQ(panel->groups().size(), 3u);

    panel->runCommand("eftheme");
    // The three labels come from the three creation prompts, so the removal added no question.
    EXPECT_TRUE(dialogs.labels.size() == 3) << "no group chosen: nothing asked";
    panel->clickGroup(groupNumber("KIV"));
    dialogs.choices = { 7 };
    panel->runCommand("eftheme");
    // The theme goes with the document inside it, not only when it is empty.
    EXPECT_FALSE(fs::exists(install / "documentation" / "kiv"));
    EXPECT_EQ(groupNumber("KIV"), 0);
    EXPECT_EQ(panel->tree()->barCount(), 2);
}

TEST_F(Panel, AFormattedDocumentWithAPictureComesBackEqual)
{
    panel->runCommand("doc");
    richtext::RichTextBox& box = *panel->document();
    FormatBar& bar = *panel->formatBar();
    // Positions in the box count a line end as two characters. "Titre" takes 0 to 4, so "Gras"
    // starts at 5 + 2 = 7, "italique" at 12, "souligne" at 21, "Puce" at 31 and "Droite" at 37.
    box.setText("Titre\r\nGras italique souligne\r\nPuce\r\nDroite");
    box.select(0, 5);
    // Button 6 centres the paragraph and button 7, used on the last line, aligns it right; the
    // block formats at the end confirm both.
    bar.pressButton(6);
    bar.applySize("16");
    bar.applyFont("Courier New");
    dialogs.colour = 0x0000FF;
    bar.chooseColour();
    box.select(7, 4);
    bar.pressButton(1);
    box.select(12, 8);
    bar.pressButton(2);
    box.select(21, 8);
    bar.pressButton(3);
    box.select(31, 4);
    bar.pressButton(4);
    box.select(37, 6);
    bar.pressButton(7);
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const fs::path picture = install / "carre.png";
    image.save(QString::fromStdString(picture.string()));
    dialogs.picture = picture;
    dialogs.choices = { 6 };
    // An empty selection at the very end, so the picture is inserted after the text and replaces
    // none of it.
    box.select(static_cast<int>(box.text().size()), 0);
    panel->runCommand("image");
    // Taken before storing, as the reference for the comparison after reading back.
    const std::string written = box.rtf();
    EXPECT_NE(written.find("\\pict"), std::string::npos);

    panel->clickGroup(groupNumber("KIV"));
    dialogs.entries = { base::Text("formats") };
    panel->runCommand("stocker");
    panel->runCommand("doc");
    // Emptied so that equality can only come from the stored file.
    box.setText("");
    panel->clickEntry(groupNumber("KIV"), entryNumber("KIV", "KIV:FORMATS"));
    EXPECT_EQ(panel->selection().key, "KIV:FORMATS");
    // The whole RTF source is compared, so writing, reading and writing again must give the same
    // bytes, picture included.
    EXPECT_EQ(box.rtf(), written);

    QTextCursor cursor(box.editor()->document());
    // Qt's own document counts a line end as one character. "Gras" therefore starts at 6 here, and
    // position 9 lies inside it.
    cursor.setPosition(9);
    EXPECT_GE(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(box.editor()->document()->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(box.editor()->document()->findBlockByNumber(3).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(Panel, BoldOnAPartlyBoldSelectionSwitchesItOffAndTheListsFollowTheCaret)
{
    richtext::RichTextBox& box = *panel->document();
    FormatBar& bar = *panel->formatBar();
    // RTF gives sizes in half points, so \fs21 is 10.5 and \fs23 is 11.5. The text reads "un deux
    // trois", with only "deux" bold and the last part in the second font.
    box.setRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs21 un \\b deux\\b0\\f1\\fs23  trois\\par}");
    // Covers "un deux", plain and bold together. The first press takes bold off the whole
    // selection and the second puts it on everywhere.
    box.select(0, 7);
    bar.pressButton(1);
    EXPECT_EQ(box.selectionStyle(richtext::RichTextBox::Style::Bold), false);
    bar.pressButton(1);
    EXPECT_EQ(box.selectionStyle(richtext::RichTextBox::Style::Bold), true);
    box.select(1, 0);
    bar.followSelection();
    // Halves go to the even number: 10.5 becomes 10 and 11.5 becomes 12, so neither plain
    // truncation nor rounding up would pass both checks.
    EXPECT_EQ(bar.sizeList()->currentText(), "10") << "10.5 shows as 10";
    box.select(10, 0);
    bar.followSelection();
    EXPECT_EQ(bar.sizeList()->currentText(), "12") << "11.5 shows as 12";
    EXPECT_EQ(bar.fontList()->currentText(), "Courier New");
    // This selection spans Arial and Courier New, so there is no single font to show.
    box.select(0, 12);
    bar.followSelection();
    EXPECT_EQ(bar.fontList()->currentText(), "Courier New") << "two fonts: the list keeps what it shows";
    dialogs.colour.reset();
    const QColor before = bar.swatch()->palette().color(QPalette::Window);
    bar.chooseColour();
    EXPECT_EQ(bar.swatch()->palette().color(QPalette::Window), before) << "a cancelled colour changes nothing";
}

TEST_F(Panel, FavouritesAreSortedInThemesAndCategoriesAndOpenAFolder)
{
    FavouritesPane& pane = *panel->favourites();
    // The last name is in capitals to show that a folder name is rewritten, here to "Belote".
    dialogs.entries = { base::Text("Jeux"), base::Text("Cartes"), base::Text("BELOTE") };
    pane.runCommand("creertheme");
    pane.clickTheme(1);
    pane.runCommand("creercat");
    pane.clickCategory(1, 1);
    pane.runCommand("creerrep");
    EXPECT_TRUE(fs::is_directory(install / "mes documents" / "Jeux" / "Cartes" / "Belote")) << "a folder keeps one capital";
    ASSERT_EQ(pane.folders()->count(), 1);
    EXPECT_EQ(pane.folders()->item(0)->text(), "Belote");
    // The directories already exist at this point; the call adds the groups and programs inside
    // them.
    const fs::path folder = favouritesFolder();

    // Double-clicking nothing does nothing; the chosen folder opens in the panel.
    pane.openSelectedFolder();
    EXPECT_EQ(panel->mode(), FolderMode::Library);
    pane.folders()->setCurrentRow(0);
    pane.openSelectedFolder();
    EXPECT_EQ(panel->mode(), FolderMode::Favourites);
    EXPECT_EQ(panel->rootFolder(), folder);
    EXPECT_FALSE(pane.isVisible());
    EXPECT_TRUE(visibleEntry("stocker"));
    EXPECT_TRUE(visibleEntry("decrypte"));
    const auto keys = groupKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "REGLES:ATOUT"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "DIVERS:POINTS"), keys.end());

    // Clicking a program makes its package folder; its documentation is stored there.
    panel->clickEntry(groupNumber("REGLES"), 1);
    // The package folder comes from the click alone, before anything is stored.
    EXPECT_TRUE(fs::is_directory(folder / "regles" / "atout-rla"));
    panel->document()->setText("Regles de l'atout");
    panel->runCommand("stocker");
    EXPECT_NE(read(folder / "regles" / "atout-rla" / "Doc.rtf").find("Regles"), std::string::npos);

    // Removing the theme takes every category and folder with it.
    pane.fillTree();
    dialogs.choices = { 7 };
    pane.clickTheme(1);
    pane.runCommand("suptheme");
    EXPECT_FALSE(fs::exists(install / "mes documents" / "Jeux"));
    EXPECT_EQ(pane.tree()->barCount(), 0);
}

TEST_F(Panel, ACompanionDocumentStoredProtectedOpensOnlyWithItsPassword)
{
    const fs::path folder = favouritesFolder();
    panel->openFavouritesFolder(folder);
    panel->clickEntry(groupNumber("REGLES"), 1);
    panel->document()->setRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Le \\b secret\\b0  du jeu\\par}");
    // Taken from the box and not from the literal above, because the box writes its own RTF and
    // the decoded document is compared with that.
    const std::string secret = panel->document()->rtf();

    // Closing the choice writes nothing; the encoded file asks the password twice.
    dialogs.choices = { 0, 7 };
    panel->runCommand("stocker", true);
    EXPECT_FALSE(fs::exists(folder / "regles" / "atout.rtf"));
    // Given with outer spaces and mixed case, while the opening further down uses capitals without
    // spaces. Both must count as the same password.
    dialogs.entries = { base::Text(" Mot de passe ") };
    panel->runCommand("stocker", true);
    const fs::path companion = folder / "regles" / "atout.rtf";
    ASSERT_TRUE(fs::exists(companion));
    EXPECT_TRUE(dialogs.askedTwice.back());
    const std::string stored = read(companion);
    // A readable document would begin with {\rtf, so this shows that the file was not stored as
    // plain RTF.
    EXPECT_NE(stored.substr(0, 5), "{\\rtf");

    // A wrong password: the message, the editor unchanged, the next prompt empty.
    panel->document()->setText("autre");
    dialogs.entries = { base::Text("faux") };
    panel->runCommand("decrypte");
    EXPECT_EQ(dialogs.texts.back(), 197);
    EXPECT_EQ(panel->document()->text(), "autre");
    dialogs.entries = { base::Text("MOT DE PASSE") };
    panel->runCommand("decrypte");
    // The earlier wrong password must not be offered again.
    EXPECT_EQ(dialogs.initials.back(), "");
    EXPECT_EQ(panel->document()->rtf(), secret);
    EXPECT_EQ(read(companion), stored) << "opening overwrites nothing";

    // The same file on another machine is refused.
    DocumentsPanel elsewhere({ install, "9999999999", {}, {} }, nullptr);
    elsewhere.setDialogs(dialogs);
    elsewhere.openFavouritesFolder(folder);
    // groupNumber searches the fixture's own panel, so the group is looked for by hand in this
    // one.
    for (std::size_t g = 0; g < elsewhere.groups().size(); ++g)
        if (elsewhere.groups()[g].key == "REGLES")
            elsewhere.clickEntry(static_cast<int>(g) + 1, 1);
    elsewhere.document()->setText("ici");
    dialogs.entries = { base::Text("Mot de passe") };
    elsewhere.runCommand("decrypte");
    EXPECT_EQ(dialogs.texts.back(), 197);
    EXPECT_EQ(elsewhere.document()->text(), "ici");
}

TEST_F(Panel, ThePanelIsLaidOutForItsSize)
{
    host.resize(1280, 768);
    // Lets the pending resize events reach the panel before its size is read.
    QApplication::processEvents();
    EXPECT_EQ(panel->size(), host.size());
    const DocumentsPanelLayout expected = layOutDocumentsPanel(1280 * 15, 768 * 15);
    EXPECT_EQ(panel->placement(), expected);
    // The division truncates: 4520 / 15 is 301, so the width expected is 1280 - 301 = 979. Writing
    // it as 14680 / 15 would give 978.
    EXPECT_EQ(panel->document()->geometry(), QRect(32, 53, 1280 - 4520 / 15, expected.document.height / 15));
    EXPECT_EQ(panel->favourites()->size(), panel->size());
}

TEST_F(Panel, PrintingAnEmptyDocumentSaysSo)
{
    // A document of spaces only counts as empty, so the message appears in place of the preview.
    panel->document()->setText("   ");
    panel->runCommand("imprime");
    EXPECT_EQ(dialogs.texts, std::vector<int> { 118 });
}

// Types text as keys that carry it, accented letters included.
void typeText(QWidget* widget, const QString& text)
{
    // The character travels as the event's text with an unknown key code, so it needs no key of
    // its own.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The name as a caption shows it: its first letter in capitals; with the rest in small letters
// for a folder's name.
QString firstCapital(QString name)
{
    name[0] = name[0].toUpper();
    return name;
}

// The panel in an install folder under a path with capitals and accents.
struct AccentedPanel : Panel {
    // The base part is built first and sets its own folder. SetUp runs only after this
    // constructor, so the library is created under the replaced path.
    AccentedPanel() { install = qaros::test::scratchFolder("documents_names") / qaros::test::accentedFolder; }

    // Counts folders as well as files, one level deep. The folder must exist, because the iterator
    // throws otherwise.
    int filesIn(const fs::path& folder) const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

TEST_F(AccentedPanel, EveryNameIsListedOpenedAndStoredAsItself)
{
    // Each name comes in two encodings: the text given to the dialogs and compared with keys, and
    // the UTF-8 form used for paths and Qt strings. Themes made in earlier rounds stay, so the
    // library grows as the loop runs.
    for (const auto& [text, utf8] : qaros::test::accentedNames) {
        SCOPED_TRACE(utf8);
        panel->runCommand("doc");
        auto* tree = panel->tree();

        // A theme made by its name, then chosen by a click and given a document of the same name.
        dialogs.entries = { base::Text(text) };
        panel->managementMenu()->findChild<QAction*>("ctheme")->trigger();
        const fs::path theme = install / "documentation" / utf8;
        ASSERT_TRUE(fs::is_directory(theme));
        const int group = groupNumber(keyOf(text));
        // A result of 0 would be no valid bar for the calls below.
        ASSERT_NE(group, 0);
        const base::Text caption = qttext::fromQString(firstCapital(QString::fromUtf8(utf8)));
        EXPECT_EQ(tree->bar(group)->caption, caption);
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(group).center());
        typeText(panel->document()->editor(), QString::fromUtf8(utf8));
        dialogs.entries = { base::Text(text) };
        panel->managementMenu()->findChild<QAction*>("stocker")->trigger();
        const fs::path document = theme / (std::string(utf8) + ".rtf");
        ASSERT_TRUE(fs::is_regular_file(document));

        // Read again from disk: the theme and its document listed as typed, the document opens.
        panel->runCommand("doc");
        // Looked up again because reading from disk may order the groups differently from adding
        // one to the list.
        const int listed = groupNumber(keyOf(text));
        ASSERT_NE(listed, 0);
        EXPECT_EQ(tree->bar(listed)->caption, caption);
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(listed).center());
        ASSERT_EQ(tree->bar(listed)->items.size(), 1u);
        EXPECT_EQ(tree->bar(listed)->items[0].caption, caption);
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(listed, 1).center());
        EXPECT_EQ(panel->document()->text(), text);

        // Stored again under the name it shows: the same file, no second one.
        QTest::keyClicks(panel->document()->editor(), " bis");
        dialogs.entries = { base::Text(text) };
        panel->managementMenu()->findChild<QAction*>("stocker")->trigger();
        EXPECT_EQ(dialogs.initials.back(), base::TextView(caption)) << "the prompt offers the name as listed";
        // Had the listed name and the file's name not matched, a second file would appear here.
        EXPECT_EQ(filesIn(theme), 1);
        panel->runCommand("doc");
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(listed).center());
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(listed, 1).center());
        EXPECT_EQ(panel->document()->text(), base::Text(text) + " bis");
    }
    // The 2 stands for kiv and vide from SetUp; each name adds exactly one folder.
    EXPECT_EQ(filesIn(install / "documentation"), 2 + static_cast<int>(std::size(qaros::test::accentedNames)));
}

TEST_F(AccentedPanel, EveryNameIsAFavouriteThemeCategoryAndFolder)
{
    FavouritesPane& pane = *panel->favourites();
    for (const auto& [text, utf8] : qaros::test::accentedNames) {
        SCOPED_TRACE(utf8);
        // The same name answers three prompts, for the theme, the category and the folder.
        dialogs.entries = { base::Text(text), base::Text(text), base::Text(text) };
        pane.menu()->findChild<QAction*>("creertheme")->trigger();
        pane.fillTree();
        auto* tree = pane.tree();
        const base::Text caption = qttext::fromQString(firstCapital(QString::fromUtf8(utf8)));
        // The bar is found by its caption, as its place changes with the themes already made. It
        // stays 0 when none matches.
        int theme = 0;
        for (int b = 1; b <= tree->barCount(); ++b)
            if (tree->bar(b)->caption == caption)
                theme = b;
        ASSERT_NE(theme, 0);
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(theme).center());
        pane.menu()->findChild<QAction*>("creercat")->trigger();
        const fs::path category = install / "mes documents" / utf8 / utf8;
        ASSERT_TRUE(fs::is_directory(category));
        pane.fillTree();
        // The tree has just been filled again, so the theme is chosen anew before its items are
        // used.
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(theme).center());
        ASSERT_EQ(tree->bar(theme)->items.size(), 1u);
        EXPECT_EQ(tree->bar(theme)->items[0].caption, caption);
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(theme, 1).center());

        // A folder keeps one capital: the first letter, accented or not.
        pane.menu()->findChild<QAction*>("creerrep")->trigger();
        // The expected name is put in small letters before its first is raised, whereas the theme
        // and the category keep their letters as given.
        const std::string folderName = qttext::fromQString(firstCapital(QString::fromUtf8(utf8).toLower())).bytes();
        ASSERT_EQ(pane.folders()->count(), 1);
        EXPECT_EQ(pane.folders()->item(0)->text(), qttext::toQString(base::TextView(folderName)));
        EXPECT_EQ(filesIn(category), 1);
        EXPECT_TRUE(fs::is_directory(category / base::fileNamePath(base::TextView(folderName))));
        QListWidget* folders = pane.folders();
        const QRect row = folders->visualItemRect(folders->item(0));
        // Mouse events go to the viewport, the part of a list widget that receives them. The
        // single click chooses the row and the double click opens it.
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(panel->mode(), FolderMode::Favourites);
        EXPECT_EQ(panel->rootFolder(), category / base::fileNamePath(base::TextView(folderName)));
        // Opening a folder hid the favourites, so they are brought back for the next name.
        panel->runCommand("mesdoc");
    }
    // One theme folder for each name, so no two names ended up sharing a folder and none was made
    // twice.
    EXPECT_EQ(filesIn(install / "mes documents"), static_cast<int>(std::size(qaros::test::accentedNames)));
}

// With a language whose miscellany is named with accents, that group written in capitals on
// disk stands for the favourites folder itself: its entries are the folder's own programs, and
// a click on one opens the documentation in the folder's own package.
TEST_F(AccentedPanel, AnAccentedMiscellanyInCapitalsStandsForTheFavouritesFolder)
{
    // The constructor saves the text and the destructor puts it back, even when a failed ASSERT
    // leaves the test early. The texts are shared beyond a single LanguageTexts object, so without
    // this the change would reach later tests.
    const struct Restore {
        std::string text = common::LanguageTexts().text(17);
        ~Restore() { common::LanguageTexts().setText(17, text); }
    } miscellany;
    // Set before the folder is opened, because the miscellany's name decides how its groups are
    // read.
    common::LanguageTexts().setText(17, "\xC9t\xE9");
    const fs::path folder = install / "mes documents" / "Jeux" / "Cartes" / "Belote";
    fs::create_directories(folder / "\u00c9T\u00c9");
    std::ofstream(folder / "\u00c9T\u00c9" / "ailleurs.bin") << "programme";
    std::ofstream(folder / "\u0153uvre.bin") << "programme";
    FavouritesPane& pane = *panel->favourites();
    // The theme, category and folder were made directly on disk, so the pane has to read them
    // before they can be clicked.
    pane.fillTree();
    auto* tree = pane.tree();
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(1).center());
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(1, 1).center());
    QListWidget* folders = pane.folders();
    ASSERT_EQ(folders->count(), 1);
    const QRect row = folders->visualItemRect(folders->item(0));
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_EQ(panel->mode(), FolderMode::Favourites);

    const int group = groupNumber("\xC9T\xC9");
    ASSERT_NE(group, 0);
    // Only the folder's own program is listed; ailleurs.bin, inside the miscellany's folder, is
    // not.
    ASSERT_EQ(panel->groups()[static_cast<std::size_t>(group - 1)].entries.size(), 1u);
    EXPECT_EQ(panel->groups()[static_cast<std::size_t>(group - 1)].entries[0].caption, "\x8Cuvre");
    auto* documents = panel->tree();
    QTest::mouseClick(documents, Qt::LeftButton, {}, documents->areaOf(group).center());
    QTest::mouseClick(documents, Qt::LeftButton, {}, documents->areaOf(group, 1).center());
    EXPECT_TRUE(fs::is_directory(folder / "\u0153uvre-rla")) << "the folder's own program's package";
    EXPECT_FALSE(fs::exists(folder / "\u00c9T\u00c9" / "\u0153uvre-rla"));
}

// The first page the print preview shows of the panel's document, and its page count.
std::pair<QImage, int> previewed(DocumentsPanel& panel)
{
    std::pair<QImage, int> shown;
    // The handler is registered before the command because the preview is modal and runs inside
    // it. That is also why it may capture shown by reference.
    common::test::whenModal("Frmimp", [&](forms::Form& window) {
        shown.second = window.findChild<QComboBox*>("CboPageNo")->count();
        shown.first = qobject_cast<QLabel*>(window.findChild<QScrollArea*>("PicZ")->widget())->pixmap().toImage();
        // Clicked last, so that the window is still there while its pages and picture are read.
        window.control("Label1_0")->raiseEvent("Click");
    });
    panel.runCommand("imprime");
    return shown;
}

// One pixel darker than mid grey is enough. The comparison of two pages needs this, since two
// blank pages would also be equal.
bool hasInk(const QImage& page)
{
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST_F(Panel, ThePrintPreviewShowsTheDocumentWithoutItsSectionMarks)
{
    // The two documents differ only by the "[doc]" mark, so equal pictures mean that it was left
    // out and took up no space.
    panel->document()->setRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 Titre[doc] et suite\\par}");
    const auto [marked, markedPages] = previewed(*panel);
    panel->document()->setRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 Titre et suite\\par}");
    const auto [plain, plainPages] = previewed(*panel);
    EXPECT_EQ(markedPages, 1);
    EXPECT_TRUE(hasInk(plain));
    EXPECT_EQ(marked, plain);

    // Two hundred short paragraphs, enough to need more than two pages.
    std::string lines = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0";
    for (int i = 1; i <= 200; ++i)
        lines += " Ligne " + std::to_string(i) + "\\par";
    panel->document()->setRtf(lines + "}");
    EXPECT_GT(previewed(*panel).second, 2);
    EXPECT_TRUE(dialogs.texts.empty());
}

TEST_F(Panel, TheGraphicEditorChoiceOfImageOpensTheImageEditor)
{
    const std::string before = panel->document()->rtf();
    // The choices run in turn: 7 calls the image editor, while 8, tried afterwards, neither opens
    // it nor inserts anything.
    dialogs.choices = { 7 };
    panel->runCommand("image");
    EXPECT_EQ(imageEditorsShown, 1);
    EXPECT_EQ(panel->document()->rtf(), before) << "nothing is inserted";
    dialogs.choices = { 8 };
    panel->runCommand("image");
    EXPECT_EQ(imageEditorsShown, 1);
}

TEST_F(Panel, TheFileEntryOpensTheFileManager)
{
    panel->runCommand("fichier");
    EXPECT_EQ(fileManagersShown, 1);
}

// Under a real X server: the panel with a formatted document, as a person sees it.
TEST(DocumentsScreens, ThePanelWithAFormattedDocument)
{
    // This test does not use the fixture, so it builds its own folder, menu and panel. It sets no
    // dialogs because none of its steps asks a question.
    const fs::path install = qaros::test::scratchFolder("documents_screen");
    fs::create_directories(install / "documentation" / "kiv");
    // Covers what is worth seeing in the picture: a centred coloured heading, italics, underlining
    // and several sizes.
    std::ofstream(install / "documentation" / "kiv" / "premiers pas.rtf")
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue160;}\\f0\\fs36\\qc\\cf1\\b Premiers pas\\b0\\cf0\\par"
           "\\ql\\fs22 Un programme Kiv est une suite de \\i lignes\\i0 , chacune une instruction.\\par"
           "\\ul Exemple\\ulnone : TERMINE(B)\\par}";
    fs::create_directories(install / "documentation" / "exemples");
    QWidget host;
    host.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
    QMenu menu;
    menu.addAction("Fermer")->setObjectName("fermer");
    menu.addSeparator();
    DocumentsPanel panel({ install, "0123456789", {}, {} }, &host);
    panel.attachMenu(&menu);
    host.show();
    panel.openFromStartBar();
    panel.runCommand("doc");
    for (std::size_t g = 0; g < panel.groups().size(); ++g)
        if (panel.groups()[g].key == "KIV")
            panel.clickEntry(static_cast<int>(g) + 1, 1);
    // Pending layout and paint events are handled first, so that the picture shows the finished
    // panel.
    QApplication::processEvents();
    QImage shot = host.grab().toImage();
    // Window 0 stands for the whole screen, which shows the panel as displayed. On other platforms
    // the widget's own rendering is kept.
    if (QGuiApplication::platformName() == "xcb")
        shot = host.screen()->grabWindow(0).toImage();
    // Only the text and the saving are checked; the look of the picture is left to the person
    // viewing it.
    EXPECT_NE(panel.document()->text().find("Premiers pas"), std::string::npos);
    EXPECT_TRUE(shot.save(QString::fromStdString((qaros::test::outputFolder() / "documents_panel.png").string())));
}

}
}
