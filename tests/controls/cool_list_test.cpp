#include "controls/cool_list.h"

#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using controls::CoolList;

struct Events {
    std::vector<std::string> names;
    void watch(CoolList& list)
    {
        for (const char* name : { "Click", "DblClick", "ListIndexChange", "MouseDown", "MouseMove", "MouseUp", "Scroll", "TopIndexChange" })
            list.on(name, [this, name](forms::Event&) { names.emplace_back(name); });
    }
    int count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
};

// A list of rows 38 pixels high, four of them visible, 200 pixels wide.
struct CoolLists : ::testing::Test {
    CoolList list;
    Events events;

    void SetUp() override
    {
        list.setFont(QFont(QStringLiteral("Arial"), 9));
        list.setProperty("BorderStyle", 0);
        list.setProperty("ItemHeightAuto", false);
        list.setProperty("ItemHeight", 38);
        list.resizeNow(QSize(200, 4 * 38));
        list.show();
        events.watch(list);
    }
    void fill(int count)
    {
        for (int i = 0; i < count; ++i)
            list.addItem(base::TextView("item " + std::to_string(i)), std::int16_t(i), std::int16_t(100 + i));
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i)
            out.push_back(list.item(i).text.bytes());
        return out;
    }
    QPoint rowCentre(int row) const { return QPoint(60, row * 38 + 19); }
};

TEST_F(CoolLists, ItemOperations)
{
    EXPECT_FALSE(list.insertItem(0, "x", 0, 0)); // refused on an empty list
    EXPECT_EQ(list.lastError(), "381");
    fill(3);
    EXPECT_TRUE(list.insertItem(3, "end", 1, 1)); // ListCount appends
    EXPECT_FALSE(list.insertItem(5, "far", 1, 1));
    EXPECT_EQ(list.listCount(), 4);

    std::vector<forms::Value> args { 1, 0, -1, -1 };
    forms::Value result;
    list.call("ModifyItem", args, result); // text 0, icons -1: nothing changes
    EXPECT_EQ(list.item(1).text, "item 1");
    EXPECT_EQ(list.item(1).icon, 1);
    list.modifyItem(1, "0", 7, -1); // the text 0 keeps the text
    EXPECT_EQ(list.item(1).text, "item 1");
    EXPECT_EQ(list.item(1).icon, 7);
    list.modifyItem(1, "abc", 5, -1);
    EXPECT_EQ(list.item(1).text, "abc");
    EXPECT_EQ(list.item(1).icon, 5);
    EXPECT_EQ(list.item(1).iconSelected, 101);
    EXPECT_FALSE(list.modifyItem(9, "x", 0, 0));

    // The current item follows insertions and removals above it.
    ASSERT_TRUE(list.setListIndex(2));
    list.insertItem(0, "first", 0, 0);
    EXPECT_EQ(list.listIndex(), 3);
    EXPECT_EQ(list.item(3).text, "item 2");
    EXPECT_TRUE(list.itemSelected(3));
    list.removeItem(0);
    EXPECT_EQ(list.listIndex(), 2);
    events.names.clear();
    list.removeItem(2);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(events.count("ListIndexChange"), 1);

    EXPECT_FALSE(list.setListIndex(9));
    EXPECT_EQ(list.lastError(), "380");
    events.names.clear();
    list.clear();
    EXPECT_TRUE(list.setListIndex(-1)); // -1 on an empty list still raises the event
    EXPECT_EQ(events.count("ListIndexChange"), 1);
}

TEST_F(CoolLists, SearchAndSort)
{
    EXPECT_EQ(list.findFirst("ab", 0, true), -1);
    list.addItem("Abc", 0, 0);
    list.addItem("xab", 0, 0);
    EXPECT_EQ(list.findFirst("ab", 0, true), 0);
    EXPECT_EQ(list.findFirst("ab", 0, false), 1);
    EXPECT_EQ(list.findFirst("ab", 5, true), -1);

    list.clear();
    for (const char* t : { "b", "a", "C" })
        list.addItem(t, 0, 0);
    list.setListIndex(1);
    list.order();
    EXPECT_EQ(texts(), (std::vector<std::string> { "C", "a", "b" }));
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.selectedCount(), 0);
    list.setProperty("OrderType", 1);
    list.order();
    EXPECT_EQ(texts(), (std::vector<std::string> { "b", "a", "C" }));
}

TEST_F(CoolLists, AccentedTextsSortByTheirBytesAndAreFoundWithoutCase)
{
    // Windows-1252: "été", "zèbre", "Éric"; bytes from 0x80 on sort after the ASCII letters.
    for (const char* t : { "\xE9t\xE9", "z\xE8" "bre", "\xC9ric" })
        list.addItem(t, 0, 0);
    EXPECT_EQ(list.findFirst("\xC9T", 0, true), 0);
    EXPECT_EQ(list.findFirst("\xC8" "B", 0, false), 1);
    EXPECT_EQ(list.findFirst("\xE9ri", 0, true), 2);
    list.order();
    EXPECT_EQ(texts(), (std::vector<std::string> { "z\xE8" "bre", "\xC9ric", "\xE9t\xE9" }));
}

TEST_F(CoolLists, PropertiesAreCheckedAndStored)
{
    list.setProperty("BoxOffset", 20); // more than 38 \ 2
    EXPECT_EQ(list.property("BoxOffset").toNumber(), 1);
    list.setProperty("BoxOffset", 19);
    EXPECT_EQ(list.property("BoxOffset").toNumber(), 19);
    list.setProperty("ScrollBarWidth", 5);
    EXPECT_EQ(list.property("ScrollBarWidth").toNumber(), 9);
    list.resizeNow(QSize(100, 4 * 38));
    list.setProperty("ScrollBarWidth", 80);
    EXPECT_EQ(list.property("ScrollBarWidth").toNumber(), 50);

    list.setProperty("BackSelected", 0x0000FF);
    list.setProperty("SelectModeStyle", 3);
    forms::PropertyBag bag;
    list.writeProperties(bag);
    EXPECT_FALSE(bag.contains("Appearance")); // defaults are not written
    CoolList copy;
    copy.setFont(QFont(QStringLiteral("Arial"), 9));
    copy.readProperties(bag);
    EXPECT_EQ(copy.property("BackSelected").toNumber(), 0x0000FF);
    EXPECT_EQ(copy.property("SelectModeStyle").toNumber(), 3);
    EXPECT_EQ(copy.property("ItemHeight").toNumber(), 38);
    EXPECT_EQ(copy.property("ScrollBarWidth").toNumber(), 50);
    // A stored row height below the font's loads as the font's.
    forms::PropertyBag low;
    low.write("itemheight", 2);
    CoolList small;
    small.readProperties(low);
    EXPECT_EQ(small.property("ItemHeight").toNumber(), QFontMetrics(small.font()).height());
}

TEST_F(CoolLists, LayoutAndScrollBar)
{
    EXPECT_EQ(list.visibleRows(), 4);
    EXPECT_EQ(list.rowRect(1), QRect(QPoint(0, 38), QPoint(200, 76)));
    fill(10);
    ASSERT_TRUE(list.scrollBarShown());
    EXPECT_EQ(list.scrollBar()->maximum(), 6);
    EXPECT_EQ(list.scrollBar()->pageStep(), 4);
    EXPECT_EQ(list.rowRect(0).right(), 200 - list.scrollBar()->width());
    while (list.listCount() > 4)
        list.removeItem(0);
    EXPECT_FALSE(list.scrollBarShown());
    EXPECT_EQ(list.rowRect(0).right(), 200);

    // The height snaps to whole rows; rows follow the font when it is higher than ItemHeight.
    list.resizeNow(QSize(200, 100));
    EXPECT_EQ(list.height(), 76);
    list.setProperty("ItemHeight", 5);
    EXPECT_EQ(list.rowHeight(), QFontMetrics(list.font()).height());
    list.setProperty("ItemOffset", 3);
    list.setProperty("ItemTextLeft", 20);
    EXPECT_EQ(list.textRect(0).left(), 23);
    EXPECT_EQ(list.textRect(0).top(), 3);

    EXPECT_FALSE(list.setTopIndex(1)); // all four fit
    EXPECT_EQ(list.lastError(), "380");
}

TEST_F(CoolLists, TheFrameAndTheThumbDrag)
{
    list.setProperty("BorderStyle", 1); // three-dimensional: two pixels each side
    list.resizeNow(QSize(200, 4 * 38 + 4));
    EXPECT_EQ(list.visibleRows(), 4);
    EXPECT_EQ(list.listSurface()->geometry(), QRect(2, 2, 196, 4 * 38));
    list.setProperty("MousePointer", 11);
    EXPECT_EQ(list.listSurface()->cursor().shape(), Qt::WaitCursor);

    fill(10);
    events.names.clear();
    emit list.scrollBar()->sliderMoved(3);
    EXPECT_EQ(list.topIndex(), 3);
    EXPECT_EQ(events.names, (std::vector<std::string> { "Scroll", "TopIndexChange", "Scroll" }));
    events.names.clear();
    list.setTopIndex(3);
    EXPECT_EQ(events.names, (std::vector<std::string> { "TopIndexChange" }));
}

TEST_F(CoolLists, HighlightStylesPaintTheSelectedRow)
{
    list.setProperty("WordWrap", false);
    list.setProperty("BackNormal", 0xFFFFFF);
    list.setProperty("BackSelected", 0x00FF00);
    list.setProperty("FontSelected", 0x0000FF);
    fill(3);
    list.setListIndex(1);
    const QPoint inRow(190, 38 + 2);
    for (const auto& [style, colour] : { std::pair { 0, QColor(0, 255, 0) }, { 1, QColor(0, 255, 0) }, { 5, QColor(Qt::white) } }) {
        list.setProperty("SelectModeStyle", style);
        EXPECT_EQ(list.renderRows().pixelColor(inRow), colour) << style;
    }
    list.setProperty("SelectModeStyle", 4);
    list.setProperty("BoxOffset", 3);
    list.setProperty("BoxRadius", 10);
    const QImage box = list.renderRows();
    EXPECT_EQ(box.pixelColor(1, 38 + 1), QColor(Qt::white)); // outside the box
    EXPECT_EQ(box.pixelColor(100, 38 + 10), QColor(0, 255, 0));
    EXPECT_EQ(box.pixelColor(100, 0 + 10), QColor(Qt::white)); // an unselected row
}

TEST_F(CoolLists, KeysMoveTheCurrentItem)
{
    list.resizeNow(QSize(200, 5 * 38));
    fill(20);
    list.setFocus();
    struct Move {
        int from;
        Qt::Key key;
        int to;
    };
    for (const auto& [from, key, to] : { Move { 2, Qt::Key_PageDown, 7 }, { 15, Qt::Key_PageDown, 19 }, { 5, Qt::Key_PageUp, 0 },
             { 6, Qt::Key_PageUp, 1 }, { 6, Qt::Key_Home, 0 }, { 6, Qt::Key_End, 19 }, { 0, Qt::Key_Up, 0 }, { 3, Qt::Key_Down, 4 } }) {
        list.setListIndex(from);
        QTest::keyClick(&list, key);
        EXPECT_EQ(list.listIndex(), to) << from << " " << key;
    }
    EXPECT_EQ(list.topIndex(), 0);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.topIndex(), 15); // the item became the last visible row

    events.names.clear();
    list.setListIndex(3);
    QTest::keyClick(&list, Qt::Key_Space); // single selection: Click, no change
    EXPECT_EQ(events.count("Click"), 1);
    EXPECT_EQ(list.selectedCount(), 1);
    list.setSelectMode(1);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_FALSE(list.itemSelected(3));
}

TEST_F(CoolLists, MouseSelectsDragsAndDoubleClicks)
{
    fill(4);
    QWidget* surface = list.listSurface();
    QTest::mousePress(surface, Qt::RightButton, {}, rowCentre(1));
    QTest::mouseRelease(surface, Qt::RightButton, {}, rowCentre(1));
    EXPECT_EQ(list.listIndex(), -1); // a right press selects nothing
    EXPECT_EQ(events.count("Click"), 0);

    // Multiple selection: a press selects, a drag gives the rows passed the same state.
    list.setSelectMode(1);
    QTest::mousePress(surface, Qt::LeftButton, {}, rowCentre(0));
    QMouseEvent drag(QEvent::MouseMove, rowCentre(2), surface->mapToGlobal(rowCentre(2)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &drag);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, rowCentre(2));
    EXPECT_TRUE(list.itemSelected(0));
    EXPECT_TRUE(list.itemSelected(2));
    EXPECT_FALSE(list.itemSelected(3));
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(events.count("MouseDown"), 2);
    EXPECT_EQ(events.count("Click"), 1);

    events.names.clear();
    QTest::mouseDClick(surface, Qt::LeftButton, {}, rowCentre(3));
    EXPECT_EQ(events.count("DblClick"), 1);
}

TEST_F(CoolLists, HoldingTheButtonAboveScrollsUp)
{
    fill(6);
    list.setListIndex(5);
    ASSERT_EQ(list.topIndex(), 2);
    QWidget* surface = list.listSurface();
    QTest::mousePress(surface, Qt::LeftButton, {}, rowCentre(3));
    QMouseEvent above(QEvent::MouseMove, QPointF(60, -23), surface->mapToGlobal(QPointF(60, -23)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &above);
    EXPECT_EQ(list.listIndex(), 4); // one step at once
    events.names.clear();
    QTRY_COMPARE_WITH_TIMEOUT(list.listIndex(), 0, 2000);
    EXPECT_EQ(list.topIndex(), 0);
    EXPECT_EQ(events.count("MouseMove"), 0) << "the move above is told of once scrolling ends";
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(60, 5));
    std::vector<std::string> mouse;
    for (const std::string& name : events.names)
        if (name.starts_with("Mouse"))
            mouse.push_back(name);
    EXPECT_EQ(mouse, (std::vector<std::string> { "MouseUp", "MouseMove" }));
}

TEST_F(CoolLists, InPlaceEditing)
{
    list.setProperty("WordWrap", false);
    fill(3);
    list.setListIndex(1);
    list.startEdit();
    ASSERT_TRUE(list.editing());
    QTest::keyClicks(list.editor(), "neuf");
    QTest::keyClick(list.editor(), Qt::Key_Escape);
    EXPECT_FALSE(list.editing());
    EXPECT_EQ(list.item(1).text, "item 1");

    list.startEdit();
    QTest::keyClicks(list.editor(), "neuf");
    QTest::keyClick(list.editor(), Qt::Key_Return);
    EXPECT_FALSE(list.editing());
    EXPECT_EQ(list.item(1).text, "neuf");

    list.setProperty("WordWrap", true);
    list.startEdit();
    QTest::keyClick(list.editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(list.editing()); // a line break, not the end
    list.endEdit(false);
    EXPECT_EQ(list.item(1).text, "neuf");
    list.setListIndex(2);
    list.endEdit(true); // writes the editor's last text even with no edit open
    EXPECT_EQ(list.item(2).text, "\n");
}

}
