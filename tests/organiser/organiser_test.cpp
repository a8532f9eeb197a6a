/*
 * Drives the organiser's panel and its archive import dialog over real files in scratch folders,
 * then checks both what they show and what is left on disk. Organiser builds an install with two
 * desktops and opens a panel on it, while ImportDialog sets up the dialog alone between an install
 * and an outside folder. Both get their user's answers from a ScriptedDialogs, so a test queues
 * answers before a click and reads the recorded questions and text numbers after it. Panel keys
 * are in lower case while the folders keep their own spelling, which is why many checks look at
 * names and bytes separately.
 */
#include "organiser/archive_import_dialog.h"
#include "organiser/desktop_archives.h"
#include "organiser/desktop_folders.h"
#include "organiser/organiser_panel.h"
#include "support/file_bytes.h"

#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "base/zim_archive.h"
#include "common/folder_lists.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "dialog_driver.h"
#include "forms/list_box.h"
#include "media/panel_dialogs.h"
#include "base/text_encoding.h"
#include "support/accented_names.h"
#include "support/list_rows.h"
#include "support/test_output.h"
#include "support/x_input.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <deque>
#include <set>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace organiser;

// Answers at once instead of opening a window. The recorded questions and texts pile up over a
// whole test, so back() can still be an earlier entry; a test that must prove that nothing was
// shown clears the vector first and compares it whole.
struct ScriptedDialogs : media::PanelDialogs {
    std::vector<int> texts;
    std::vector<std::string> questions;
    bool confirmAnswer = true;
    std::deque<bool> confirmAnswers; // taken first, one a question
    // The bytes are in the encoding of base::Text, not UTF-8, so accented answers are written from
    // a name's text and not from its utf8. An empty optional stands for a cancelled question.
    std::deque<std::optional<std::string>> answers;

    void showLanguageText(int n) override { texts.push_back(n); }
    void showMessage(base::TextView) override { }
    bool confirm(base::TextView first, base::TextView) override
    {
        questions.push_back(std::string(first.bytes()));
        // Without queued answers a question gets confirmAnswer, which is true by default, so a
        // test that prepares nothing agrees to everything it is asked.
        if (confirmAnswers.empty())
            return confirmAnswer;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    int chooseOfThree(base::TextView, base::TextView, base::TextView) override { return 0; }
    std::optional<base::Text> ask(base::TextView, base::TextView) override
    {
        // An unprepared input question counts as cancelled. A command that asks for a name
        // therefore needs its answer queued before the click.
        if (answers.empty())
            return std::nullopt;
        // A copy, because pop_front() destroys the element it came from.
        auto answer = answers.front();
        answers.pop_front();
        if (!answer)
            return std::nullopt;
        return base::Text(*answer);
    }
    std::optional<base::Text> chooseFolder(base::TextView) override { return std::nullopt; }
    std::optional<fs::path> chooseFile(base::TextView, base::TextView) override { return std::nullopt; }
};

// Makes the missing parent folders and replaces the content of an existing file. The stream is a
// temporary that closes at the end of its statement, so the bytes can be read back as soon as the
// call returns.
void writeBytes(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every file below folder with its bytes, by relative path in lower case
// (archives keep their entry names in lower case).
std::map<std::string, std::string> treeOf(const fs::path& folder)
{
    // Folders leave no entry, so an empty folder goes unnoticed. Two files whose paths differ only
    // in case fall on one key and the later one wins, so a test about letter case has to build its
    // own map.
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            tree[base::lowerCase(entry.path().lexically_relative(folder).string())] = fileBytes(entry.path());
    return tree;
}

// An install folder with the panel already open on it. The panel is given the address of dialogs,
// so dialogs is declared before it and outlives it, and an Organiser must not be moved to another
// place.
struct Organiser {
    fs::path install;
    ScriptedDialogs dialogs;
    std::unique_ptr<OrganiserPanel> panel;

    explicit Organiser(const std::string& name)
        : install(qaros::test::scratchFolder(name))
    {
        base::setDeletableRoots({ install });
        // Nothing is put into the archive folders or into Bank-E, so the archive lists and that
        // theme start out empty.
        for (const char* folder : { "archive/bureau", "archive/theme", "archive/logiciel", "temp", "projets/Bank-E" })
            fs::create_directories(install / folder);
        // One program in three parts: the file itself, a second file ending in -rla and a folder
        // of that name. Copying, renaming, deleting and archiving Pong must treat them as one.
        writeBytes(install / "projets" / "Jeux" / "Pong.bin", std::string(3000, 'p'));
        writeBytes(install / "projets" / "Jeux" / "Pong-rla.bin", "packed");
        writeBytes(install / "projets" / "Jeux" / "Pong-rla" / "images" / "balle.bmp", "ball");
        // Lies beside the program without belonging to it, so it must not be listed and must
        // survive when the program is deleted.
        writeBytes(install / "projets" / "Jeux" / "notes.txt", "not a program");
        // A program directly in the desktop folder, in no theme. The panel shows it under the
        // first entry of the theme list, whose key is "sys".
        writeBytes(install / "projets" / "direct.bin", "d");
        writeBytes(install / "Projet3" / "Outils" / "calc.bin", "calc");
        // Neither folder may turn up as a theme: one name begins with a dot, the other ends in
        // -rla like a program's package folder.
        fs::create_directories(install / "projets" / ".cache");
        fs::create_directories(install / "projets" / "Jeux-rla");
        panel = std::make_unique<OrganiserPanel>(OrganiserContext { install, &dialogs, {} });
        panel->resize(1200, 700);
        panel->addToolboxBars();
        // The folders are read here, so files a test writes later are seen only after something
        // has filled the lists again.
        panel->openPanel();
    }

    // Finds a theme by its key, which is the folder's name in lower case, and gives its row from
    // 0, or -1 when the pane does not list it. areaOf() counts items from 1, so callers that click
    // add one. Look the row up again after a command, since added or removed themes shift it.
    int themeRow(int pane, const std::string& key) const
    {
        const auto& items = panel->themeList(pane)->bar(1)->items;
        for (int row = 0; row < static_cast<int>(items.size()); ++row)
            if (items[row].key == base::TextView(key))
                return row;
        return -1;
    }
};

TEST(DesktopFolders, ListsDesktopsThemesAndProgramsWithSizes)
{
    Organiser o("organiser_lists");
    // Projet12 is listed and Projet16 is not, so with projets and Projet3 the count is three. The
    // order is by number: 3 comes before 12, though as text "12" would sort first.
    fs::create_directories(o.install / "Projet12");
    fs::create_directories(o.install / "Projet16");
    const auto desktops = listDesktops(o.install);
    ASSERT_EQ(desktops.size(), 3u);
    EXPECT_EQ(desktops[1].key, "projet3");
    EXPECT_EQ(desktops[2].key, "projet12");

    const auto themes = listThemes(o.install / "projets");
    // Bank-E and Jeux. The name keeps its capitals for display while the key is in lower case.
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_EQ(themes[0].name, "Bank-E");
    EXPECT_EQ(themes[1].key, "jeux");

    const auto programs = listPrograms(o.install / "projets" / "Jeux");
    // Pong-rla.bin is no program of its own and notes.txt is none at all, so one row remains.
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_EQ(programs[0].name, "Pong");
    // The size covers the whole program: 3000 bytes for Pong.bin, 6 for Pong-rla.bin and 4 for
    // balle.bmp make 3010.
    EXPECT_EQ(programs[0].bytes, 3000u + 6 + 4);
    // Sizes are cut down to whole units of 1024 bytes but never below 1, so 0 and 2047 both read
    // "1 KO" and 2048 is the first to read "2 KO".
    EXPECT_EQ(sizeText(0), "1 KO");
    EXPECT_EQ(sizeText(2047), "1 KO");
    EXPECT_EQ(sizeText(2048), "2 KO");
    // 5 x 2^32 bytes divided by 1024 is 20971520. The byte count does not fit in 32 bits, so a
    // narrower type on the way would show here.
    EXPECT_EQ(sizeText(5ull << 32), "20971520 KO");
}

// Pane 0 is the source and pane 1 the target. Choices in the first must leave the second alone.
TEST(OrganiserPanel, PanesBrowseIndependently)
{
    Organiser o("organiser_panes");
    auto& panel = *o.panel;
    const auto& desktops = panel.desktopList(0)->bar(1)->items;
    ASSERT_EQ(desktops.size(), 2u);
    // The main desktop projets is shown as "Divers"; the others carry the number from their
    // folder's name.
    EXPECT_EQ(desktops[0].caption, "Divers");
    EXPECT_EQ(desktops[1].caption, "Bureau 3");
    panel.chooseDesktop(0, 0);
    const auto& themes = panel.themeList(0)->bar(1)->items;
    // One more than listThemes() finds, because the panel puts the desktop's own entry "sys" in
    // front of Bank-E and Jeux.
    ASSERT_EQ(themes.size(), 3u);
    EXPECT_EQ(themes[0].key, "sys");
    panel.chooseTheme(0, o.themeRow(0, "jeux"));
    ASSERT_EQ(panel.programGrid(0)->rowCount(), 1);
    EXPECT_EQ(panel.programGrid(0)->item(0, 1)->text(), "Pong");
    // 3010 bytes are 2.9 units of 1024, cut down to 2.
    EXPECT_EQ(panel.programGrid(0)->item(0, 2)->text(), "2 KO");
    EXPECT_TRUE(panel.themeList(1)->bar(1)->items.empty());
    // Row 0 is the "sys" entry, which lists direct.bin from the desktop folder itself. Its first
    // letter is shown as a capital while the file keeps its small one.
    panel.chooseTheme(0, 0);
    ASSERT_EQ(panel.programGrid(0)->rowCount(), 1);
    EXPECT_EQ(panel.programGrid(0)->item(0, 1)->text(), "Direct");
}

// Frames are siblings of the widgets they surround and not their parents, so nothing in Qt keeps
// them together: position and stacking have to be checked one by one.
TEST(OrganiserPanel, FramesFollowThePanelBehindWhatTheyHold)
{
    Organiser o("organiser_frames");
    auto& panel = *o.panel;
    // The expected settings of a frame, with the name of one widget that must lie inside it.
    struct Frame {
        const char* name;
        int typeCadre;
        bool captioned;
        const char* held;
    };
    const Frame frames[] = {
        { "Cadres16", 0, false, "Bur1" },
        { "Cadres17", 0, true, "Listbur1" },
        { "Cadres25", 29, false, "Thm1" },
        { "Cadres19", 0, false, "Bur3" },
        { "Cadres22", 0, true, "Picture14" },
        { "Cadres20", 29, false, "Bur4" },
        { "Cadres6", 0, false, "Text7" },
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        auto* cadres = panel.findChild<controls::Cadres*>(frame.name);
        ASSERT_NE(cadres, nullptr);
        EXPECT_EQ(cadres->fields().mdCad, 1);
        EXPECT_EQ(cadres->fields().typeCadre, frame.typeCadre);
        EXPECT_EQ(cadres->fields().caption.empty(), !frame.captioned);
        auto* held = panel.findChild<QWidget*>(frame.held);
        ASSERT_NE(held, nullptr);
        // The geometry and child order compared below mean something only between children of the
        // same parent.
        ASSERT_EQ(held->parentWidget(), cadres->parentWidget());
        EXPECT_TRUE(cadres->geometry().contains(held->geometry()));
        const auto& stacking = cadres->parentWidget()->children();
        // Qt paints children in list order, so a smaller index lies further back. A frame with the
        // larger index would cover what it holds.
        EXPECT_LT(stacking.indexOf(cadres), stacking.indexOf(held));
    }
    struct Size {
        int w;
        int h;
    };
    // A hidden widget gets its resize event only when it is shown, so the layout follows the sizes
    // below only because the panel is visible.
    panel.show();
    // The sizes are in units of 15 to the pixel: 19200 x 11520 is a panel of 1280 x 768 pixels and
    // 15000 x 9000 one of 1000 x 600. With two sizes, a frame that ignores the panel's size cannot
    // pass by chance.
    for (const Size size : { Size { 19200, 11520 }, Size { 15000, 9000 } }) {
        panel.resize(size.w / 15, size.h / 15);
        auto rect = [&](const char* name) { return panel.findChild<controls::Cadres*>(name)->geometry(); };
        // Every side is divided and cut down on its own. At the larger size this gives left 4, top
        // 32, width 286 and height 732; adding first and dividing once would put the right edge a
        // pixel further, at 291 instead of 290.
        EXPECT_EQ(rect("Cadres16"), QRect(70 / 15, 480 / 15, 4300 / 15, (size.h - 540) / 15));
        // The middle frame takes what the side columns leave: (19200 - 9570) / 15 = 642 pixels
        // wide, but (15000 - 9570) / 15 = 362 in the smaller panel.
        EXPECT_EQ(rect("Cadres17"), QRect(4390 / 15, 60 / 15, (size.w - 9570) / 15, (size.h - 120) / 15));
        EXPECT_EQ(rect("Cadres25"), QRect((size.w - 5180) / 15, 480 / 15, 5180 / 15, (size.h - 540) / 15));
        EXPECT_EQ(rect("Cadres19"), rect("Cadres16"));
        EXPECT_EQ(rect("Cadres22"), QRect(4380 / 15, 60 / 15, (size.w - 8560) / 15, 2200 / 15));
        EXPECT_EQ(rect("Cadres20"), QRect((size.w - 4180) / 15, 480 / 15, 4180 / 15, (size.h - 540) / 15));
        EXPECT_EQ(rect("Cadres6"), QRect(4380 / 15, 2240 / 15, (size.w - 8560) / 15, (size.h - 2300) / 15));
    }
    // The description's frame lies behind the details' frame where they meet.
    const auto& archiveView = panel.findChild<QWidget*>("Picture13")->children();
    // Cadres22 covers pixel rows 4 to 149 and Cadres6 begins at row 149, so they share one row,
    // where the child order decides which of them is seen.
    EXPECT_LT(archiveView.indexOf(panel.findChild<controls::Cadres*>("Cadres6")),
        archiveView.indexOf(panel.findChild<controls::Cadres*>("Cadres22")));
}

TEST(OrganiserPanel, ThePanelAndTheArchiveViewHaveTheLightGreyBackground)
{
    Organiser o("organiser_background");
    auto& panel = *o.panel;
    panel.show();
    // The top right corner lies above the right column's frame.
    EXPECT_EQ(panel.grab().toImage().pixelColor(panel.width() - 2, 2), QColor(0xED, 0xED, 0xED));
    // The archive view covers its background by itself, so it is checked apart from the panel.
    auto* archiveView = panel.findChild<QWidget*>("Picture13");
    ASSERT_NE(archiveView, nullptr);
    archiveView->show();
    // grab() renders the view into an image, whatever else lies on the screen.
    EXPECT_EQ(archiveView->grab().toImage().pixelColor(archiveView->width() - 2, 2), QColor(0xED, 0xED, 0xED));
}

// Works through the box from the outside in: its place in the view, then its four lines, then the
// stacking and the painted colours. Two widths are tried because the values stretch with the panel
// while the captions stay fixed.
TEST(OrganiserPanel, TheDetailsBoxIsWhiteAndHoldsEachValueBesideItsCaption)
{
    Organiser o("organiser_details_box");
    auto& panel = *o.panel;
    auto* archiveView = panel.findChild<QWidget*>("Picture13");
    auto* box = panel.findChild<QWidget*>("Picture14");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->parentWidget(), archiveView);
    const struct {
        const char* caption;
        const char* text;
        QRect captionRect;
        int valueTop;
    } lines[] = {
        { "Label9", "Type archive", QRect(0, 30 / 15, 2415 / 15, 255 / 15), 30 / 15 },
        { "Label10", "Nom archive", QRect(0, 320 / 15, 2535 / 15, 255 / 15), 315 / 15 },
        { "Label11", "Taille archive", QRect(0, 600 / 15, 2415 / 15, 255 / 15), 600 / 15 },
        { "Label12", "Date archive", QRect(0, 880 / 15, 2535 / 15, 255 / 15), 885 / 15 },
    };
    panel.show();
    archiveView->show();
    for (const int w : { 19200, 15000 }) {
        panel.resize(w / 15, 11520 / 15);
        SCOPED_TRACE(w);
        // For w = 19200 the box is 545 pixels wide and for 15000 it is 265; its left, top and
        // height do not depend on the panel.
        EXPECT_EQ(box->geometry(), QRect(4700 / 15, 795 / 15, (w - 11025) / 15, 1215 / 15));
        EXPECT_TRUE(box->isVisible());
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(lines[i].caption);
            auto* caption = box->findChild<QLabel*>(lines[i].caption, Qt::FindDirectChildrenOnly);
            auto* value = box->findChild<QLabel*>(QString("Label13_%1").arg(i), Qt::FindDirectChildrenOnly);
            ASSERT_NE(caption, nullptr);
            ASSERT_NE(value, nullptr);
            // detail(i) must be the very label in line i, since other tests read the values
            // through it.
            EXPECT_EQ(value, panel.detail(i));
            EXPECT_EQ(caption->text(), lines[i].text);
            EXPECT_TRUE(caption->font().bold());
            EXPECT_FALSE(value->font().bold());
            EXPECT_EQ(caption->geometry(), lines[i].captionRect);
            // The value reaches from 1920 to the box's right edge, in front of its caption.
            EXPECT_EQ(value->geometry(), QRect(1920 / 15, lines[i].valueTop, (w - 12945) / 15, 255 / 15));
            // The two roundings agree at both widths: 128 + 417 = 545 and 128 + 137 = 265.
            EXPECT_EQ(value->geometry().right(), box->rect().right());
            // A caption is at least 161 pixels wide but the value begins at 128. They overlap, and
            // with the caption in front the start of the value would be covered.
            EXPECT_GT(box->children().indexOf(value), box->children().indexOf(caption));
        }
    }
    // The box lies in front of the details' frame and shows white inside the grey view.
    const auto& stacking = archiveView->children();
    EXPECT_GT(stacking.indexOf(box), stacking.indexOf(panel.findChild<controls::Cadres*>("Cadres22")));
    EXPECT_TRUE(box->autoFillBackground());
    const QImage view = archiveView->grab().toImage();
    // The lowest value ends at row 59 + 17 = 76 of the box and this point is on row 79 of 81, so
    // it meets background and no text.
    EXPECT_EQ(view.pixelColor(box->geometry().right() - 1, box->geometry().bottom() - 1), QColor(Qt::white));
    EXPECT_EQ(view.pixelColor(box->geometry().left() + 100, box->geometry().top() + 2), QColor(Qt::white));
}

// Looks first at the bars and style the lists have straight after loading, then uses real mouse
// clicks, because the other way in, chooseDesktop() and its like, passes by the hit areas.
TEST(OrganiserPanel, ToolboxListsCarryTheLoadsBarsAndAreChosenByClicks)
{
    Organiser o("organiser_toolbox_lists");
    auto& panel = *o.panel;
    // The expected bars of each list as pairs of key and caption, in order.
    const struct {
        const controls::ToolboxBar* list;
        std::vector<std::pair<const char*, const char*>> bars;
    } cases[] = {
        { panel.desktopList(0), { { "bureau", "Bureau Source" } } },
        { panel.desktopList(1), { { "bureau", "Bureau Cible" } } },
        { panel.themeList(0), { { "theme", "Repertoire source" } } },
        { panel.themeList(1), { { "theme", "Repertoire cible" } } },
        { panel.archiveList(), { { "bureau", "Bureau" }, { "theme", "Repertoire" }, { "logiciel", "Logiciel" } } },
        { panel.archiveDesktopList(), { { "bureau", "Bureau" } } },
        { panel.archiveThemeList(), { { "sys", "Divers" } } },
    };
    for (const auto& c : cases) {
        const std::string name = c.list->objectName().toStdString();
        ASSERT_EQ(c.list->barCount(), static_cast<int>(c.bars.size())) << name;
        // bar() counts from 1 and the vector from 0, hence the b - 1.
        for (int b = 1; b <= c.list->barCount(); ++b) {
            EXPECT_EQ(c.list->bar(b)->key, c.bars[b - 1].first) << name;
            EXPECT_EQ(c.list->bar(b)->caption, c.bars[b - 1].second) << name;
        }
        EXPECT_EQ(c.list->backColor(), 0xFFFFFFu) << name;
        EXPECT_EQ(c.list->foreColor(), 0x303030u) << name;
        EXPECT_EQ(c.list->font().family(), "Arial") << name;
        EXPECT_TRUE(c.list->font().bold()) << name;
        EXPECT_EQ(c.list->font().pointSizeF(), 9.0) << name;
    }

    // A click on "Bureau 3" lists its themes, one on a theme its programs.
    panel.show();
    auto* desktops = panel.desktopList(0);
    // Bar 1, item 2: the second desktop, Bureau 3. Areas exist only after the panel has been shown
    // and laid out.
    QTest::mouseClick(desktops, Qt::LeftButton, {}, desktops->areaOf(1, 2).center());
    EXPECT_EQ(panel.desktopKey(0), "projet3");
    auto* themes = panel.themeList(0);
    const int outils = o.themeRow(0, "outils");
    // A missing theme gives -1, and the click below would then aim at item 0, which is no item.
    ASSERT_GE(outils, 0);
    QTest::mouseClick(themes, Qt::LeftButton, {}, themes->areaOf(1, outils + 1).center());
    EXPECT_EQ(panel.themeKey(0), "outils");
    ASSERT_EQ(panel.programGrid(0)->rowCount(), 1);
    // Calc is the sole program in Projet3/Outils, so the row also proves that the list follows the
    // clicked desktop and not the main one.
    EXPECT_EQ(panel.programGrid(0)->item(0, 1)->text(), "Calc");

    // The archive view: the theme list has no bar until a desktop is clicked.
    panel.chooseMenuKey("archive");
    // Straight after loading this list had its "sys" bar, so entering the archive view must have
    // emptied it.
    EXPECT_EQ(panel.archiveThemeList()->barCount(), 0);
    auto* archiveDesktops = panel.archiveDesktopList();
    QTest::mouseClick(archiveDesktops, Qt::LeftButton, {}, archiveDesktops->areaOf(1, 1).center());
    // Here every theme is a bar of its own: "sys" comes first and the themes of the desktop
    // follow.
    ASSERT_GE(panel.archiveThemeList()->barCount(), 2);
    EXPECT_EQ(panel.archiveThemeList()->bar(1)->key, "sys");
}

// What the screen shows of a widget's area, after the events that drew it.
QImage onScreen(const QWidget& widget, const QRect& area)
{
    QApplication::processEvents();
    // Window 0 is the whole screen, so the widget's coordinates are turned into global ones first.
    // Whatever covers the widget is in the picture too.
    const QPoint place = widget.mapToGlobal(area.topLeft());
    return widget.screen()->grabWindow(0, place.x(), place.y(), area.width(), area.height()).toImage();
}

// Tells text from an empty place: the lists write in 0x303030, a grey of 48, on white, which is
// 255, so a limit of 100 separates them even when the edges of letters are smoothed.
bool holdsDarkPixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

// The tools make theme folders of their own on first use; a theme list longer than its space
// scrolls by the wheel, its bar and the arrow keys, so the user's own theme stays in reach.
TEST(OrganiserPanel, ALongThemeListScrollsToTheUsersOwnTheme)
{
    // On other platforms there is no server to receive what xdotool sends.
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "the wheel, keys and clicks of a real X server";
    using qaros::test::pointerTo;
    using qaros::test::xdotool;
    Organiser o(std::string("organiser_long_theme_list/") + qaros::test::accentedFolder);
    // With Bank-E there are eight banks. Adding the "sys" entry, Jeux and the user's own theme
    // makes eleven items, more than the list can show at once.
    for (const char* tool : { "Bank-A", "Bank-B", "Bank-C", "Bank-D", "Bank-F", "Bank-G", "Bank-H" })
        fs::create_directories(o.install / "projets" / tool);
    writeBytes(o.install / "projets" / "Zo\u00e9 \u00c9t\u00e9" / "Ma Partie.bin", "p");
    auto& panel = *o.panel;
    panel.show();
    panel.activateWindow();
    // Keys go to the active window, so without this wait the arrow keys below could reach another
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    auto* desktops = panel.desktopList(0);
    ASSERT_TRUE(xdotool(pointerTo(*desktops, desktops->areaOf(1, 1).center()) + " click 1"));
    // xdotool sends its input through the X server, so its effect arrives later as events. Results
    // of such input are therefore waited for and not read at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.desktopKey(0) == "projets"; }));

    auto* themes = panel.themeList(0);
    // The key is in the single-byte encoding of base::Text, whereas the folder was made from a
    // UTF-8 name. The 1 turns the row into an item number: row 10 is item 11.
    const int own = o.themeRow(0, "zo\xE9 \xE9t\xE9") + 1;
    ASSERT_EQ(own, static_cast<int>(themes->bar(1)->items.size())) << "the user's theme comes last";
    EXPECT_TRUE(themes->areaOf(1, own).isNull()) << "out of sight at first";
    ASSERT_TRUE(themes->scrollBar()->isVisible());
    // The place where the last item will stand once the list is scrolled to its end. The bar moves
    // by whole items, so with a maximum of 4, for example, item 7 stands now where item 11 will.
    const QRect bottom = themes->areaOf(1, own - themes->scrollBar()->maximum());
    // Taken before the wheel turns, to be compared with the same place afterwards.
    const QImage before = onScreen(*themes, bottom);

    // The wheel brings the last theme into sight, where the screen shows it.
    const QPoint middle = themes->areaOf(1, 2).center();
    // Button 5 is the wheel turned down. Twenty notches reach the end of eleven items even if a
    // notch moves the list by just one.
    ASSERT_TRUE(xdotool(pointerTo(*themes, middle) + " click --repeat 20 --delay 20 5"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !themes->areaOf(1, own).isNull(); }));
    EXPECT_EQ(themes->areaOf(1, own), bottom);
    const QImage after = onScreen(*themes, bottom);
    // Dark pixels prove that text was drawn; a changed picture alone could also be an empty place.
    EXPECT_TRUE(holdsDarkPixels(after));
    EXPECT_NE(after, before) << "the screen shows another theme there";

    // A click chooses it: its programs are listed.
    ASSERT_TRUE(xdotool(pointerTo(*themes, bottom.center()) + " click 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.themeKey(0) == "zo\xE9 \xE9t\xE9"; }));
    ASSERT_EQ(panel.programGrid(0)->rowCount(), 1);
    EXPECT_EQ(panel.programGrid(0)->item(0, 1)->text(), "Ma Partie");

    // The arrow keys choose the theme above, scrolling back to the first.
    for (int k = 1; k < own; ++k)
        ASSERT_TRUE(xdotool("key Up"));
    // One press for each step from item 11 to item 1, ten in all. The list must scroll along, or
    // the chosen item would leave its visible part.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.themeKey(0) == DesktopOwnTheme; }));
    EXPECT_EQ(themes->firstShownItem(), 0);
    EXPECT_EQ(themes->selectedItem(), 1);
    ASSERT_TRUE(xdotool("key Down"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.themeKey(0) == "bank-a"; }));

    // A click on the bar below its handle shows the next page.
    QScrollBar* bar = themes->scrollBar();
    // The point is in the middle of the bar and just above its lower end: the bar's width stands
    // for the height of the arrow button there, and 4 pixels more keep clear of it. The handle is
    // near the top at this moment, so the click falls below it.
    ASSERT_TRUE(xdotool(pointerTo(*bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 4)) + " click 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return themes->firstShownItem() > 0; }));
    EXPECT_TRUE(themes->areaOf(1, 1).isNull());
}

// Goes through the eight commands of the browsing view on one install. Commands 0, 1 and 2 copy,
// rename and delete a theme, 3, 4 and 5 do the same for a program, 6 empties a desktop and 7 makes
// a theme. Pane 0 says what is acted on and pane 1 where copies go. The steps build on each other,
// so their order matters.
TEST(OrganiserPanel, ThemesAndProgramsAreCopiedRenamedAndDeleted)
{
    Organiser o("organiser_commands");
    auto& panel = *o.panel;
    const fs::path jeux = o.install / "projets" / "Jeux";
    const auto before = treeOf(jeux);
    panel.clickCommand(7);
    EXPECT_TRUE(o.dialogs.questions.empty()) << "no desktop chosen: nothing is asked";

    panel.chooseDesktop(0, 0);
    panel.chooseDesktop(1, 1);
    panel.chooseTheme(0, o.themeRow(0, "jeux"));
    panel.clickCommand(0);
    EXPECT_EQ(o.dialogs.questions.back(), "Copier : Jeux");
    // The question shows the name with a capital, but the new folder is named by the key and so is
    // "jeux". The files inside are compared by lower-case path.
    EXPECT_EQ(treeOf(o.install / "Projet3" / "jeux"), before);

    // A program copied into a theme that has it already copies nothing.
    panel.chooseTheme(0, o.themeRow(0, "jeux"));
    // The row is looked up anew, since the copy has just added this theme to the target.
    panel.chooseTheme(1, o.themeRow(1, "jeux"));
    panel.programGrid(0)->setCurrentCell(0, 1);
    panel.clickCommand(3);
    // Pong came along with the theme, so the name is taken.
    EXPECT_EQ(o.dialogs.texts.back(), 183);
    panel.chooseTheme(1, o.themeRow(1, "outils"));
    panel.programGrid(0)->setCurrentCell(0, 1);
    panel.clickCommand(3);
    // The file deepest in the package folder shows that all of the program was copied and not just
    // its .bin.
    EXPECT_EQ(fileBytes(o.install / "Projet3" / "Outils" / "Pong-rla" / "images" / "balle.bmp"), "ball");
    EXPECT_EQ(panel.programGrid(1)->rowCount(), 2);
    // A program stored in lower case is copied under the name shown; the clash check ignores case.
    writeBytes(jeux / "casse.bin", "prog");
    panel.chooseTheme(0, o.themeRow(0, "jeux"));
    panel.chooseTheme(1, o.themeRow(1, "outils"));
    // The grid is searched by the name shown, as the new program may have shifted the rows.
    const auto row = panel.programGrid(0)->findItems("Casse", Qt::MatchExactly);
    ASSERT_EQ(row.size(), 1);
    panel.programGrid(0)->setCurrentCell(row[0]->row(), 1);
    panel.clickCommand(3);
    EXPECT_EQ(fileBytes(o.install / "Projet3" / "Outils" / "Casse.bin"), "prog");
    // Tells the two spellings apart only on a file system that respects case; on another one the
    // copied Casse.bin would be found here.
    EXPECT_FALSE(fs::exists(o.install / "Projet3" / "Outils" / "casse.bin"));
    writeBytes(o.install / "Projet3" / "Outils" / "golf.bin", "kept");
    writeBytes(jeux / "GOLF.bin", "other");
    panel.chooseTheme(0, o.themeRow(0, "jeux"));
    const auto golf = panel.programGrid(0)->findItems("GOLF", Qt::MatchExactly);
    ASSERT_EQ(golf.size(), 1);
    panel.programGrid(0)->setCurrentCell(golf[0]->row(), 1);
    panel.clickCommand(3);
    // golf.bin and GOLF.bin could both exist on disk, but the panel treats them as one name and
    // refuses the copy.
    EXPECT_EQ(o.dialogs.texts.back(), 183);
    EXPECT_EQ(fileBytes(o.install / "Projet3" / "Outils" / "golf.bin"), "kept");
    EXPECT_FALSE(fs::exists(o.install / "Projet3" / "Outils" / "GOLF.bin"));
    // Leaves Pong as the single program of Jeux again, which the fixed row 0 in the steps below
    // depends on.
    for (const char* added : { "casse.bin", "GOLF.bin" })
        fs::remove(jeux / added);
    for (const char* added : { "Casse.bin", "golf.bin" })
        fs::remove(o.install / "Projet3" / "Outils" / added);
    panel.chooseTheme(0, o.themeRow(0, "jeux"));
    panel.chooseTheme(1, o.themeRow(1, "outils"));

    panel.programGrid(0)->setCurrentCell(0, 1);
    // The answer is the bare name. It replaces "Pong" in all three parts, and whatever follows it,
    // .bin or -rla, stays.
    o.dialogs.answers = { std::string("Tennis") };
    panel.clickCommand(4);
    EXPECT_TRUE(fs::exists(jeux / "Tennis.bin"));
    EXPECT_TRUE(fs::exists(jeux / "Tennis-rla.bin"));
    EXPECT_TRUE(fs::exists(jeux / "Tennis-rla" / "images" / "balle.bmp"));
    EXPECT_FALSE(fs::exists(jeux / "Pong.bin"));
    // A name leading elsewhere renames nothing.
    panel.programGrid(0)->setCurrentCell(0, 1);
    o.dialogs.answers = { std::string("../evade") };
    panel.clickCommand(4);
    EXPECT_TRUE(fs::exists(jeux / "Tennis.bin"));

    panel.programGrid(0)->setCurrentCell(0, 1);
    // Row 0 is Tennis, still there after the refused rename. Its package folder goes with it,
    // while notes.txt is not part of the program.
    panel.clickCommand(5);
    EXPECT_FALSE(fs::exists(jeux / "Tennis.bin"));
    EXPECT_FALSE(fs::exists(jeux / "Tennis-rla"));
    EXPECT_TRUE(fs::exists(jeux / "notes.txt"));

    // Blanks around the typed name are dropped before the folder is made.
    o.dialogs.answers = { std::string("  Nouveau ") };
    panel.clickCommand(7);
    EXPECT_TRUE(fs::is_directory(o.install / "projets" / "Nouveau"));
    // Commands 1 and 2 work on the theme chosen in pane 0, so the new folder is chosen first, and
    // chosen again by its new key after the rename.
    panel.chooseTheme(0, o.themeRow(0, "nouveau"));
    o.dialogs.answers = { std::string("Ancien") };
    panel.clickCommand(1);
    EXPECT_TRUE(fs::is_directory(o.install / "projets" / "Ancien"));
    panel.chooseTheme(0, o.themeRow(0, "ancien"));
    panel.clickCommand(2);
    EXPECT_FALSE(fs::exists(o.install / "projets" / "Ancien"));

    panel.chooseDesktop(0, 1);
    // Works on the desktop of pane 0, now Bureau 3: its content goes but the folder stays, so the
    // desktop remains in the list.
    panel.clickCommand(6);
    EXPECT_EQ(o.dialogs.questions.back(), "Vider : Bureau 3");
    EXPECT_TRUE(fs::is_directory(o.install / "Projet3"));
    EXPECT_TRUE(fs::is_empty(o.install / "Projet3"));
}

// Makes an archive of each kind, changes the originals and installs the archives again. Archive
// commands 2, 3 and 4 export a desktop, a theme and a program, 0 renames, 1 deletes, 5 installs
// and 6 saves the description. The lists are numbered 0 for desktops, 1 for themes and 2 for
// programs, with file prefixes bur-, rep- and log-.
TEST(OrganiserArchives, DesktopThemeAndProgramAreArchivedAndRestoredByteForByte)
{
    Organiser o("organiser_archives");
    auto& panel = *o.panel;
    const fs::path jeux = o.install / "projets" / "Jeux";
    // Taken before anything is exported, as the measure for the restored desktop.
    const auto desktopBefore = treeOf(o.install / "Projet3");
    panel.chooseMenuKey("archive");
    EXPECT_TRUE(panel.archivePane()->isVisibleTo(&panel));

    // The desktop Bureau 3.
    panel.clickArchiveDesktop(1);
    o.dialogs.answers = { std::string("Sauve") };
    panel.clickArchiveCommand(2);
    EXPECT_EQ(o.dialogs.questions.back(), "Archiver : Bureau 3");
    EXPECT_EQ(o.dialogs.texts.back(), 117);
    // The typed name "Sauve" is stored in lower case behind the prefix of its kind.
    const fs::path desktopArchive = o.install / "archive" / "bureau" / "bur-sauve.kkg";
    ASSERT_TRUE(fs::exists(desktopArchive));

    // The theme Jeux and the program Pong of the main desktop.
    panel.clickArchiveDesktop(0);
    panel.clickArchiveCommand(3);
    // With a desktop clicked but no theme, there is nothing to export as a theme.
    EXPECT_EQ(o.dialogs.texts.back(), 397) << "the desktop folder itself is no theme";
    const auto* bars = panel.archiveThemeList();
    // Counted from 0, as the click methods expect, while bar() counts from 1.
    int jeuxBar = -1;
    for (int i = 0; i < bars->barCount(); ++i)
        if (bars->bar(i + 1)->caption == "Jeux")
            jeuxBar = i;
    ASSERT_GE(jeuxBar, 0);
    ASSERT_FALSE(bars->bar(jeuxBar + 1)->items.empty());
    EXPECT_EQ(bars->bar(jeuxBar + 1)->items[0].icon, ProgramItemIcon);
    ASSERT_FALSE(panel.archiveDesktopList()->bar(1)->items.empty());
    EXPECT_EQ(panel.archiveDesktopList()->bar(1)->items[0].icon, DesktopItemIcon);
    panel.clickArchiveTheme(jeuxBar);
    o.dialogs.answers = { std::string("Jeux") };
    panel.clickArchiveCommand(3);
    panel.clickArchiveProgram(jeuxBar, 0);
    o.dialogs.answers = { std::string("pong") };
    panel.clickArchiveCommand(4);
    const fs::path programArchive = o.install / "archive" / "logiciel" / "log-pong.kkg";
    ASSERT_TRUE(fs::exists(programArchive));
    const auto index = base::zim::readIndex(programArchive);
    ASSERT_TRUE(index);
    // Pong.bin, Pong-rla.bin and balle.bmp: the files of the program without notes.txt, and no
    // entries for folders.
    EXPECT_EQ(index->entries.size(), 3u);

    // Listed, described, renamed.
    panel.listArchives();
    ASSERT_EQ(panel.archiveList()->bar(1)->items.size(), 1u);
    EXPECT_EQ(panel.archiveList()->bar(1)->items[0].icon, ArchiveItemIcon);
    panel.clickArchive(0, 0);
    EXPECT_EQ(panel.detail(0)->text(), "Bureau");
    EXPECT_EQ(panel.detail(1)->text(), "Sauve");
    panel.description()->setPlainText("Notes\nde sauvegarde");
    panel.clickArchiveCommand(6);
    // Saving adds one line end of two characters; the break inside the text stays a single one.
    // Reading takes the final one off again, as the check after the rename shows.
    EXPECT_EQ(fileBytes(o.install / "archive" / "bureau" / "bur-sauve.txt"), "Notes\nde sauvegarde\r\n");
    o.dialogs.answers = { std::string("Maison") };
    panel.clickArchiveCommand(0);
    // A rename keeps the capitals as typed, unlike the export. The description file must move
    // along, because it is found by the archive's name.
    EXPECT_TRUE(fs::exists(o.install / "archive" / "bureau" / "bur-Maison.kkg"));
    EXPECT_TRUE(fs::exists(o.install / "archive" / "bureau" / "bur-Maison.txt"));
    panel.clickArchive(0, 0);
    EXPECT_EQ(panel.selectedArchiveName(), "bur-Maison");
    EXPECT_EQ(panel.description()->toPlainText(), "Notes\nde sauvegarde");

    // Deleted, then restored: the desktop holds exactly what the archive held.
    fs::remove_all(o.install / "Projet3" / "Outils");
    // One folder is missing and one file is too many, so both ways in which a restore can fall
    // short are covered.
    writeBytes(o.install / "Projet3" / "extra.bin", "x");
    panel.clickArchiveDesktop(1);
    panel.clickArchive(0, 0);
    panel.clickArchiveCommand(5);
    EXPECT_EQ(o.dialogs.texts.back(), 401);
    // extra.bin has to be gone: installing a desktop replaces its content and does not merge into
    // it.
    EXPECT_EQ(treeOf(o.install / "Projet3"), desktopBefore);

    // The program, deleted with an extra file in its package, comes back as archived.
    const auto jeuxBefore = treeOf(jeux);
    writeBytes(jeux / "Pong-rla" / "extra.txt", "extra");
    // Pong.bin is missing and the package folder holds a file too many, while Pong-rla.bin is
    // untouched.
    fs::remove(jeux / "Pong.bin");
    panel.listArchives();
    panel.clickArchiveDesktop(0);
    // A program goes into the theme chosen here, so the theme must be clicked before the install.
    panel.clickArchiveTheme(jeuxBar);
    panel.clickArchive(2, 0);
    panel.clickArchiveCommand(5);
    // Not const, since the lookups by [] below need a map that can be changed.
    auto restored = treeOf(jeux);
    // The old package folder is replaced as a whole, otherwise extra.txt would still be in it.
    EXPECT_FALSE(restored.contains("pong-rla/extra.txt"));
    EXPECT_TRUE(fs::exists(jeux / "Pong.bin")) << "the program's files keep their names";
    EXPECT_TRUE(fs::exists(jeux / "Pong-rla" / "images" / "balle.bmp"));
    EXPECT_EQ(restored["pong.bin"], std::string(3000, 'p'));
    EXPECT_EQ(restored["pong-rla/images/balle.bmp"], "ball");

    // The theme under a new name; under an existing one it is refused.
    panel.clickArchive(1, 0);
    // A theme asks for the name it is to get. Jeux exists, so nothing is installed and the same
    // archive can be tried again at once.
    o.dialogs.answers = { std::string("Jeux") };
    panel.clickArchiveCommand(5);
    EXPECT_EQ(o.dialogs.texts.back(), 400);
    o.dialogs.answers = { std::string("Jeux2") };
    panel.clickArchiveCommand(5);
    // Four files: the three of Pong and notes.txt. Only their number is compared here.
    EXPECT_EQ(treeOf(o.install / "projets" / "Jeux2").size(), jeuxBefore.size());

    panel.clickArchive(0, 0);
    panel.clickArchiveCommand(1);
    EXPECT_FALSE(fs::exists(o.install / "archive" / "bureau" / "bur-Maison.kkg"));
    EXPECT_FALSE(fs::exists(o.install / "archive" / "bureau" / "bur-Maison.txt"));
}

// Sets up four archives, each unfit for one reason, and checks the text shown and that the files
// stayed as they were. The first desktop is the main one, the second Projet3.
TEST(OrganiserArchives, InstallationRefusesWhatWouldHarm)
{
    Organiser o("organiser_install_refusals");
    auto& panel = *o.panel;
    const fs::path jeux = o.install / "projets" / "Jeux";
    // The content is sound; just the prefix does not fit, because rep- marks a theme and the file
    // lies among the desktops.
    ASSERT_TRUE(exportFolder(jeux, o.install / "archive" / "bureau" / "rep-mauvais.kkg"));
    ASSERT_TRUE(exportFolder(o.install / "Projet3", o.install / "archive" / "bureau" / "bur-trois.kkg"));
    ASSERT_TRUE(exportProgram(jeux, base::Text("Pong"), o.install / "archive" / "logiciel" / "log-pong.kkg", o.install / "temp"));
    // A damaged archive: its table claims more than the file holds.
    writeBytes(o.install / "archive" / "bureau" / "bur-casse.kkg", std::string("\x03\x00\x05\x00\x10\x00", 6));
    panel.chooseMenuKey("archive");
    panel.clickArchiveDesktop(0);
    // Sorted by name: bur-casse is 0, bur-trois 1 and rep-mauvais 2, which the clicks below rely
    // on.
    ASSERT_EQ(panel.archiveList()->bar(1)->items.size(), 3u);

    // Wrong prefix for its folder; a desktop archive into the main desktop.
    panel.clickArchive(0, 2);
    EXPECT_EQ(panel.selectedArchiveName(), "rep-mauvais");
    panel.clickArchiveCommand(5);
    EXPECT_EQ(o.dialogs.texts.back(), 589);
    panel.clickArchive(0, 1);
    panel.clickArchiveCommand(5);
    // Installing a desktop empties it first, so the main desktop is refused as a target.
    EXPECT_EQ(o.dialogs.texts.back(), 399);

    // A damaged archive leaves the desktop as it was.
    const auto before = treeOf(o.install / "Projet3");
    panel.clickArchiveDesktop(1);
    panel.clickArchive(0, 0);
    EXPECT_EQ(panel.selectedArchiveName(), "bur-casse");
    panel.clickArchiveCommand(5);
    // The target's old content has to survive until the archive is known to be readable; emptying
    // the desktop first would lose it here.
    EXPECT_EQ(treeOf(o.install / "Projet3"), before);
    EXPECT_EQ(o.dialogs.texts.back(), 110) << "a failure, not a success";

    // Programs from an archive never go into an add-on bank.
    panel.clickArchiveDesktop(0);
    const auto* bars = panel.archiveThemeList();
    for (int i = 0; i < bars->barCount(); ++i)
        if (bars->bar(i + 1)->caption == "Bank-E")
            panel.clickArchiveTheme(i);
    // Without this check a bank missing from the list would leave the theme unchosen, and the
    // refusal below could have another cause.
    EXPECT_EQ(panel.selectedArchiveTheme(), "Bank-E");
    panel.clickArchive(2, 0);
    panel.clickArchiveCommand(5);
    EXPECT_EQ(o.dialogs.texts.back(), 589);
    // The bank was empty from the start, so one file in it would mean that something was
    // installed.
    EXPECT_TRUE(fs::is_empty(o.install / "projets" / "Bank-E"));
}

// An archive from elsewhere may name its entries in any case, and may name one like the
// install's own work folder.
TEST(OrganiserArchives, AProgramArchiveReplacesWhatItNamesWhateverTheCase)
{
    // No panel is needed: the archive is built by hand and installed through the function itself.
    const fs::path root = qaros::test::scratchFolder("organiser_program_case");
    base::setDeletableRoots({ root });
    const fs::path jeux = root / "jeux";
    // What the theme holds before: files the archive names in another case, and Notes.txt and
    // vieux.wav, which it does not name and which must stay.
    writeBytes(jeux / "Quiz.bin", "old program");
    writeBytes(jeux / "autre.bin", "old other");
    writeBytes(jeux / "Notes.txt", "kept");
    writeBytes(jeux / "Sons" / "vieux.wav", "kept sound");
    writeBytes(jeux / "Sons" / "Theme.wav", "old theme");
    writeBytes(root / "source" / "quiz.bin", "new program");
    writeBytes(root / "source" / "sons" / "neuf.wav", "new sound");
    writeBytes(root / "source" / "sons" / "theme.wav", "new theme");
    writeBytes(root / "source" / "autre.bin", "new other");
    writeBytes(root / "source" / "xquiz.new" / "dans.txt", "inside");
    writeBytes(root / "source" / "images" / "a.bmp", "a");
    writeBytes(root / "source" / "imagex" / "b.bmp", "b");
    const fs::path archive = root / "log-quiz.kkg";
    ASSERT_TRUE(exportFolder(root / "source", archive));
    // The export writes names in lower case, so the other spellings are put in by changing the
    // archive's bytes. Each replacement is as long as what it replaces, for example nine
    // characters for autre.bin, so no position in the archive shifts. The first match is the
    // entry's name, because no file content contains these words.
    std::string bytes = fileBytes(archive);
    for (const auto& [from, to] : { std::pair { "autre.bin", "AUTRE.BIN" }, { "xquiz.new", ".quiz.new" }, { "imagex", "IMAGES" } })
        bytes.replace(bytes.find(from), std::string_view(from).size(), to);
    writeBytes(archive, bytes);
    fs::remove_all(root / "source");

    // The name is given in lower case though the theme holds Quiz.bin, so the old program must be
    // found whatever its case.
    ASSERT_TRUE(installProgramArchive(archive, jeux, base::Text("quiz")));
    // Built with the names as they are on disk. treeOf() would turn images and IMAGES into one
    // folder and hide the very difference looked for.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(jeux))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(jeux).generic_string()] = fileBytes(entry.path());
    // A folder goes into the theme's folder of its name; the archive's own names that differ
    // only in case stay side by side.
    EXPECT_EQ(files,
        (std::map<std::string, std::string> { { ".quiz.new/dans.txt", "inside" }, { "AUTRE.BIN", "new other" },
            { "IMAGES/b.bmp", "b" }, { "Notes.txt", "kept" }, { "Sons/neuf.wav", "new sound" }, { "Sons/theme.wav", "new theme" },
            { "Sons/vieux.wav", "kept sound" }, { "images/a.bmp", "a" }, { "quiz.bin", "new program" } }));
    // A work folder made for the install must not remain next to the theme, so the root holds just
    // the theme and the archive.
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(root))
        beside.push_back(entry.path().filename().string());
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string> { "jeux", "log-quiz.kkg" }));
}

// The import dialog without the panel around it. The members are built in the order written: the
// dialog takes the install folder and the scripted answers, so both come before it. The install
// folder starts without any archive folder.
struct ImportDialog : ::testing::Test {
    fs::path install = qaros::test::scratchFolder("organiser_import_dialog");
    fs::path outside = qaros::test::scratchFolder("organiser_import_dialog_outside");
    ScriptedDialogs dialogs;
    ArchiveImportDialog dialog { install, dialogs };

    void SetUp() override
    {
        dialog.load(base::TextView(outside.string()));
        dialog.show();
    }

    // Clicks the file's row, then "Importer".
    void importFile(const std::string& name)
    {
        // The test wrote its file after the dialog had read the folder, so the list is read again
        // first.
        dialog.lists().refreshFiles();
        // The cast is unchecked and holds because File1 is the dialog's list box.
        auto& files = *static_cast<forms::ListBox*>(dialog.control("File1"));
        auto* rows = listViewOf(files);
        for (int i = 0; i < files.count(); ++i)
            if (files.item(i) == base::TextView(name))
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rowCenter(*rows, i));
        // A name that is not in the list gets no click, and this assertion then stops before the
        // import button. It ends this helper only; the test goes on.
        ASSERT_EQ(dialog.lists().selectedFile(), base::TextView(name));
        common::test::click(*dialog.control("Label1", 1));
    }
};

// An import is copied into the folder that belongs to its prefix: bur- to bureau, rep- to theme
// and log- to logiciel. The outside file stays where it is.
TEST_F(ImportDialog, CopiesByPrefixAfterTheConfirmation)
{
    writeBytes(outside / "bur-x.kkg", "first");
    writeBytes(outside / "notes.txt", "not an archive");
    auto& files = *static_cast<forms::ListBox*>(dialog.control("File1"));
    dialog.lists().refreshFiles();
    EXPECT_EQ(files.count(), 1) << "only the archives are listed";

    dialog.importChosen();
    EXPECT_TRUE(dialogs.questions.empty()) << "no file chosen: nothing happens";

    importFile("bur-x.kkg");
    // The prefix is left out of the question and the first letter is shown as a capital: bur-x.kkg
    // becomes X.kkg.
    EXPECT_EQ(dialogs.questions, std::vector<std::string> { "Importer : X.kkg" });
    EXPECT_EQ(dialogs.texts, std::vector<int> { 401 });
    // The folder archive/bureau did not exist, so the import has to make it.
    EXPECT_EQ(fileBytes(install / "archive" / "bureau" / "bur-x.kkg"), "first");

    // The name is installed in lower case; a blank after the prefix is not shown in the question.
    const struct {
        const char* name;
        const char* folder;
        const char* question;
    } kinds[] = { { "REP-Fond.KKG", "theme", "Importer : Fond.kkg" }, { "log- outil.kkg", "logiciel", "Importer : Outil.kkg" } };
    for (const auto& kind : kinds) {
        writeBytes(outside / kind.name, kind.name);
        importFile(kind.name);
        EXPECT_EQ(dialogs.questions.back(), kind.question);
        EXPECT_EQ(fileBytes(install / "archive" / kind.folder / base::lowerCase(kind.name)), kind.name);
    }
    // The texts were not cleared in between, so this is one success for each of the three imports.
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 401, 401, 401 }));
    EXPECT_TRUE(dialog.isVisible()) << "open for further imports";
}

// Importing over an existing archive asks twice: whether to import, then whether to replace. The
// answers are queued in that order.
TEST_F(ImportDialog, ReplacesAnExistingArchiveOnlyOnTheFirstButton)
{
    writeBytes(outside / "bur-x.kkg", "first");
    importFile("bur-x.kkg");
    writeBytes(outside / "bur-x.kkg", "second");
    // Cleared so that the exact comparisons below do not see the first import.
    dialogs.texts.clear();
    dialogs.questions.clear();

    // Agrees to the import and declines the replacement, so the old bytes must stay and no success
    // may be reported.
    dialogs.confirmAnswers = { true, false };
    importFile("bur-x.kkg");
    EXPECT_EQ(dialogs.texts, std::vector<int> { 183 });
    EXPECT_EQ(dialogs.questions.back(), "Remplacer : X.kkg");
    EXPECT_EQ(fileBytes(install / "archive" / "bureau" / "bur-x.kkg"), "first");

    dialogs.texts.clear();
    dialogs.confirmAnswers = { true, true };
    importFile("bur-x.kkg");
    // The notice that the name exists comes first, the success after it.
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 183, 401 }));
    EXPECT_EQ(fileBytes(install / "archive" / "bureau" / "bur-x.kkg"), "second");
}

// An archive of the same name in another case (one renamed with capitals) is the one replaced.
TEST_F(ImportDialog, AnArchiveInAnotherCaseIsTheOneReplaced)
{
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        // Stored under the name in capitals, while the file to import is spelled as in the list of
        // names. On a file system that respects case these are two names.
        const fs::path stored = install / "archive" / "bureau" / base::fileNamePath(base::TextView("bur-" + base::upperCase(name.text) + ".kkg"));
        writeBytes(stored, "ancienne");
        // The list box shows text in the encoding of base::Text, so importFile() needs this form;
        // fileNamePath() turns it into the path on disk.
        const std::string file = "bur-" + std::string(name.text) + ".kkg";
        writeBytes(outside / base::fileNamePath(base::TextView(file)), "nouvelle");
        dialog.lists().refreshFiles();
        dialogs.texts.clear();
        dialogs.confirmAnswers = { true, true };
        importFile(file);
        EXPECT_EQ(dialogs.texts, (std::vector<int> { 183, 401 }));
        // One name is left, in its old spelling: the new bytes went into the existing archive, and
        // none was made beside it.
        EXPECT_EQ(qaros::test::namesIn(install / "archive" / "bureau"), std::set<std::string> { base::fileNameText(stored.filename()).bytes() });
        EXPECT_EQ(fileBytes(stored), "nouvelle");
        // The check above expects a single name in the folder, so both files go before the next
        // round.
        fs::remove(stored);
        fs::remove(outside / base::fileNamePath(base::TextView(file)));
    }
}

// Two cases in which the old archive is in danger: its replacement cannot be read, or it is its
// own replacement.
TEST_F(ImportDialog, AFailedCopyKeepsTheOldArchiveAndReportsNoSuccess)
{
    writeBytes(outside / "bur-x.kkg", "first");
    importFile("bur-x.kkg");
    dialogs.texts.clear();

    // The archive gone between choosing and importing: nothing replaces the old one.
    writeBytes(outside / "bur-x.kkg", "second");
    dialog.lists().refreshFiles();
    auto& files = *static_cast<forms::ListBox*>(dialog.control("File1"));
    // The file is chosen while it still exists and deleted afterwards. importFile() would read the
    // list again and no longer find it.
    files.setListIndex(0);
    fs::remove(outside / "bur-x.kkg");
    common::test::click(*dialog.control("Label1", 1));
    // With no answers queued both questions are agreed to, so the copy was really tried; it fails
    // and the success text is missing.
    EXPECT_EQ(dialogs.texts, std::vector<int> { 183 });
    EXPECT_EQ(fileBytes(install / "archive" / "bureau" / "bur-x.kkg"), "first");

    // The archive folder's own file chosen: replacing it by itself keeps it whole.
    dialogs.texts.clear();
    // Source and target are now one file. Opening the target for writing before reading the source
    // would empty it.
    ASSERT_TRUE(dialog.lists().setFolder(base::TextView((install / "archive" / "bureau").string())));
    importFile("bur-x.kkg");
    EXPECT_EQ(dialogs.texts, (std::vector<int> { 183, 401 }));
    EXPECT_EQ(fileBytes(install / "archive" / "bureau" / "bur-x.kkg"), "first");
    // Exactly one entry: the archive itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(install / "archive" / "bureau"), fs::directory_iterator()), 1)
        << "no work file is left beside it";
}

// Three imports that copy nothing, two because of their prefix and one because the question is
// declined.
TEST_F(ImportDialog, OtherPrefixesAndCancelImportNothing)
{
    writeBytes(outside / "abc-x.kkg", "a");
    writeBytes(outside / "sit-x.kkg", "s");
    writeBytes(outside / "bur-y.kkg", "b");
    // A site archive belongs to the browser's dialog: asked for, then not copied.
    importFile("abc-x.kkg");
    importFile("sit-x.kkg");
    // Set only now: the first two questions are agreed to by default, so it is the prefix that
    // stops them.
    dialogs.confirmAnswer = false;
    importFile("bur-y.kkg");
    EXPECT_EQ(dialogs.questions.size(), 3u);
    EXPECT_TRUE(dialogs.texts.empty());
    // The folders may be missing or may have been made and left empty; both count as nothing
    // imported.
    for (const char* folder : { "bureau", "theme", "logiciel" })
        EXPECT_FALSE(fs::exists(install / "archive" / folder) && !fs::is_empty(install / "archive" / folder)) << folder;
}

// The same import by way of the panel's command 7, then the rules for description files and an
// export that has nothing to store.
TEST(OrganiserArchives, ImportCopiesByPrefixAndDescriptionsHaveLimits)
{
    Organiser o("organiser_import");
    auto& panel = *o.panel;
    const fs::path outside = qaros::test::scratchFolder("organiser_import_outside");
    ASSERT_TRUE(exportFolder(o.install / "Projet3", outside / "BUR-Ailleurs.kkg"));
    panel.chooseMenuKey("archive");
    bool closed = false;
    // Set up before the click that opens the dialog, because that click returns only when the
    // modal dialog has closed. The captured locals are still alive then.
    common::test::whenModal("Frmarcimport", [&](forms::Form& form) {
        auto& dialog = static_cast<ArchiveImportDialog&>(form);
        // Here the dialog is opened by the panel, so the outside folder has to be set from within
        // the callback.
        dialog.lists().setFolder(base::TextView(outside.string()));
        auto& files = *static_cast<forms::ListBox*>(form.control("File1"));
        ASSERT_EQ(files.count(), 1);
        files.setListIndex(0);
        common::test::click(*form.control("Label1", 1));
        EXPECT_TRUE(form.isVisible()) << "the dialog stays open for further imports";
        // Button 0 closes the dialog, which lets the panel's command go on.
        common::test::click(*form.control("Label1", 0));
        closed = !form.isVisible();
    });
    panel.clickArchiveCommand(7);
    EXPECT_TRUE(closed);
    EXPECT_EQ(o.dialogs.questions.back(), "Importer : Ailleurs.kkg");
    EXPECT_EQ(o.dialogs.texts.back(), 401);
    EXPECT_EQ(fileBytes(o.install / "archive" / "bureau" / "bur-ailleurs.kkg"), fileBytes(outside / "BUR-Ailleurs.kkg"));
    ASSERT_FALSE(panel.archiveList()->bar(1)->items.empty()) << "the archive list is filled again";

    // A single byte is not accepted as a description, and then the details show dashes too. A bare
    // line end of two bytes counts as an empty description, and the details are back.
    writeBytes(o.install / "archive" / "bureau" / "bur-ailleurs.txt", "x");
    panel.listArchives();
    panel.clickArchive(0, 0);
    EXPECT_EQ(panel.description()->toPlainText(), "----");
    EXPECT_EQ(panel.detail(0)->text(), "----");
    writeBytes(o.install / "archive" / "bureau" / "bur-ailleurs.txt", "\r\n");
    panel.clickArchive(0, 0);
    EXPECT_EQ(panel.description()->toPlainText(), "");
    EXPECT_EQ(panel.detail(0)->text(), "Bureau");
    // Unlike sizeText(), which shows at least 1, an archive's size is simply cut down: 1023 bytes
    // give 0.
    EXPECT_EQ(archiveSizeText(1023), "0 KO");

    // A desktop without files makes no archive and is not reported as archived.
    fs::create_directories(o.install / "Projet5");
    // Projet5 was made after the list had been filled. It comes third, behind projets and Projet3,
    // hence the 2.
    panel.fillArchiveDesktopList();
    panel.clickArchiveDesktop(2);
    o.dialogs.texts.clear();
    o.dialogs.answers = { std::string("vide") };
    panel.clickArchiveCommand(2);
    EXPECT_FALSE(fs::exists(o.install / "archive" / "bureau" / "bur-vide.kkg"));
    // Neither a success nor any other text appears. Cleared beforehand, the vector proves it.
    EXPECT_TRUE(o.dialogs.texts.empty());
    EXPECT_EQ(archiveSizeText(2048), "2 KO");
}

// Themes and programs of every name, in an install folder under a path with capitals and accents:
// each is listed, copied to another desktop, renamed, archived and restored as itself.
TEST(OrganiserPanel, NamesAreListedCopiedRenamedAndArchivedAsThemselves)
{
    Organiser o(std::string("organiser_names/") + qaros::test::accentedFolder);
    // Each program holds its own name as content, so a file that ends up under another name is
    // noticed. The path is built from the UTF-8 form, the content from the single-byte one.
    for (const auto& name : qaros::test::accentedNames)
        writeBytes(o.install / "projets" / name.utf8 / (std::string(name.utf8) + ".bin"), name.text);
    auto& panel = *o.panel;
    panel.chooseDesktop(0, 0);
    panel.chooseDesktop(1, 1);
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const fs::path theme = o.install / "projets" / name.utf8;
        const fs::path program = theme / (std::string(name.utf8) + ".bin");
        // Looked up in every round, because the renames and copies of earlier rounds may fill the
        // lists again.
        const int row = o.themeRow(0, base::lowerCase(name.text));
        ASSERT_GE(row, 0);
        EXPECT_EQ(panel.themeList(0)->bar(1)->items[row].caption, common::CapitalizeFirst(name.text));
        panel.chooseTheme(0, row);
        ASSERT_EQ(panel.programGrid(0)->rowCount(), 1);
        const QString shown = QString::fromUtf8(name.utf8);
        // The grid changes just the first letter; the rest of the name must appear as it is on
        // disk.
        EXPECT_EQ(panel.programGrid(0)->item(0, 1)->text(), shown.left(1).toUpper() + shown.mid(1));

        // A copied theme is named by its key, the name in lower case.
        const std::string key = base::lowerCase(name.text);
        panel.clickCommand(0);
        EXPECT_EQ(o.dialogs.questions.back(), ("Copier : " + common::CapitalizeFirst(base::TextView(key))).bytes());
        // Built from the key, so the copied theme is in lower case while the program inside keeps
        // its spelling.
        const fs::path copy = o.install / "Projet3" / base::fileNamePath(base::TextView(key));
        ASSERT_TRUE(fs::is_directory(copy));
        EXPECT_EQ(fileBytes(copy / (std::string(name.utf8) + ".bin")), name.text) << "its program keeps its name";

        panel.chooseTheme(0, o.themeRow(0, base::lowerCase(name.text)));
        panel.programGrid(0)->setCurrentCell(0, 1);
        // The new name has " 2" at its end, which the archive part below relies on when it looks
        // for the program.
        o.dialogs.answers = { std::string(name.text) + " 2" };
        panel.clickCommand(4);
        EXPECT_EQ(fileBytes(theme / (std::string(name.utf8) + " 2.bin")), name.text);
        EXPECT_FALSE(fs::exists(program));
        // The theme held one file and must still hold one: renaming may not leave the old file or
        // make a copy.
        EXPECT_EQ(treeOf(theme).size(), 1u) << "no second file";
    }

    // Archived under its name, then restored under another.
    panel.chooseMenuKey("archive");
    panel.clickArchiveDesktop(0);
    const auto* bars = panel.archiveThemeList();
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        int bar = -1;
        // Captions have a capital first letter, so the name is given one as well before it is
        // compared.
        for (int i = 0; i < bars->barCount(); ++i)
            if (common::CapitalizeFirst(name.text) == base::TextView(bars->bar(i + 1)->caption))
                bar = i;
        ASSERT_GE(bar, 0);
        panel.clickArchiveTheme(bar);
        o.dialogs.answers = { std::string(name.text) };
        panel.clickArchiveCommand(3);
    }
    // The list is read again before the archives are counted and clicked.
    panel.listArchives();
    std::set<std::string> archives;
    for (const auto& entry : fs::directory_iterator(o.install / "archive" / "theme"))
        if (entry.path().extension() == ".kkg")
            archives.insert(base::fileNameText(entry.path().stem()).bytes());
    // As many archives as names: had two names become one on the way to a file name, an archive
    // would be missing.
    ASSERT_EQ(archives.size(), std::size(qaros::test::accentedNames));
    // Bar 2 holds the theme archives. clickArchive() counts bars from 0, so the same bar is 1
    // there.
    const auto& listed = panel.archiveList()->bar(2)->items;
    ASSERT_EQ(listed.size(), archives.size());
    for (int item = 0; item < static_cast<int>(listed.size()); ++item) {
        panel.clickArchive(1, item);
        const std::string archive = panel.selectedArchiveName().bytes();
        EXPECT_TRUE(archives.contains(archive)) << archive;
        EXPECT_TRUE(archive.starts_with("rep-")) << archive;
        // The first four characters are the prefix "rep-". An archive "rep-jeux" would be restored
        // as "jeux copie", beside the original theme.
        o.dialogs.answers = { archive.substr(4) + " copie" };
        panel.clickArchiveCommand(5);
    }
    // The list names archives in lower case, the restored theme takes the name typed, and the
    // archive keeps its entries in lower case.
    for (const auto& name : qaros::test::accentedNames) {
        const fs::path restored = o.install / "projets" / base::fileNamePath(base::TextView(base::lowerCase(name.text) + " copie"));
        ASSERT_TRUE(fs::is_directory(restored)) << name.utf8;
        // The archive stores its entries in lower case, so the program may come back in another
        // case than it had and is searched without regard to it.
        const auto program = base::entryIgnoringCase(restored, base::TextView(std::string(name.text) + " 2.bin"));
        ASSERT_TRUE(program) << name.utf8;
        EXPECT_EQ(fileBytes(*program), name.text) << name.utf8;
    }
}

}

namespace {

// A left click at a point in the widget's own coordinates.
void click(QWidget& widget, const QPoint& at)
{
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
}

// Finds a button by name and number, as in xLabel1_7. Here xLabel1 numbers the same commands as
// clickCommand() and xLabel2 those of clickArchiveCommand(). A missing button ends this helper,
// not the test.
void clickButton(const OrganiserPanel& panel, const char* name, int index)
{
    auto* button = panel.findChild<controls::FlatBtn*>(QString("%1_%2").arg(name).arg(index));
    ASSERT_TRUE(button);
    click(*button, button->rect().center());
}

using qaros::test::namesIn;

// The name in another letter case: in capitals, or in small letters when it has no small ones.
std::string inOtherCase(const std::string& name)
{
    // "jeux" becomes "JEUX" and "JEUX" becomes "jeux". A name without letters would come back
    // unchanged, so the callers need names with at least one.
    const std::string upper = base::upperCase(name);
    return upper != name ? upper : base::lowerCase(name);
}

}

// A theme, program or archive typed or found in another letter case than it has on disk is the
// one that exists: nothing is made beside it, and a copy or a replacement goes into it.
TEST(OrganiserPanel, ANameInAnotherCaseIsTheOneThatExists)
{
    // The first half works on themes and programs, the second on archives. Clicks are real ones,
    // so the panel has to be exposed before the areas are used.
    Organiser o(std::string("organiser_case/") + qaros::test::accentedFolder);
    auto& panel = *o.panel;
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Clicks a theme by its key. The area is empty for an item scrolled out of sight, so the lists
    // have to stay short.
    const auto clickTheme = [&](int pane, const std::string& key) {
        auto* themes = panel.themeList(pane);
        const int row = o.themeRow(pane, key);
        ASSERT_GE(row, 0) << key;
        click(*themes, themes->areaOf(1, row + 1).center());
    };
    // Chooses projets as the source and Projet3 as the target. It is repeated after a copy so that
    // both theme lists are read afresh.
    const auto clickDesktops = [&] {
        click(*panel.desktopList(0), panel.desktopList(0)->areaOf(1, 1).center());
        click(*panel.desktopList(1), panel.desktopList(1)->areaOf(1, 2).center());
    };
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const std::string other = inOtherCase(name.text);
        const fs::path theme = o.install / "projets" / name.utf8;
        writeBytes(theme / "Jeu.bin", name.text);
        // The three parts of one program are spelled jeu-RLA, JEU-rla and Jeu, and still belong
        // together.
        writeBytes(theme / "jeu-RLA.bin", "packed");
        writeBytes(theme / "JEU-rla" / "image.bmp", "image");
        writeBytes(theme / "Autre.bin", "autre");
        // The target desktop has a theme of this name in the other case, with a file of its own.
        writeBytes(o.install / "Projet3" / base::fileNamePath(base::TextView(other)) / "Ancien.bin", "ancien");
        // Opening the panel again reads the folders written for this round.
        panel.openPanel();
        clickDesktops();
        // Taken after the theme was made, as the state that the refused commands must leave.
        const auto projets = namesIn(o.install / "projets");

        // "Creer" and "Renommer" with a theme's name in another case change nothing.
        o.dialogs.answers = { other };
        clickButton(panel, "xLabel1", 7);
        clickTheme(0, "jeux");
        o.dialogs.answers = { other };
        // Tries to rename Jeux to the name of another theme in its other case; Jeux must keep its
        // name.
        clickButton(panel, "xLabel1", 1);
        EXPECT_EQ(namesIn(o.install / "projets"), projets);

        // "Copier" puts the theme into the target desktop's theme of that name in another case.
        const auto targets = namesIn(o.install / "Projet3");
        clickTheme(0, base::lowerCase(name.text));
        clickButton(panel, "xLabel1", 0);
        // The set of names is the same as before, so the copy went into the existing folder and
        // kept its spelling.
        EXPECT_EQ(namesIn(o.install / "Projet3"), targets);
        EXPECT_EQ(fileBytes(o.install / "Projet3" / base::fileNamePath(base::TextView(other)) / "Jeu.bin"), name.text);

        // A program whose parts differ in case is renamed and deleted whole.
        clickDesktops();
        clickTheme(0, base::lowerCase(name.text));
        const auto* grid = panel.programGrid(0);
        // Column 1 holds the name. Sorted, Autre is row 0 and Jeu row 1; after the rename Partie
        // is row 1 as well, so the same row is clicked for the delete.
        const auto clickProgram = [&](int row) {
            ASSERT_GT(grid->rowCount(), row);
            click(*grid->viewport(), grid->visualItemRect(grid->item(row, 1)).center());
        };
        clickProgram(1);
        o.dialogs.answers = { std::string("Partie") };
        clickButton(panel, "xLabel1", 4);
        // After the rename the parts share one spelling, with -rla in small letters.
        EXPECT_EQ(namesIn(theme), (std::set<std::string> { "Autre.bin", "Partie.bin", "Partie-rla.bin", "Partie-rla" }));
        clickProgram(1);
        clickButton(panel, "xLabel1", 5);
        EXPECT_EQ(namesIn(theme), std::set<std::string> { "Autre.bin" });

        // Renamed onto a program of another case, it keeps its name.
        writeBytes(theme / "second.bin", "second");
        // Choosing the theme again lists second.bin, which was written behind the panel's back.
        clickTheme(0, base::lowerCase(name.text));
        clickProgram(0);
        o.dialogs.answers = { std::string("SECOND") };
        clickButton(panel, "xLabel1", 4);
        // Autre in row 0 was to be called SECOND. That would make a second file differing only in
        // case, so both keep their names and contents.
        EXPECT_EQ(namesIn(theme), (std::set<std::string> { "Autre.bin", "second.bin" }));
        EXPECT_EQ(fileBytes(theme / "second.bin"), "second");
        // The lists hold a few themes at a time, all in sight.
        fs::remove_all(theme);
        fs::remove_all(o.install / "Projet3" / base::fileNamePath(base::TextView(other)));
    }

    // An archive renamed in another case is the one a new export of that name would make: it
    // says so; a theme archive installed under a theme's name in another case says so too.
    panel.chooseMenuKey("archive");
    auto* desktops = panel.archiveDesktopList();
    const fs::path archives = o.install / "archive" / "theme";
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const std::string other = inOtherCase(name.text);
        // The archive's name is in the other case, so an export under the theme's own name meets
        // it only when case is ignored.
        const fs::path stored = archives / base::fileNamePath(base::TextView("rep-" + other + ".kkg"));
        writeBytes(stored, "ancienne");
        writeBytes(o.install / "projets" / name.utf8 / "Jeu.bin", name.text);
        click(*desktops, desktops->areaOf(1, 1).center());
        auto* bars = panel.archiveThemeList();
        // 0 means not found, which works because bars are counted from 1.
        int bar = 0;
        for (int b = 1; b <= bars->barCount(); ++b)
            if (bars->bar(b)->tag == name.text)
                bar = b;
        ASSERT_NE(bar, 0);
        // Clicks the bar itself, which stands for the theme, and not one of the programs below it.
        click(*bars, bars->areaOf(bar).center());
        o.dialogs.texts.clear();
        o.dialogs.answers = { std::string(name.text) };
        clickButton(panel, "xLabel2", 3);
        // The export is refused with this single text, and the old content stays.
        EXPECT_EQ(o.dialogs.texts, std::vector<int> { 183 });
        EXPECT_EQ(fileBytes(stored), "ancienne");
        EXPECT_EQ(namesIn(archives).size(), 1u) << "no second archive";

        // Installed under a theme's name in another case: "Ce theme existe déja".
        panel.listArchives();
        // The first click opens the bar of theme archives; its items have an area to click only
        // when it is open.
        click(*panel.archiveList(), panel.archiveList()->areaOf(2).center());
        click(*panel.archiveList(), panel.archiveList()->areaOf(2, 1).center());
        EXPECT_EQ(panel.selectedArchiveName(), base::TextView("rep-" + other));
        o.dialogs.texts.clear();
        // The typed name differs from the existing theme in case alone and must still count as
        // taken.
        o.dialogs.answers = { other };
        clickButton(panel, "xLabel2", 5);
        EXPECT_EQ(o.dialogs.texts, std::vector<int> { 400 });
        // Both go, so the next name again finds one archive in the folder and a short list of
        // themes.
        fs::remove(stored);
        fs::remove_all(o.install / "projets" / name.utf8);
    }
}
