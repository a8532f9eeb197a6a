/*
 * Checks a list made of bars that open one at a time to show their items. The tests ask areaOf
 * where a heading or an item stands, send mouse, key or wheel events there, and compare the
 * selection, the scroll position and the events raised. Bars and items are numbered from 1, and 0
 * stands for no selection, while firstShownItem counts the items scrolled past and so starts at 0.
 * An item that is not in sight has a null area, which is why a bar is opened or scrolled before
 * its items are clicked.
 */
#include "controls/toolbox_bar.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using controls::ToolboxBar;

TEST(ToolboxBar, ClicksSelectAndAnyChangeDropsTheSelectedItem)
{
    ToolboxBar list;
    list.resize(150, 300);
    list.addBar("a", "A");
    list.addBar("b", "B");
    list.addItem(2, "b1", "B1", 1);
    list.addItem(2, "b2", "B2", 1);
    std::vector<std::string> events;
    list.on("BarClick", [&](forms::Event& e) { events.push_back("bar " + std::to_string(e.args.at(0).toInt())); });
    list.on("ItemClick", [&](forms::Event& e) {
        events.push_back("item " + std::to_string(e.args.at(0).toInt()) + " " + std::to_string(e.args.at(1).toInt()));
    });
    list.show();

    // Bar 1 opened when it was added, so the items of bar 2 get their places only after this click
    // on its heading.
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.areaOf(2).center());
    EXPECT_EQ(list.selectedBar(), 2);
    EXPECT_EQ(list.selectedItem(), 0);
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.areaOf(2, 2).center());
    EXPECT_EQ(list.selectedItem(), 2);
    EXPECT_EQ(events, (std::vector<std::string> { "bar 2", "item 2 2" }));

    list.addItem(2, "b3", "B3", 1);
    // Item 2 is still there, but adding to the list drops the selection.
    EXPECT_EQ(list.selectedItem(), 0);
    // The bar has three items. A number past them selects nothing instead of the nearest one.
    list.selectItem(2, 9);
    EXPECT_EQ(list.selectedItem(), 0) << "no such item";
    list.selectItem(2, 3);
    EXPECT_EQ(list.selectedItem(), 3);
    list.removeItems(2);
    // Emptying a bar keeps the bar itself.
    EXPECT_EQ(list.barCount(), 2);
    EXPECT_TRUE(list.bar(2)->items.empty());
    EXPECT_EQ(list.selectedItem(), 0);

    list.removeBars();
    EXPECT_EQ(list.barCount(), 0);
    EXPECT_EQ(list.selectedBar(), 0);
    list.addBar("c", "C");
    EXPECT_EQ(list.selectedBar(), 1) << "the first bar added opens";
}

// Items past the space of their bar scroll: the bar beside them pages, an item out of sight is
// neither drawn nor hit, and the arrow keys select the next enabled item, brought into sight.
TEST(ToolboxBar, ItemsPastTheirSpaceScrollIntoSight)
{
    ToolboxBar list;
    // Headings are 22 pixels high and items 56. The 10 spare pixels do not hold a whole item, so
    // the fourth stays out of sight.
    list.resize(150, 2 * 22 + 3 * 56 + 10); // two headings and three whole items
    list.addBar("a", "A");
    list.addBar("b", "B");
    for (int i = 1; i <= 8; ++i)
        list.addItem(1, base::TextView("a" + std::to_string(i)), base::TextView("A" + std::to_string(i)), 1);
    list.item(1, 5)->enabled = false;
    std::vector<std::string> events;
    list.on("ItemClick", [&](forms::Event& e) { events.push_back(std::to_string(e.args.at(1).toInt())); });
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    QScrollBar* bar = list.scrollBar();
    ASSERT_TRUE(bar->isVisible());
    // Eight items less the three that fit.
    EXPECT_EQ(bar->maximum(), 5);
    EXPECT_FALSE(list.areaOf(1, 3).isNull());
    EXPECT_TRUE(list.areaOf(1, 4).isNull());
    EXPECT_LT(list.areaOf(1, 1).right(), bar->x()) << "the items stand beside the bar";
    // The scroll bar runs on into the 10 spare pixels but stops short of the next heading.
    EXPECT_GT(bar->geometry().bottom(), list.areaOf(1, 3).bottom());
    EXPECT_LT(bar->geometry().bottom(), list.areaOf(2).top());

    QTest::mouseClick(&list, Qt::LeftButton, {}, list.areaOf(1, 3).center());
    EXPECT_TRUE(list.hasFocus());
    QTest::keyClick(&list, Qt::Key_Down);
    // The key selects item 4, and the list scrolls just far enough to show it last: items 2 to 4.
    EXPECT_EQ(list.firstShownItem(), 1);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.selectedItem(), 6) << "the disabled item is passed";
    // Items 4 to 6 are now in sight, so three have been scrolled past.
    EXPECT_EQ(list.firstShownItem(), 3);
    // QRect counts its bottom row as inside, hence the 1 taken off three rows of 56.
    EXPECT_EQ(list.areaOf(1, 6).bottom(), list.areaOf(1, 4).top() + 3 * 56 - 1);
    EXPECT_TRUE(list.areaOf(1, 3).isNull());
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.areaOf(1, 4).center());
    EXPECT_EQ(list.selectedItem(), 4) << "the click hits the item shown there";
    for (int k = 0; k < 5; ++k)
        QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.selectedItem(), 1);
    EXPECT_EQ(list.firstShownItem(), 0);
    // Five presses of Up give only 3, 2 and 1 after the second 4: at the first item the key raises
    // no event.
    EXPECT_EQ(events, (std::vector<std::string> { "3", "4", "6", "4", "3", "2", "1" }));

    // A click on the bar below its handle shows the next page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 2));
    // A page is the three items that fit, so the list goes from 0 to 3 and item 4 stands right
    // under the first heading.
    EXPECT_EQ(list.firstShownItem(), 3);
    EXPECT_EQ(list.areaOf(1, 4).top(), 22);
    EXPECT_EQ(list.hitAt(list.areaOf(1, 4).center())->item, 4);

    // Room for every item, or another bar opened, shows them from the first without the bar.
    list.resize(150, 2 * 22 + 8 * 56);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(list.firstShownItem(), 0);
    list.resize(150, 2 * 22 + 3 * 56);
    // Scrolls by two items first, so that the 0 expected below comes from opening the bars and not
    // from a list that never moved.
    bar->setValue(2);
    list.selectBar(2);
    list.selectBar(1);
    EXPECT_EQ(list.firstShownItem(), 0);
    list.removeItems(1);
    EXPECT_FALSE(bar->isVisible());
}

// The wheel scrolls an item a notch, fine touchpad steps adding up to notches, and only a list
// whose items do not fit takes it.
TEST(ToolboxBar, TheWheelScrollsAnItemANotch)
{
    QWidget window;
    window.resize(200, 400);
    auto* list = new ToolboxBar(&window);
    // One heading and two items. With six items the furthest scroll is 6 - 2 = 4.
    list->resize(150, 22 + 2 * 56);
    list->addBar("a", "A");
    for (int i = 1; i <= 6; ++i)
        list->addItem(1, base::TextView("a" + std::to_string(i)), base::TextView("A" + std::to_string(i)), 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Turns the wheel over the first item in sight and tells whether the list took the event. The
    // angle is in eighths of a degree, 120 to a notch, and negative values scroll down.
    const auto turn = [&](int eighths) {
        const QPointF at = list->areaOf(1, list->firstShownItem() + 1).center();
        QWheelEvent wheel(at, list->mapToGlobal(at), {}, { 0, eighths }, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        return wheel.isAccepted();
    };
    EXPECT_TRUE(turn(-240));
    EXPECT_EQ(list->firstShownItem(), 2);
    for (int k = 0; k < 3; ++k)
        turn(40);
    // Three steps of 40 make 120, one notch up: from 2 to 1. A list that dropped the small steps
    // would stay at 2.
    EXPECT_EQ(list->firstShownItem(), 1);
    // Ten notches, held at 4.
    EXPECT_TRUE(turn(-1200));
    EXPECT_EQ(list->firstShownItem(), 4) << "no further than the last item";
    // Removed from the end, so the numbers of the others do not shift. The two left fit the space.
    list->removeItem(1, 6);
    list->removeItem(1, 5);
    list->removeItem(1, 4);
    list->removeItem(1, 3);
    EXPECT_FALSE(turn(-120)) << "a list whose items fit leaves the wheel to what holds it";
    EXPECT_EQ(list->firstShownItem(), 0);
}

TEST(ToolboxBar, BarHeadingsTakeTheControlsColours)
{
    // Dark grey on white as the desktop's lists, and a colour of its own; the button colour plays no part.
    const std::uint32_t backs[] = { 0xFFFFFF, 0x80FFC0 };
    for (const std::uint32_t back : backs) {
        ToolboxBar list;
        QPalette loud = list.palette();
        // Colours found nowhere else in the test: if a heading were drawn with the palette's
        // button colours, the scan at the end would meet red or blue.
        loud.setColor(QPalette::Button, Qt::red);
        loud.setColor(QPalette::ButtonText, Qt::blue);
        list.setPalette(loud);
        list.setBackColor(back);
        list.setForeColor(0x303030);
        list.resize(150, 200);
        list.addBar("a", "A");
        list.addBar("b", "B");
        const QImage shot = list.grab().toImage();
        // The control's colours keep red in the lowest byte: 0x80FFC0 is red 192, green 255, blue
        // 128.
        const QColor backColour(back & 0xFF, (back >> 8) & 0xFF, back >> 16);
        for (int b = 1; b <= 2; ++b) {
            const QRect heading = list.areaOf(b);
            // Near the left edge, clear of the centred caption. The bottom row is a line in the
            // text colour.
            EXPECT_EQ(shot.pixelColor(heading.left() + 4, heading.center().y()), backColour) << b;
            EXPECT_EQ(shot.pixelColor(heading.center().x(), heading.bottom()), QColor(0x30, 0x30, 0x30)) << b;
            // The caption is drawn in the text colour.
            bool dark = false;
            // Looks round the middle for the one-letter caption and leaves out the bottom row,
            // whose dark line would pass for text.
            for (int x = heading.center().x() - 6; x <= heading.center().x() + 6; ++x)
                for (int y = heading.top() + 2; y < heading.bottom(); ++y)
                    dark = dark || qGray(shot.pixel(x, y)) < 128;
            EXPECT_TRUE(dark) << b;
            for (int x = heading.left(); x <= heading.right(); ++x)
                for (int y = heading.top(); y <= heading.bottom(); ++y) {
                    const QColor c = shot.pixelColor(x, y);
                    ASSERT_FALSE(c.red() > 200 && c.green() < 60 && c.blue() < 60) << x << "," << y;
                    ASSERT_FALSE(c.blue() > 200 && c.red() < 60 && c.green() < 60) << x << "," << y;
                }
        }
    }
}

}
