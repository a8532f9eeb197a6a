/*
 * Runs the text and list statements by letter with scripted operands, then checks both what each
 * statement returned and what it left on the form control behind it. A fixture wrapper binds one
 * exec function, so a test supplies the letter, the operands and, if needed, the layer, and reads
 * results, text results and launched runs from the returned ScriptedIo. Calls inside a test build
 * on one another: the items, selection and tag left by one statement are the input of the next, so
 * reordering them changes the expected values. Folder and file tests work on real directories
 * created under the install folder.
 */
#include "host_statements.h"
#include "scripted_io.h"

#include "runwindow/statements/lists/checklist_statements.h"
#include "runwindow/statements/lists/colist_statements.h"
#include "runwindow/statements/lists/combo_statements.h"
#include "runwindow/statements/lists/drive_statements.h"
#include "runwindow/statements/lists/drives.h"
#include "runwindow/statements/lists/file_statements.h"
#include "runwindow/statements/lists/folder_statements.h"
#include "runwindow/statements/lists/list_box_statements.h"
#include "runwindow/statements/text/text_box_statements.h"

#include "base/text.h"
#include "base/text_encoding.h"
#include "forms/control.h"

#include "support/list_rows.h"
#include "support/test_output.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::Operand;
using runwindow::test::HostStatements;
using runwindow::test::S;
using runwindow::test::ScriptedIo;

// Binary mode keeps the \r\n of a saved text as two bytes, so the line ending itself can be
// compared. A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// The layer defaults to Sheet, so a test of a fixed control must pass Layer::Fixed and look the
// control up under the fixed kind, for example FText in place of Text.
struct Lists : HostStatements {
    ScriptedIo text(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execTextBox, letter, std::move(operands), layer);
    }
    ScriptedIo combo(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execCombo, letter, std::move(operands), layer);
    }
    ScriptedIo list(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execListBox, letter, std::move(operands), layer);
    }
    ScriptedIo drives(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execDriveList, letter, std::move(operands), layer);
    }
    ScriptedIo folders(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execFolderList, letter, std::move(operands), layer);
    }
    ScriptedIo files(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execFileList, letter, std::move(operands), layer);
    }
    ScriptedIo columns(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execMultiColumnList, letter, std::move(operands), layer);
    }
    ScriptedIo checks(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execCheckList, letter, std::move(operands), layer);
    }


};

TEST_F(Lists, TextBoxCreateCompareAndRun)
{
    // On the second page a sheet control lies 640 further right: the place 10 given to A puts the
    // control at 650, while J still answers 10, the place within the page.
    showSecondPage();
    // The last two operands, 30 and 4, are the pair that a successful comparison later reports in
    // runs. The text operand is trimmed here, so "  abc  " is shown as "abc".
    text('A', { 1.0, 10.0, 20.0, 200.0, 80.0, S(" Arial "), 9.0, S("  abc  "), 0.0, 1.0, 1.0, 16777215.0, 0.0, 30.0, 4.0 });
    forms::Control* box = host.element(kind::Text, 1);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->property("MultiLine").toBool());
    EXPECT_EQ(box->x(), 640 + 10);
    EXPECT_EQ(box->property("Text").toText(), "abc");
    EXPECT_TRUE(box->isShownFlag());
    const auto place = text('J', { 1.0 });
    EXPECT_EQ(place.result(0), 10);
    EXPECT_EQ(place.result(3), 80);

    // Unlike creation, E stores the text as given, blanks included.
    text('E', { 1.0, S("  Bonjour  ") });
    EXPECT_EQ(box->property("Text").toText(), "  Bonjour  ");
    text('E', { 1.0, S("Bonjour") });
    struct Compare {
        double mode;
        const char* text;
        double holds;
    };
    // On "Bonjour", mode 0 compares whole texts without regard to case and mode 1 with it. Mode 2
    // looks for the operand inside the text, again ignoring case, so "JOUR" is found, and an empty
    // operand counts as found as long as the text is not empty.
    for (const auto& [mode, operand, holds] : { Compare { 0, "BONJOUR", 1 }, { 1, "BONJOUR", 0 }, { 2, "JOUR", 1 },
             { 2, "", 1 }, { 5, "soir", 0 } })
        EXPECT_EQ(text('G', { 1.0, mode, S(operand) }).result(0), holds) << mode << operand;
    text('E', { 1.0, S("") });
    EXPECT_EQ(text('G', { 1.0, 2.0, S("") }).result(0), 0); // an empty text contains nothing

    text('E', { 1.0, S("5") });
    // The text "5" is read as a number and compared with 5. Since both sides are equal, only the
    // modes that accept equality launch a run: 1, 4 and 5.
    for (const auto& [mode, runs] : { std::pair { 0.0, false }, { 1.0, true }, { 2.0, false }, { 3.0, false },
             { 4.0, true }, { 5.0, true } })
        EXPECT_EQ(text('T', { 1.0, mode, 5.0 }).runs.size(), runs ? 1u : 0u) << mode;
    EXPECT_EQ(text('S', { 1.0, 0.0, S("5") }).runs, (std::vector<std::pair<int, int>> { { 30, 4 } }));
    // Q replaces the stored pair 30 and 4 with zeros, which leaves U nothing to launch.
    text('Q', { 1.0, 0.0, 0.0 });
    EXPECT_TRUE(text('U', { 1.0, 1.0 }).runs.empty());

    text('E', { 1.0, S("  12.5 kg") });
    // The number is read from the front of the text: leading blanks are skipped and reading stops
    // at " kg", which gives 12.5.
    EXPECT_EQ(text('H', { 1.0 }).result(0), 12.5);
    text('F', { 1.0, 3.14159 });
    EXPECT_EQ(box->property("Text").toText(), "3.14159");

    text('E', { 1.0, S("banana") });
    // Each "a" of "banana" becomes "aa" in one pass, and the inserted letters are not searched
    // again, or the replacement would not end. The next call shows that the search respects case:
    // "A" matches nothing.
    text('V', { 1.0, S("a"), S("aa") });
    EXPECT_EQ(box->property("Text").toText(), "baanaanaa");
    text('V', { 1.0, S("A"), S("x") });
    EXPECT_EQ(box->property("Text").toText(), "baanaanaa");

    // The length limit is capped at 65535, so 100000 does not reach the control as given.
    text('Y', { 1.0, 100000.0 });
    EXPECT_EQ(box->property("MaxLength").toNumber(), 65535);
    text('X', { 1.0, 1.0 });
    EXPECT_EQ(box->property("PasswordChar").toText(), "*");
    // A second A on the same element reuses the control and must undo earlier settings: the length
    // limit goes back to 0 and the password character to none.
    text('A', { 1.0, 10.0, 20.0, 200.0, 80.0, S("Arial"), 9.0, S("x"), 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0 });
    EXPECT_EQ(box->property("MaxLength").toNumber(), 0);
    EXPECT_EQ(box->property("PasswordChar").toText(), "");

    // D on an element that A has not set up still yields a control. Being fixed, it belongs to the
    // client area and takes 100 as its x, without the 640 of the page shown.
    text('D', { 2.0, 100.0, 0.0, 50.0, 50.0 }, Layer::Fixed);
    EXPECT_EQ(host.element(kind::FText, 2)->x(), 100);
    EXPECT_EQ(host.element(kind::FText, 2)->parentWidget(), host.clientArea());
}

TEST_F(Lists, TextBoxSavesAndLoadsTextFiles)
{
    const std::filesystem::path& folder = install;
    const std::string file = base::fileNameText(folder / "texte.txt").bytes();
    text('E', { 1.0, S("abc") });
    // Mode 0 saves, mode 1 loads in place of the text and mode 2 loads after it, hence "x"
    // followed by "abc". Saving adds \r\n and loading takes it off again, so the round trip keeps
    // three letters. Blanks around the path are ignored.
    EXPECT_EQ(text('Z', { 1.0, 0.0, " " + file + " " }).result(0), 1);
    EXPECT_EQ(readFile(folder / "texte.txt"), "abc\r\n");
    text('E', { 1.0, S("x") });
    EXPECT_EQ(text('Z', { 1.0, 2.0, file }).result(0), 1);
    EXPECT_EQ(host.element(kind::Text, 1)->property("Text").toText(), "xabc");
    EXPECT_EQ(text('Z', { 1.0, 1.0, file }).result(0), 1);
    EXPECT_EQ(host.element(kind::Text, 1)->property("Text").toText(), "abc");

    struct Refused {
        const char* name;
        std::size_t size;
    };
    // Files that are too short or too long are refused with result 0: one byte and 70000 bytes
    // both fail, while the 65000 bytes below are accepted.
    for (const auto& [name, size] : { Refused { "un.txt", 1 }, { "long.txt", 70000 } }) {
        std::ofstream(folder / name, std::ios::binary) << std::string(size, 'a');
        EXPECT_EQ(text('Z', { 1.0, 1.0, base::fileNameText(folder / name).bytes() }).result(0), 0) << name;
    }
    std::ofstream(folder / "bord.txt", std::ios::binary) << std::string(65000, 'b');
    EXPECT_EQ(text('Z', { 1.0, 1.0, base::fileNameText(folder / "bord.txt").bytes() }).result(0), 1);
    // Loading cuts the last two characters whatever they are. This file has no line ending, so two
    // of its letters go: 65000 - 2 = 64998.
    EXPECT_EQ(host.element(kind::Text, 1)->property("Text").toText().size(), 64998u);
    // A path of blanks only is refused in each of the three modes.
    for (double mode : { 0.0, 1.0, 2.0 })
        EXPECT_EQ(text('Z', { 1.0, mode, S("   ") }).result(0), 0);
    // A save that cannot be written reports it and leaves nothing behind.
    EXPECT_EQ(text('Z', { 1.0, 0.0, base::fileNameText(folder / "absent" / "t.txt").bytes() }).result(0), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "absent"));
}

TEST_F(Lists, ComboBoxItemsSelectionAndClick)
{
    combo('A', { 1.0, 10.0, 30.0, 150.0, S("Arial"), 9.0, 255.0, 0.0, 20.0, 6.0 });
    forms::Control* box = host.element(kind::Combo, 1);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->height(), 21);
    EXPECT_EQ(box->backColor(), gfx::Rgb(255));
    // Items are trimmed on the way in and one made of blanks is dropped, so four calls leave three
    // items: Pomme, POIRE and Prune.
    for (const char* item : { "  Pomme ", "   ", "POIRE", "Prune" })
        combo('B', { 1.0, S(item) });
    EXPECT_EQ(box->property("ListCount").toNumber(), 3);
    // The search trims its operand, ignores case and answers a position counted from 1, which
    // leaves 0 free to mean not found.
    EXPECT_EQ(combo('D', { 1.0, S(" poire ") }).result(0), 2);
    EXPECT_EQ(combo('D', { 1.0, S("  ") }).result(0), 0);
    EXPECT_EQ(combo('F', { 1.0, 1.0 }).textResult(0), "Pomme");
    // With three items the valid positions are 1 to 3. Just outside that range, reading gives an
    // empty text and removing leaves the list alone.
    for (double k : { 0.0, -1.0, 4.0 }) {
        EXPECT_EQ(combo('F', { 1.0, k }).textResult(0), "");
        combo('C', { 1.0, k });
    }
    EXPECT_EQ(box->property("ListCount").toNumber(), 3);
    // E rewrites Prune, the third item, with the trimmed text, and H selects it. G then answers
    // both the text and the position, still counted from 1.
    combo('E', { 1.0, 3.0, S(" Cerise ") });
    combo('H', { 1.0, 3.0 });
    auto read = combo('G', { 1.0 });
    EXPECT_EQ(read.textResult(0), "Cerise");
    EXPECT_EQ(read.result(1), 3);
    combo('C', { 1.0, 3.0 });
    EXPECT_EQ(box->property("ListCount").toNumber(), 2);

    // W puts a trimmed text in the edit part that matches no item, and G and R then work on that
    // text. R uses the same modes as the text box: 0 ignores case, 1 respects it, and 2 accepts an
    // empty operand here.
    combo('W', { 1.0, S(" libre ") });
    read = combo('G', { 1.0 });
    EXPECT_EQ(read.textResult(0), "libre");
    EXPECT_EQ(combo('R', { 1.0, 2.0, S("") }).runs.size(), 1u);
    EXPECT_EQ(combo('R', { 1.0, 0.0, S("LIBRE") }).runs.size(), 1u);
    EXPECT_TRUE(combo('R', { 1.0, 1.0, S("LIBRE") }).runs.empty());

    // The text colour comes first and the background second; R of the list box below takes them
    // the other way round.
    combo('S', { 1.0, 255.0, 0.0 });
    EXPECT_EQ(box->foreColor(), gfx::Rgb(255));
    EXPECT_EQ(box->backColor(), gfx::Rgb(0));
    combo('V', { 1.0 });
    EXPECT_EQ(box->property("ListCount").toNumber(), 0);
    // Rewriting position 1 of an emptied list does not create an item.
    combo('E', { 1.0, 1.0, S("rien") });
    EXPECT_EQ(box->property("ListCount").toNumber(), 0);

    // The wrapper cannot mark the target as literal, so the statement is run by hand. With no
    // variable to receive the text, F reports error 1.
    auto literal = ScriptedIo(install, 'F', { 1.0, 1.0 });
    literal.literalTarget = true;
    execCombo(literal, host, Layer::Sheet);
    EXPECT_EQ(literal.error, 1);
}

TEST_F(Lists, ComboBoxFontNames)
{
    combo('X', { 2.0 }, Layer::Fixed);
    forms::Control* box = host.element(kind::FComb, 2);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->property("Text").toText(), "Arial");
    // On Windows a font name starting with "@" denotes the vertical-writing variant of a font;
    // such names must stay out of the list.
    for (int i = 0; i < box->property("ListCount").toInt(); ++i)
        EXPECT_NE(box->indexedProperty("List", i).toText().substr(0, 1), "@");
}

TEST_F(Lists, ListBoxSelectionSearchAndDoubleClick)
{
    list('A', { 1.0, 10.0, 10.0, 150.0, 100.0, S("Arial"), 9.0, 5.0, 255.0, 0.0, 25.0, 2.0 });
    forms::Control* box = host.element(kind::List, 1);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->property("Appearance").toNumber(), 0);
    EXPECT_EQ(box->width(), 150);
    for (const char* item : { "Un", "Deux", "Trois" })
        list('B', { 1.0, S(item) });
    EXPECT_EQ(list('X', { 1.0 }).result(0), 3);
    auto read = list('G', { 1.0 });
    // With nothing selected the position is -1 and the text empty. G counts from 0, so 0 is a real
    // item here and cannot stand for none.
    EXPECT_EQ(read.result(0), -1);
    EXPECT_EQ(read.textResult(1), "");

    // A double click: the first press picks the item.
    QTest::mouseClick(listViewOf(*box)->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseDClick(listViewOf(*box)->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    read = list('G', { 1.0 });
    EXPECT_EQ(read.result(0), 0);
    EXPECT_EQ(read.textResult(1), "Un");
    // D counts from 1 while G counts from 0: the same item "Un" is 1 here and 0 just above.
    // Passing one answer where the other is expected is off by one.
    EXPECT_EQ(list('D', { 1.0, S("un") }).result(0), 1);
    list('C', { 1.0, 2.0 });
    EXPECT_EQ(list('X', { 1.0 }).result(0), 2);

    // The background comes first here and the text colour second, the reverse of S for combo
    // boxes.
    list('R', { 1.0, 255.0, 0.0 });
    EXPECT_EQ(box->backColor(), gfx::Rgb(255));
    EXPECT_EQ(box->foreColor(), gfx::Rgb(0));

    // Elements 0..4: 2 and 3 shown.
    for (double n : { 2.0, 3.0, 4.0 })
        list('J', { n, 1.0 });
    list('J', { 4.0, 0.0 });
    list('J', { 1.0, 0.0 });
    // The answers fit an upward search from the first operand, for a hidden element with 0 and a
    // shown one with 1. From 2, elements 2 and 3 are shown, so the first hidden one is 4, while
    // the first shown one is 2 itself. A start of 6, past the elements, comes back unchanged.
    EXPECT_EQ(list('V', { 2.0, 0.0 }).result(0), 4);
    EXPECT_EQ(list('V', { 2.0, 1.0 }).result(0), 2);
    EXPECT_EQ(list('V', { 6.0, 0.0 }).result(0), 6);
    list('U', { 1.0 });
    EXPECT_EQ(list('X', { 1.0 }).result(0), 0);
}

TEST_F(Lists, CheckBoxListTicksItems)
{
    showSecondPage();
    checks('A', { 1.0, 10.0, 10.0, 150.0, 100.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0 });
    forms::Control* box = host.element(kind::XList, 1);
    ASSERT_TRUE(box);
    // The tag holds the pair of numbers as text. A has no operands for it, so it starts as "0:0"
    // until W writes 40 and 9.
    EXPECT_EQ(box->tag(), "0:0");
    EXPECT_EQ(box->x(), 650);
    EXPECT_EQ(checks('I', { 1.0 }).result(0), 10);
    for (const char* item : { "Pomme", "poire" })
        checks('B', { 1.0, S(item) });
    EXPECT_EQ(checks('D', { 1.0, S("POIRE") }).result(0), 2);
    // Only two items exist, so rewriting the third adds nothing; V still answers 2 further down.
    checks('E', { 1.0, 3.0, S("Trois") });
    EXPECT_EQ(checks('F', { 1.0, 2.0 }).textResult(0), "poire");
    // Ticks count items from 0, unlike D and F, which count from 1: "poire" is 1 for U and T but 2
    // for D and F. Asking T about an index outside the list gives 0.
    checks('U', { 1.0, 1.0, 1.0 });
    checks('U', { 1.0, 2.0, 1.0 }); // i = count changes nothing
    EXPECT_EQ(checks('T', { 1.0, 1.0 }).result(0), 1);
    EXPECT_EQ(checks('T', { 1.0, 0.0 }).result(0), 0);
    EXPECT_EQ(checks('T', { 1.0, 2.0 }).result(0), 0);
    EXPECT_EQ(checks('T', { 1.0, -5.0 }).result(0), 0);
    EXPECT_EQ(checks('V', { 1.0 }).result(0), 2);

    // The user's ticks, given or taken away, on the tick box of any item.
    checks('W', { 1.0, 40.0, 9.0 });
    auto* inner = listViewOf(*box);
    // Asks the style where it draws the tick box inside the row, since that place differs between
    // styles and a click beside it would select the item without ticking it. HasCheckIndicator
    // must be set first, so that the style reserves room for the box.
    const auto tickBox = [&](int row) {
        QStyleOptionViewItem option;
        option.initFrom(inner->viewport());
        option.rect = rowRect(*inner, row);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        return inner->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, inner).center();
    };
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, tickBox(1));
    EXPECT_EQ(checks('T', { 1.0, 1.0 }).result(0), 0); // U ticked it before: the click takes it away
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, tickBox(0));
    EXPECT_EQ(checks('T', { 1.0, 0.0 }).result(0), 1);
    // Space acts on the current item, so row 0 is made current first. The click above ticked it,
    // and the key takes the tick away again.
    inner->setCurrentIndex(rowIndex(*inner, 0));
    QTest::keyClick(inner, Qt::Key_Space);
    EXPECT_EQ(checks('T', { 1.0, 0.0 }).result(0), 0);
    inner->setCurrentIndex(rowIndex(*inner, 1));
    const auto current = checks('G', { 1.0 });
    EXPECT_EQ(current.result(0), 1);
    EXPECT_EQ(current.textResult(1), "poire");

    // Q removes the items but leaves the pair in the tag, so the 40 and 9 set by W survive it.
    checks('Q', { 1.0 });
    EXPECT_EQ(checks('V', { 1.0 }).result(0), 0);
    EXPECT_EQ(box->tag(), "40:9");
    checks('A', { 2.0, 10.0, 10.0, 150.0, 100.0, S("Arial"), 9.0, 0.0, 0.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(host.element(kind::XFList1, 2)->x(), 10);
    EXPECT_EQ(checks('R', { 0.0, 1.0 }, Layer::Fixed).result(0), 2);
}


// A folder of the install folder with sub-folders "Beta", "alpha" and ".cache" and the files
// "report.txt", "notes.TXT", "image.png" and ".hidden.txt".
std::filesystem::path sampleFolder(const std::filesystem::path& install)
{
    const auto folder = install / "Dossier \u00c9t\u00e9";
    std::filesystem::create_directory(folder);
    // The names are chosen for ordering and filtering: byte order would put "Beta" before "alpha",
    // "notes.TXT" tests whether extensions ignore case, and the names starting with a dot must not
    // be listed.
    for (const char* sub : { "Beta", "alpha", ".cache" })
        std::filesystem::create_directory(folder / sub);
    for (const char* file : { "report.txt", "notes.TXT", "image.png", ".hidden.txt" })
        std::ofstream(folder / file) << "x";
    return folder;
}

// Gives the texts in the order the control holds them, so comparing with a vector checks the
// sorting as well as the content.
std::vector<std::string> items(const forms::Control* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->property("ListCount").toInt(); ++i)
        texts.push_back(list->indexedProperty("List", i).toText().bytes());
    return texts;
}

TEST_F(Lists, DriveListsListTheMountPoints)
{
    showSecondPage();
    drives('A', { 1.0, 10.0, 20.0, 150.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0, 120.0, 3.0 }, Layer::Fixed);
    forms::Control* list = host.element(kind::DriveF, 1);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->x(), 640 + 10); // the fixed drive lists place by the page offset too
    EXPECT_EQ(drives('C', { 1.0 }, Layer::Fixed).result(0), 10);
    EXPECT_EQ(list->tag(), "0:120:3");
    std::vector<std::string> machine;
    for (const base::Text& drive : machineDrives())
        machine.push_back(drive.bytes());
    ASSERT_FALSE(machine.empty());
    EXPECT_EQ(items(list), machine);
    EXPECT_EQ(drives('U', { 1.0 }, Layer::Fixed).result(0), double(machine.size()));
    EXPECT_EQ(drives('P', { 1.0 }, Layer::Fixed).textResult(0), machine.front());
    // A position past the end is brought back to the last drive instead of giving an empty text.
    EXPECT_EQ(drives('V', { 1.0, 99.0 }, Layer::Fixed).textResult(0), machine.back());
    EXPECT_EQ(drives('W', { 1.0, S(" /") }, Layer::Fixed).result(0), 1);
    EXPECT_EQ(drives('W', { 1.0, S("   ") }, Layer::Fixed).result(0), 0);

    const auto tag = drives('J', { 1.0 }, Layer::Fixed);
    EXPECT_EQ(tag.result(0), 120);
    EXPECT_EQ(tag.result(1), 3);
    drives('I', { 1.0, 50.0, 1.0 }, Layer::Fixed);
    EXPECT_EQ(list->tag(), "0:50:1");
    host.ensureElement(kind::DirFF, 2);
    // The link is stored one above the element number, so that 0 can mean no link. The highest
    // folder list here is 2, so 9 is cut back and stored as 3, and a negative number is stored as
    // 0.
    drives('R', { 1.0, 9.0 }, Layer::Fixed);
    EXPECT_EQ(list->tag(), "3:50:1");
    drives('R', { 1.0, -4.0 }, Layer::Fixed);
    EXPECT_EQ(list->tag(), "0:50:1");
    EXPECT_EQ(drives('N', { 1.0, 1.0 }, Layer::Fixed).runs, (std::vector<std::pair<int, int>> { { 50, 1 } }));
    EXPECT_TRUE(drives('N', { 0.0, 1.0 }, Layer::Fixed).runs.empty()); // "0:0:0"

    // An empty list passes over its result operand, even a literal one.
    auto empty = ScriptedIo(install, 'V', { 0.0, 0.0, S("littéral") });
    empty.literalTarget = true;
    execDriveList(empty, host, Layer::Sheet);
    EXPECT_EQ(empty.error, 0);
    EXPECT_TRUE(empty.results.empty());
    EXPECT_EQ(drives('S', { 5.0, 1.0 }, Layer::Fixed).result(0), 1);
}

TEST_F(Lists, FolderListsFollowAndListSubFolders)
{
    const auto folder = sampleFolder(install);
    folders('A', { 1.0, 10.0, 10.0, 150.0, 120.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0, 120.0, 3.0 });
    forms::Control* list = host.element(kind::DirF, 1);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tag(), "0:120:3");
    // O trims the path and moves the list only if the folder exists: after the "absent" call P
    // still answers the path of Beta. V gives the last name of that path and W the folder above
    // it.
    folders('O', { 1.0, " " + base::fileNameText(folder / "Beta").bytes() + " " });
    EXPECT_EQ(folders('P', { 1.0 }).textResult(0), base::fileNameText(folder / "Beta").bytes());
    folders('O', { 1.0, base::fileNameText(folder / "absent").bytes() });
    EXPECT_EQ(folders('P', { 1.0 }).textResult(0), base::fileNameText(folder / "Beta").bytes());
    const auto last = folders('V', { 1.0 });
    EXPECT_EQ(last.textResult(0), "Beta");
    EXPECT_EQ(last.result(1), 1);
    EXPECT_EQ(folders('W', { 1.0 }).textResult(0), base::fileNameText(folder).bytes());
    // A folder outside the install folder names none: the list stays where it was.
    folders('O', { 1.0, S("/") });
    EXPECT_EQ(folders('P', { 1.0 }).textResult(0), base::fileNameText(folder / "Beta").bytes());

    host.ensureElement(kind::Combo, 3);
    host.ensureElement(kind::List, 1);
    // T fills a combo box and U a list box with the sub-folders. The number 50 is cut back to 3,
    // the highest combo box, and blanks and a trailing slash are accepted. Case is ignored in
    // sorting, so "alpha" precedes "Beta", and ".cache" is left out.
    folders('T', { " " + base::fileNameText(folder).bytes() + "/ ", 50.0 });
    EXPECT_EQ(items(host.element(kind::Combo, 3)), (std::vector<std::string> { "alpha", "Beta" }));
    folders('U', { base::fileNameText(folder / "absent").bytes(), 1.0 });
    EXPECT_TRUE(items(host.element(kind::List, 1)).empty());

    folders('I', { 1.0, 200.0, 5.0 });
    folders('Q', { 1.0, 3.0 });
    EXPECT_EQ(list->tag(), "1:200:5"); // only File(0) exists: the link goes no further
    EXPECT_EQ(folders('R', { 0.0, 0.0 }).result(0), 0);
}

TEST_F(Lists, FileListsPatternsListingsAndEntries)
{
    const auto folder = sampleFolder(install);
    files('A', { 1.0, 10.0, 10.0, 150.0, 120.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0, 120.0, 3.0 });
    forms::Control* list = host.element(kind::File, 1);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tag(), "120:3");
    files('O', { 1.0, " " + base::fileNameText(folder).bytes() + " " });
    // Before a pattern is set the files appear sorted, without the sub-folders and without
    // ".hidden.txt".
    EXPECT_EQ(items(list), (std::vector<std::string> { "image.png", "notes.TXT", "report.txt" }));
    // A bare extension, one with its dot and a complete pattern with blanks around it end up the
    // same, so scripts may write any of the three.
    for (const char* pattern : { "txt", ".txt", "  *.txt " })
        EXPECT_EQ(completedPattern(pattern), "*.txt") << pattern;
    EXPECT_EQ(completedPattern("*"), "*.*");
    // The pattern ignores case, so "txt" also lists notes.TXT. The blank pattern that follows
    // leaves "*.txt" in force.
    files('V', { 1.0, S("txt") });
    EXPECT_EQ(items(list), (std::vector<std::string> { "notes.TXT", "report.txt" }));
    files('V', { 1.0, S("  ") });
    EXPECT_EQ(list->property("Pattern").toText(), "*.txt");
    EXPECT_EQ(files('W', { 1.0 }).result(0), 2);
    EXPECT_EQ(files('Y', { 1.0 }).result(0), 0);
    EXPECT_EQ(files('Q', { 1.0 }).textResult(0), "");
    // The filtered list holds notes.TXT at 0 and report.txt at 1, so this selects the latter for
    // Q.
    list->setIndexedProperty("Selected", 1, true);
    EXPECT_EQ(files('Y', { 1.0 }).result(0), 1);
    EXPECT_EQ(files('Q', { 1.0 }).textResult(0), "report.txt");
    // As with drives, 99 is brought back to the last entry, index 1. The empty folder below has no
    // last entry and gives an empty text with 0.
    const auto entry = files('X', { 1.0, 99.0 });
    EXPECT_EQ(entry.textResult(0), "report.txt");
    EXPECT_EQ(entry.result(1), 1);
    files('O', { 0.0, base::fileNameText(folder / "Beta").bytes() }, Layer::Fixed);
    const auto none = files('X', { 0.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(none.textResult(0), "");
    EXPECT_EQ(none.result(1), 0);

    host.ensureElement(kind::List, 2);
    struct Listing {
        const char* extension;
        std::vector<std::string> names;
    };
    // With a real extension the names lose it and gain a capital: report.txt becomes "Report".
    // With none, or "*", the extension stays: "Report.txt". Stars and dots before the extension
    // are ignored, and list number 9 is cut back to 2.
    for (const auto& [extension, names] : { Listing { "txt", { "Notes", "Report" } }, { ".txt", { "Notes", "Report" } },
             { "*..txt", { "Notes", "Report" } }, { "", { "Image.png", "Notes.TXT", "Report.txt" } },
             { "*", { "Image.png", "Notes.TXT", "Report.txt" } } }) {
        files('U', { base::fileNameText(folder).bytes(), 9.0, S(extension) });
        EXPECT_EQ(items(host.element(kind::List, 2)), names) << extension;
    }
    // An absent folder leaves the target combo box empty.
    files('T', { base::fileNameText(folder / "absent").bytes(), 0.0, S("txt") });
    EXPECT_TRUE(items(host.element(kind::Combo, 0)).empty());
}

// File and folder lists given a folder by an absolute path that writes the install folder in
// lower or upper case list that folder.
TEST_F(Lists, AFolderIsFoundThoughThePathWritesTheInstallFolderInAnotherCase)
{
    sampleFolder(install);
    files('A', { 1.0, 10.0, 10.0, 150.0, 120.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0, 0.0, 0.0 });
    folders('A', { 1.0, 200.0, 10.0, 150.0, 120.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0, 0.0, 0.0 });
    for (const std::string& written : { base::lowerCase(base::fileNameText(install).bytes()), base::upperCase(base::fileNameText(install).bytes()) }) {
        // É and é are written as the single bytes C9 and E9 of the statement text encoding, while
        // sampleFolder gives the same name to the file system through Unicode escapes.
        const std::string folder = written + "/Dossier \xC9t\xE9";
        files('O', { 1.0, folder });
        EXPECT_EQ(items(host.element(kind::File, 1)), (std::vector<std::string> { "image.png", "notes.TXT", "report.txt" })) << written;
        folders('O', { 1.0, folder + "/Beta" });
        EXPECT_EQ(folders('V', { 1.0 }).textResult(0), "Beta") << written;
        // Both lists leave the sample folder before the next spelling. A path that is not found
        // keeps the list where it was, so otherwise the second round could pass on the first one's
        // listing.
        files('O', { 1.0, base::fileNameText(install).bytes() });
        folders('O', { 1.0, base::fileNameText(install).bytes() });
    }
}



TEST_F(Lists, MultiColumnListsAreEightSortedLists)
{
    // There are eight lists, numbered 0 to 7, so element 9 is brought down to 7. The last operand
    // is the number of columns.
    columns('A', { 9.0, 10.0, 10.0, 200.0, 100.0, S("Arial"), 9.0, 5.0, 16777215.0, 0.0, 70.0, 7.0, 3.0 });
    forms::Control* last = host.namedControl("clList", 7);
    ASSERT_TRUE(last);
    EXPECT_EQ(host.namedControl("clList", 8), nullptr);
    EXPECT_TRUE(last->isShownFlag());
    EXPECT_EQ(last->property("Columns").toNumber(), 3);
    EXPECT_EQ(last->property("Appearance").toNumber(), 0);
    for (const char* item : { "Pear", " Apple ", "  " })
        columns('B', { 7.0, S(item) });
    // "Pear" was added first but sorts after "Apple". Positions for D count from 1, so "pear" is
    // found at 2, and F gives an empty text for 0.
    EXPECT_EQ(items(last), (std::vector<std::string> { "Apple", "Pear" }));
    EXPECT_EQ(columns('D', { 7.0, S("pear") }).result(0), 2);
    EXPECT_EQ(columns('F', { 7.0, 0.0 }).textResult(0), "");
    EXPECT_EQ(columns('Q', { 7.0, 2.0, S("") }).runs.size(), 1u);
    EXPECT_TRUE(columns('Q', { 0.0, 2.0, S("") }).runs.empty()); // tag "0:0"
    // From 5, the first list shown is 7, the one A set up.
    EXPECT_EQ(columns('V', { 5.0, 1.0 }).result(0), 7);
    EXPECT_EQ(columns('V', { 0.0, 0.0 }, Layer::Fixed).result(0), 0);
    EXPECT_EQ(host.namedControl("fclList", 0)->parentWidget(), host.clientArea());

    auto* inner = listViewOf(*last);
    // Row 1 is "Pear" because rows follow the sorted order, not the order of adding.
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, rowCenter(*inner, 1));
    EXPECT_EQ(columns('G', { 7.0 }).textResult(1), "Pear");

    // The number of columns is capped at 32.
    columns('Y', { 7.0, 40.0 });
    EXPECT_EQ(last->property("Columns").toNumber(), 32);
    EXPECT_EQ(columns('X', { 7.0 }).result(0), 0);
}


// Columns share the width the list has once laid out, and again after it is resized.
TEST_F(Lists, MultiColumnListsShareTheirShownWidth)
{
    columns('A', { 2.0, 10.0, 10.0, 300.0, 100.0, S("Arial"), 9.0, 5.0, 16777215.0, 0.0, 70.0, 7.0, 3.0 });
    forms::Control* list = host.namedControl("clList", 2);
    for (const char* item : { "Abricot", "Banane", "Cerise", "Datte", "Endive", "Figue" })
        columns('B', { 2.0, S(item) });
    // The layout is computed when events are handled, so row widths are only meaningful after this
    // call; the same holds after the resize below.
    QApplication::processEvents();
    auto* inner = listViewOf(*list);
    const int third = inner->viewport()->width() / 3;
    // Keeps the width comparison from passing on a view that has collapsed: a third of 300 is
    // about 100, less the frame.
    EXPECT_GT(third, 80);
    EXPECT_EQ(rowRect(*inner, 0).width(), third);
    list->resize(600, 100);
    QApplication::processEvents();
    EXPECT_EQ(rowRect(*inner, 0).width(), inner->viewport()->width() / 3);
    // A third of 600 is about 200. Widths left over from the first layout would stay near 100 and
    // fail here.
    EXPECT_GT(rowRect(*inner, 0).width(), 180);
}

}
