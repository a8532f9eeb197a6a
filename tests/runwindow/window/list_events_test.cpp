// The events of the lists, views and toolbox bars that the window routes to the procedures their
// statements bound: a choice, a click, a double click or a tick by the user runs the procedure
// once, with what the statement recorded of it.

#include "page_window.h"

#include "runwindow/statements/lists/checklist_statements.h"
#include "runwindow/statements/lists/colist_statements.h"
#include "runwindow/statements/lists/combo_statements.h"
#include "runwindow/statements/lists/drive_statements.h"
#include "runwindow/statements/lists/drives.h"
#include "runwindow/statements/lists/file_statements.h"
#include "runwindow/statements/lists/folder_statements.h"
#include "runwindow/statements/lists/list_box_statements.h"
#include "runwindow/statements/lists/styled_list_statements.h"
#include "runwindow/statements/views/icon_view_statements.h"
#include "runwindow/statements/views/list_view_statements.h"
#include "runwindow/statements/views/toolbox_bar_statements.h"

#include "controls/cool_list.h"
#include "controls/list_view.h"
#include "controls/toolbox_bar.h"
#include "base/text_encoding.h"
#include "forms/control.h"

#include "support/list_rows.h"
#include "support/test_output.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::Operand;
using runwindow::test::S;
using runwindow::test::ScriptedIo;

// Shorthands that each run one statement of a family on the sheet layer. The operands go in the
// order the statement takes them, numbers as doubles and texts as S; the returned ScriptedIo gives
// the values written back, counted from 0. The interpreter notes each procedure call in calls as
// "key:argument", and that list is what the tests compare.
struct ListEvents : runwindow::test::PageWindow {
    ScriptedIo combo(char letter, std::vector<Operand> operands) { return run(execCombo, letter, std::move(operands), Layer::Sheet); }
    ScriptedIo list(char letter, std::vector<Operand> operands) { return run(execListView, letter, std::move(operands), Layer::Sheet); }
    ScriptedIo icons(char letter, std::vector<Operand> operands) { return run(execIconView, letter, std::move(operands), Layer::Sheet); }
    ScriptedIo bars(char letter, std::vector<Operand> operands) { return run(execToolboxBar, letter, std::move(operands), Layer::Sheet); }
    ScriptedIo files(char letter, std::vector<Operand> operands) { return run(execFileList, letter, std::move(operands), Layer::Sheet); }
    ScriptedIo folders(char letter, std::vector<Operand> operands) { return run(execFolderList, letter, std::move(operands), Layer::Sheet); }
    ScriptedIo drives(char letter, std::vector<Operand> operands) { return run(execDriveList, letter, std::move(operands), Layer::Sheet); }
    ScriptedIo checks(char letter, std::vector<Operand> operands) { return run(execCheckList, letter, std::move(operands), Layer::Sheet); }
};

// A folder with the sub-folders "Beta" and "alpha" and the file "report.txt".
std::filesystem::path sampleFolder(const std::filesystem::path& install)
{
    // create_directory reports no error for a folder that already exists, so the function can be
    // used on the same install folder again.
    for (const char* sub : { "Beta", "alpha" })
        std::filesystem::create_directory(install / sub);
    // The stream is a temporary, flushed and closed at the end of this statement, so the file is
    // on disk when the function returns.
    std::ofstream(install / "report.txt") << "x";
    return install;
}

TEST_F(ListEvents, ChoosingAComboItemRunsItsProcedure)
{
    // The last two operands, 20 and 6, are the procedure and its argument, which the call list
    // shows as "20:6".
    combo('A', { 1.0, 10.0, 30.0, 150.0, S("Arial"), 9.0, 255.0, 0.0, 20.0, 6.0 });
    for (const char* item : { "Pomme", "Poire" })
        combo('B', { 1.0, S(item) });
    auto* inner = window.element(kind::Combo, 1)->findChild<QComboBox*>();
    ASSERT_TRUE(inner);
    // Index 1 is "Poire". Qt may make the first item added the current one, so the test picks the
    // second to get a real change. The single entry in calls also shows that adding the items ran
    // nothing.
    inner->setCurrentIndex(1);
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "20:6" }));
}

// A double click: the first press picks the item, the second runs the procedure.
TEST_F(ListEvents, ADoubleClickOnAListItemRunsItsProcedure)
{
    run(execListBox, 'A', { 1.0, 10.0, 10.0, 150.0, 100.0, S("Arial"), 9.0, 5.0, 255.0, 0.0, 25.0, 2.0 }, Layer::Sheet);
    for (const char* item : { "Un", "Deux" })
        run(execListBox, 'B', { 1.0, S(item) }, Layer::Sheet);
    // An item view takes its mouse events on its viewport, so the clicks go there and the point
    // (10, 5) is counted from the viewport's corner.
    QWidget* viewport = listViewOf(*window.element(kind::List, 1))->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "20:2" })); // key 25 calls procedure 20
}

// A click on an item runs the bound procedure; so does each tick the user gives or takes away,
// once, also on the tick box of another item.
TEST_F(ListEvents, ClicksAndTicksOnACheckListRunItsProcedureOnce)
{
    checks('A', { 1.0, 10.0, 10.0, 150.0, 100.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0 });
    for (const char* item : { "Pomme", "poire" })
        checks('B', { 1.0, S(item) });
    checks('U', { 1.0, 1.0, 1.0 });
    // The creation above carries no procedure; this statement binds key 40 with argument 9, hence
    // the "40:9" below.
    checks('W', { 1.0, 40.0, 9.0 });
    auto* inner = listViewOf(*window.element(kind::XList, 1));
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, rowCenter(*inner, 1));
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "40:9" }));
    // Asks the style where it draws the tick box of a row, so that the click hits it under
    // whatever style is in use. The option needs the row's rectangle and the check indicator
    // feature; without that feature the style lays out no tick box.
    const auto tickBox = [&](int row) {
        QStyleOptionViewItem option;
        option.initFrom(inner->viewport());
        option.rect = rowRect(*inner, row);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        return inner->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, inner).center();
    };
    interpreter.calls.clear();
    // This press both changes the tick and clicks the item, yet it must add one call, not two. The
    // next click does the same on row 0, which is not the current row, so a change of row comes on
    // top.
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, tickBox(1));
    EXPECT_EQ(interpreter.calls.size(), 1u);
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, tickBox(0));
    EXPECT_EQ(interpreter.calls.size(), 2u);
    // Space toggles the current item, so row 0 is made current first. The list is cleared after
    // that, which keeps a call caused by the move itself out of the check.
    inner->setCurrentIndex(rowIndex(*inner, 0));
    interpreter.calls.clear();
    QTest::keyClick(inner, Qt::Key_Space);
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "40:9" }));
}

TEST_F(ListEvents, AClickOnAMultiColumnListItemRunsItsProcedure)
{
    // The procedure and its argument are the 70 and 7 just before the last operand, and they come
    // back as "70:7" after a single click.
    run(execMultiColumnList, 'A', { 7.0, 10.0, 10.0, 200.0, 100.0, S("Arial"), 9.0, 5.0, 16777215.0, 0.0, 70.0, 7.0, 3.0 }, Layer::Sheet);
    for (const char* item : { "Pear", "Apple" })
        run(execMultiColumnList, 'B', { 7.0, S(item) }, Layer::Sheet);
    auto* inner = listViewOf(*window.control("clList", 7));
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, rowCenter(*inner, 1));
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "70:7" }));
}

TEST_F(ListEvents, ADoubleClickOnASelectedStyledListItemRunsItsProcedure)
{
    run(execStyledList, 'A', { 1.0, 100.0, 10.0, 200.0, 200.0, 0.0, 1.0, S("Arial"), 9.0, 1.0, 16777215.0, 50.0, 5.0 }, Layer::Sheet);
    run(execStyledList, 'E', { 1.0, S("Paris"), 1.0, 2.0 }, Layer::Sheet);
    run(execStyledList, 'E', { 1.0, S("Lyon"), 3.0, 4.0 }, Layer::Sheet);
    auto& styled = *dynamic_cast<controls::CoolList*>(window.element(kind::Cool, 1));
    // The item is selected before the double click, since the test is about a double click on a
    // selected item.
    styled.setListIndex(1);
    // Half a row height puts the click in the middle of a row at the top of the surface, whatever
    // height the font gives it.
    QTest::mouseDClick(styled.listSurface(), Qt::LeftButton, {}, QPoint(20, styled.rowHeight() / 2));
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "50:5" }));
}

TEST_F(ListEvents, ADoubleClickOnAListOrIconViewRunsItsProcedure)
{
    list('A', { 1.0, 10.0, 20.0, 300.0, 200.0, 1.0, 0.0, S(" Arial "), 9.0, 30.0, 7.0 });
    list('P', { 1.0, 0.0, 120.0, 0.0, S(" Ville ") });
    list('Q', { 1.0, 1.0, S("Paris") });
    icons('A', { 1.0, 0.0, 300.0, 200.0, 150.0, 1.0, 1.0, 0.0, S("Arial"), 9.0, 125.0, 3.0 });
    icons('P', { 1.0, 1.0, S("Poste"), S("p") });
    // The list view is visited before the icon view, and this fixes the order "30:7", "120:3"
    // expected at the end.
    for (int kind : { kind::ListV, kind::BureauV }) {
        controls::ListView& v = *dynamic_cast<controls::ListView*>(window.element(kind, 1));
        // Each view holds one entry, so item 1 of the control and row 0 of its Qt model, used
        // below, are the same one.
        v.setItemSelected(1, true);
        const auto views = v.findChildren<QAbstractItemView*>();
        QAbstractItemView* shown = nullptr;
        // The control can hold several item views, and a QHeaderView is itself a
        // QAbstractItemView. The loop passes over headers and hidden views, so the double click
        // lands on the view that the user sees.
        for (QAbstractItemView* view : views)
            if (view->isVisible() && !qobject_cast<QHeaderView*>(view))
                shown = view;
        ASSERT_TRUE(shown);
        // visualRect answers in viewport coordinates, which is why the event is sent to the
        // viewport and not to the view.
        const QPoint at = shown->visualRect(shown->model()->index(0, 0)).center();
        QTest::mouseDClick(shown->viewport(), Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "30:7", "120:3" }));
}

TEST_F(ListEvents, ToolboxBarClicksAreRecordedAndRunTheirProcedures)
{
    bars('A', { 0.0, 0.0, 0.0, 150.0, 300.0, 255.0, 0.0, 1.0, 0.0 });
    controls::ToolboxBar& t = *dynamic_cast<controls::ToolboxBar*>(window.element(kind::ListB, 0));
    bars('J', { 0.0, 1.0, S("b1"), S("Premier"), 20.0, 1.0 });
    bars('J', { 0.0, 1.0, S("b2"), S("Second"), 30.0, 2.0 });
    bars('K', { 0.0, 2.0, 0.0, S("i1"), S("Outil"), 40.0, 4.0 });
    // Bar 2 is clicked before its item, and the item's area is asked for only afterwards, as the
    // selection may move things. Each click runs its own procedure: 30:2 for the bar, then 40:4
    // for the item.
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.areaOf(2).center());
    EXPECT_EQ(t.selectedBar(), 2);
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.areaOf(2, 1).center());
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "30:2", "40:4" }));
    // The second operand of W picks the side to read: 0 for the last item, 1 for the last bar.
    // Each side gives a key, a caption and a number.
    const auto itemSide = bars('W', { 0.0, 0.0 });
    EXPECT_EQ(itemSide.textResult(0), "i1");
    EXPECT_EQ(itemSide.textResult(1), "Outil");
    EXPECT_EQ(itemSide.result(2), 1);
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.areaOf(2).center());
    const auto barSide = bars('W', { 0.0, 1.0 });
    EXPECT_EQ(barSide.textResult(0), "b2");
    EXPECT_EQ(barSide.textResult(1), "Second");
    EXPECT_EQ(barSide.result(2), 2);
    EXPECT_EQ(bars('W', { 0.0, 0.0 }).result(2), 0); // a bar click empties the item side

    // Disables item 1 of bar 2, the one that answered with 40:4 above.
    bars('P', { 0.0, 2.0, 1.0, 0.0 });
    interpreter.calls.clear();
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.areaOf(2, 1).center());
    EXPECT_TRUE(interpreter.calls.empty()); // a disabled item runs nothing

    // Y writes a side directly, with no click. The key " k " comes back with its blanks, so texts
    // are not trimmed.
    bars('Y', { 0.0, 0.0, 7.0, S(" k "), S("c") });
    const auto set = bars('W', { 0.0, 0.0 });
    EXPECT_EQ(set.textResult(0), " k ");
    EXPECT_EQ(set.result(2), 7);
    // The number is kept in 16 signed bits and wraps: 70000 - 65536 = 4464, and on the bar side
    // below 40000 - 65536 = -25536.
    bars('Y', { 0.0, 0.0, 70000.0, S("k"), S("c") });
    EXPECT_EQ(bars('W', { 0.0, 0.0 }).result(2), 4464);
    bars('Y', { 0.0, 1.0, 40000.0, S("k"), S("c") });
    EXPECT_EQ(bars('W', { 0.0, 1.0 }).result(2), -25536);
    // X empties the side it is given, here the bar side: the key becomes an empty text and the
    // number 0.
    bars('X', { 0.0, 1.0 });
    const auto cleared = bars('W', { 0.0, 1.0 });
    EXPECT_EQ(cleared.textResult(0), "");
    EXPECT_EQ(cleared.result(2), 0);
}

TEST_F(ListEvents, ChosenFolderMovesItsFileListAndRunsItsProcedure)
{
    const auto folder = sampleFolder(qaros::test::installFolder("list_events"));
    window.activateOnce();
    files('A', { 2.0, 200.0, 10.0, 150.0, 120.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0, 60.0, 1.0 });
    folders('A', { 1.0, 10.0, 10.0, 150.0, 120.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0, 50.0, 2.0 });
    // The link is given as one more than the element number: 3 ties this folder list to file list
    // 2, and the 2 given to the drive list further down ties it to folder list 1. The link is kept
    // in front of the procedure in the tag, as "3:50:2".
    folders('Q', { 1.0, 3.0 });
    EXPECT_EQ(window.element(kind::DirF, 1)->tag(), "3:50:2");
    interpreter.calls.clear();
    // Setting the path stands for the user's choice: the file list takes the new path and
    // procedure 50 runs once.
    window.element(kind::DirF, 1)->setProperty("Path", base::fileNameText(folder));
    EXPECT_EQ(window.element(kind::File, 2)->property("Path").toText(), base::fileNameText(folder));
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "50:2" }));

    // A double click on the file list runs its procedure only with a file chosen.
    forms::Control* fileList = window.element(kind::File, 2);
    // No file is selected yet, so the count stays at the one call left by the folder change.
    fileList->raiseEvent("DblClick");
    EXPECT_EQ(interpreter.calls.size(), 1u);
    // Row 0 is "report.txt", the one file in the sample folder; with it selected the same event
    // runs 60:1.
    fileList->setIndexedProperty("Selected", 0, true);
    fileList->raiseEvent("DblClick");
    EXPECT_EQ(interpreter.calls.back(), "60:1");

    // A drive chosen moves the folder list, whose file list follows, then runs the drive's procedure.
    drives('A', { 1.0, 10.0, 200.0, 150.0, S("Arial"), 9.0, 1.0, 16777215.0, 0.0, 40.0, 1.0 });
    drives('R', { 1.0, 2.0 });
    interpreter.calls.clear();
    forms::Control* driveList = window.element(kind::Drive, 1);
    driveList->raiseEvent("Click");
    const base::Text drive = driveOf(driveList->property("Text").toText());
    EXPECT_EQ(window.element(kind::DirF, 1)->property("Path").toText(), drive);
    EXPECT_EQ(window.element(kind::File, 2)->property("Path").toText(), drive);
    // The order matters: the folder list moves and runs its own procedure before the drive's
    // procedure runs.
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "50:2", "40:1" }));
}

}
