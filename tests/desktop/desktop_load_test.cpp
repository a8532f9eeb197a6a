/*
 * Builds a DesktopWindow in a scratch install folder and checks what load() does to its controls:
 * captions that stand for interface texts are replaced, Tab stops go, combos and sliders get their
 * skins, and the font list is written or read. LoadedDesktop builds the window without loading it,
 * so a test can add controls or files first. The caption, font list and instruction help tests
 * call the underlying functions directly, without a window.
 */
#include "forms/control.h"
#include "kiv/engine/engine.h"

#include "controls/cadres.h"
#include "controls/toolbox_bar.h"
#include "desktop/desktop_window.h"
#include "desktop/language_captions.h"
#include "desktop/load_lists.h"

#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "editor/editor_dialogs.h"
#include "editor/program_editor_panel.h"
#include "editor/program_engine.h"
#include "organiser/organiser_panel.h"
#include "support/test_output.h"
#include "tarvel/interfaces.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Lets a test write a list of base::Text as plain string literals and compare it with the vectors
// the list readers return.
struct Names : std::vector<base::Text> {
    Names(std::initializer_list<const char*> names) : std::vector<base::Text>(names.begin(), names.end()) { }
};

// Answers at once, as if the user had declined, so no test blocks on a dialog.
struct NoDialogs : editor::EditorDialogs {
    void showMessage(base::TextView) override { }
    bool choose(base::TextView, base::TextView) override { return false; }
    std::optional<base::Text> askName(base::TextView, base::TextView) override { return std::nullopt; }
};

// Expected captions are looked up in the same table the window uses, so these tests don't depend
// on the wording of the texts.
std::string text(int n)
{
    return common::LanguageTexts().text(n);
}

// A desktop built, given extra controls by the test, then loaded.
struct LoadedDesktop {
    fs::path install;
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    // Takes references to the two members above, so it must be declared after them. The window
    // comes last for the same reason: it is destroyed first, while the engine, the dialogs and the
    // folder name it was given still exist.
    editor::CompilerEngine engine { kivEngine, keywords };
    NoDialogs dialogs;
    std::unique_ptr<desktop::DesktopWindow> window;

    explicit LoadedDesktop(std::string_view name, fs::path skinPictures = {})
        : install(qaros::test::scratchFolder(name))
    {
        // The desktop folder named by desktopFolder has to be there before the window is built.
        fs::create_directories(install / "projets");
        window = std::make_unique<desktop::DesktopWindow>(
            desktop::DesktopContext { install, &desktopFolder, &keywords, {}, std::move(skinPictures) }, engine, dialogs);
    }
};

TEST(DesktopCaption, NumbersStandForInterfaceTexts)
{
    // The table covers the forms of a caption: "!" takes the numbered text, "#" takes it in
    // capitals, and spaces or further marks among the digits are skipped, so "!1!08" means 108. A
    // mark without a number gives an empty caption, and a caption without a mark is kept.
    const struct {
        const char* caption;
        std::string expected;
    } cases[] = {
        { "!108", text(108) },
        { "! 12", text(12) },
        { "!1!08", text(108) },
        { "#321", "EDITEUR DE TEXTE" },
        { "!#321", base::upperCase(text(321)) },
        { "#", "" },
        { "!", "" },
        { "Apache OFF", "Apache OFF" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktop::desktopCaption(c.caption), base::TextView(c.expected)) << c.caption;
}

TEST(DesktopLoad, CaptionsTipsAndTabOrder)
{
    LoadedDesktop desktop("desktop_load_captions");
    auto& window = *desktop.window;
    auto* label = new QLabel("!108", &window);
    auto* capitals = new QCheckBox("#321", &window);
    auto* plain = new QLabel("Plain text", &window);
    auto* menu = new QMenu(&window);
    auto* entry = menu->addAction("!2");
    auto* combo = new QComboBox(&window);
    auto* toolbar = new QToolBar(&window);
    // Starts the toolbar on a colour other than white, so that the check after the load can tell
    // that the load changed it.
    QPalette grey = toolbar->palette();
    grey.setColor(QPalette::Window, Qt::darkGray);
    toolbar->setPalette(grey);
    window.load();
    // The hidden panels come after the first frame; they take the load's captions then.
    window.buildHiddenPanels();
    // Every toolbar takes the white background.
    EXPECT_EQ(toolbar->palette().color(QPalette::Window), QColor(Qt::white));

    // The panels' eight frames and the media centre's scan notice take their texts in capitals.
    const std::pair<const char*, const char*> frames[] = { { "Cadres4", "EDITEUR KIV" }, { "Cadres9", "EDITEUR DE TEXTE" },
        { "Cadres1", "EDITEUR DE TEXTE" }, { "Cadres22", "GESTION" }, { "Cadres17", "GESTION" }, { "Cadres35", "MULTIMEDIA" },
        { "Cadres38", "MULTIMEDIA" }, { "Cadres37", "MULTIMEDIA" } };
    for (const auto& [name, caption] : frames) {
        const auto found = window.findChildren<controls::Cadres*>(name);
        // The name must match exactly one frame; a missing one would make found[0] invalid, and
        // two would leave one unchecked.
        ASSERT_EQ(found.size(), 1) << name;
        const controls::Cadres& frame = *found[0];
        EXPECT_EQ(frame.property("Caption").toText(), caption) << name;
        // The title tab keeps its width, whatever size the frame had when it was built, and
        // holds the caption whole (the caption starts 270 twips into the tab).
        EXPECT_EQ(frame.fields().titre, 6000) << name;
        // At 15 twips a pixel, the caption has (6000 - 270) / 15 = 382 pixels.
        EXPECT_LE(QFontMetrics(frame.font()).horizontalAdvance(caption), (6000 - 270) / forms::twipsPerPixel) << name;
    }
    const auto notices = window.findChildren<QLabel*>("Label28");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0]->text(), "SCAN DES REPERTOIRES");
    // The organiser's toolbox lists have the bars of the load.
    auto& organiser = window.organiserPanel();
    // Lists are numbered from 0 but their bars from 1, so bar(1) is the first bar.
    ASSERT_EQ(organiser.desktopList(0)->barCount(), 1);
    EXPECT_EQ(organiser.desktopList(0)->bar(1)->caption, "Bureau Source");
    EXPECT_EQ(organiser.archiveList()->barCount(), 3);
    EXPECT_EQ(organiser.archiveThemeList()->bar(1)->key, "sys");

    EXPECT_EQ(label->text(), qttext::toQString(base::TextView(text(108))));
    EXPECT_EQ(capitals->text(), "EDITEUR DE TEXTE");
    EXPECT_EQ(plain->text(), "Plain text");
    EXPECT_EQ(entry->text(), qttext::toQString(base::TextView(text(2))));
    // Tool tips go through the same conversion as captions: icons 0 and 5 show numbered texts,
    // while icon 11 has a plain one.
    EXPECT_EQ(window.startBarIcon(0)->toolTip(), qttext::toQString(base::TextView(text(8))));
    EXPECT_EQ(window.startBarIcon(5)->toolTip(), qttext::toQString(base::TextView(text(321))));
    EXPECT_EQ(window.startBarIcon(11)->toolTip(), "Apache OFF");
    // Clicking still focuses a control; Tab never reaches one.
    EXPECT_FALSE(combo->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(combo->focusPolicy() & Qt::ClickFocus);
    EXPECT_EQ(plain->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(window.editorPanel().text1()->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(window.editorPanel().combo4()->focusPolicy() & Qt::TabFocus);
}

TEST(DesktopLoad, SkinsTheWindowsCombosAndSliders)
{
    LoadedDesktop desktop("desktop_load_skins", fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel");
    auto& window = *desktop.window;
    // Created before the load, which is what gives the window's sliders their skin.
    auto* slider = new QSlider(Qt::Horizontal, &window);
    slider->setGeometry(10, 200, 200, 30);
    window.load();
    window.resize(1920, 1080);
    window.show();
    window.editorPanel().show();

    auto* combo = window.comboSkin();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->p_OParentObj(), &window);
    EXPECT_FALSE(combo->p_IComboImg().isNull());
    EXPECT_EQ(combo->p_FrameColor(), 0x808080);
    EXPECT_EQ(combo->p_FrameHighLite(), 0x808080);
    const QImage chooser = window.editorPanel().combo4()->grab().toImage();
    // The mask drops the alpha byte of the pixel. The bottom right corner belongs to the frame the
    // skin draws, and the grey has three equal components, so the order of red and blue doesn't
    // matter.
    EXPECT_EQ(chooser.pixel(chooser.width() - 1, chooser.height() - 1) & 0xFFFFFF, 0x808080u);

    auto* sliders = window.sliderSkin();
    ASSERT_NE(sliders, nullptr);
    EXPECT_EQ(sliders->p_OParentObj(), &window);
    EXPECT_EQ(sliders->p_BackColor(), 0xFFFFFF);
    EXPECT_FALSE(sliders->p_ISldHThumb().isNull());
    EXPECT_FALSE(sliders->p_ISldVTrack().isNull());
    // Has no parent window and so stays unskinned; at the same size, a difference between the two
    // pictures can only come from the skin.
    QSlider plainSlider(Qt::Horizontal);
    plainSlider.resize(slider->size());
    EXPECT_NE(slider->grab().toImage(), plainSlider.grab().toImage());
    // The skins go before the window's controls.
    desktop.window.reset();
}

TEST(DesktopLoad, WithoutPicturesTheCombosKeepTheirOwnLook)
{
    LoadedDesktop desktop("desktop_load_no_skin_pictures");
    desktop.window->load();
    ASSERT_NE(desktop.window->comboSkin(), nullptr);
    EXPECT_TRUE(desktop.window->comboSkin()->p_IComboImg().isNull());
    desktop.window->show();
    desktop.window->editorPanel().show();
    const QImage chooser = desktop.window->editorPanel().combo4()->grab().toImage();
    ASSERT_FALSE(chooser.isNull());
    // No button picture: the combo keeps its own look, without the skin's frame.
    EXPECT_NE(chooser.pixel(chooser.width() - 1, chooser.height() - 1) & 0xFFFFFF, 0x808080u);
}

TEST(DesktopLoad, FontListIsWrittenOnceThenRead)
{
    LoadedDesktop desktop("desktop_load_fonts");
    const fs::path file = desktop.install / "listefonte.txt";
    desktop.window->load();
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(file, bytes));
    // The first load found no list, so it wrote the screen fonts; reading the written bytes back
    // must give the names the window holds.
    EXPECT_EQ(desktop::readListItems(bytes), desktop.window->fontNames());

    ASSERT_TRUE(base::writeWholeFile(file, "Arial\r\n  Courier New  \r\nTimes, Bold\r\n\r\n\"Comic, Sans\"\r\n"));
    LoadedDesktop second("desktop_load_fonts_again");
    // The copy has to be in place before load(), which then reads the names instead of writing a
    // new list.
    fs::copy_file(file, second.install / "listefonte.txt");
    second.window->load();
    // Blanks around a name are cut, an unquoted comma splits "Times, Bold" in two, the empty line
    // gives nothing, and the quotes keep "Comic, Sans" whole.
    const Names expected { "Arial", "Courier New", "Times", "Bold", "Comic, Sans" };
    EXPECT_EQ(second.window->fontNames(), expected);
}

TEST(FontList, MissingFileTakesTheScreenFontsWithoutTheAtNames)
{
    const fs::path file = qaros::test::scratchFolder("font_list_missing") / "listefonte.txt";
    const auto names = desktop::loadFontList(file, Names { "Arial", "@MS Mincho", "Caf\xE9 Sans", " Verdana " });
    // The first call returns the names as given, with the blanks around Verdana. The file holds
    // the name trimmed, so the second call returns it without them.
    EXPECT_EQ(names, (Names { "Arial", "Caf\xE9 Sans", " Verdana " }));
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(file, bytes));
    EXPECT_EQ(bytes, "Arial\r\nCaf\xE9 Sans\r\nVerdana\r\n");
    // A font installed later is not listed while the file exists.
    EXPECT_EQ(desktop::loadFontList(file, Names { "Arial", "Nouvelle" }), (Names { "Arial", "Caf\xE9 Sans", "Verdana" }));
}

TEST(FontList, ItemsEndAtLineEndsAndCommas)
{
    // Blank items are dropped, quotes protect a comma, and a quote that is never closed runs to
    // the end of the bytes.
    const struct {
        const char* bytes;
        Names expected;
    } cases[] = {
        { "", {} },
        { "A\r\nB", { "A", "B" } },
        { "A\nB\n", { "A", "B" } },
        { " A , B ,C\r\n", { "A", "B", "C" } },
        { "\"A, B\"\r\n\"C\" ,D", { "A, B", "C", "D" } },
        { "\r\n\r\n,\r\nX", { "X" } },
        { "\"open", { "open" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktop::readListItems(c.bytes), c.expected) << c.bytes;
}

TEST(InstructionHelp, ListsTheTextFilesCapitalised)
{
    const fs::path folder = qaros::test::scratchFolder("instruction_help") / "instructions";
    EXPECT_TRUE(desktop::listInstructionHelpFiles(folder).empty());
    fs::create_directories(folder);
    EXPECT_TRUE(desktop::listInstructionHelpFiles(folder).empty());
    // The ending matches in either case and is cut even when doubled, so "son.txt.txt" becomes
    // "Son". Other endings and folders, such as dossier.txt, are left out, and the result is
    // sorted: "dessin.txt" is created first but comes second.
    for (const char* name : { "dessin.txt", "BOUCLES.TXT", "notes.md", "son.txt.txt" })
        ASSERT_TRUE(base::writeWholeFile(folder / name, "x"));
    fs::create_directories(folder / "dossier.txt");
    EXPECT_EQ(desktop::listInstructionHelpFiles(folder), (std::vector<base::Text> { base::Text("Boucles"), base::Text("Dessin"), base::Text("Son") }));
}

}
