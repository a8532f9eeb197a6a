#include "controls/toolbox_bar.h"

#include <QTest>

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

    QTest::mouseClick(&list, Qt::LeftButton, {}, list.areaOf(2).center());
    EXPECT_EQ(list.selectedBar(), 2);
    EXPECT_EQ(list.selectedItem(), 0);
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.areaOf(2, 2).center());
    EXPECT_EQ(list.selectedItem(), 2);
    EXPECT_EQ(events, (std::vector<std::string> { "bar 2", "item 2 2" }));

    list.addItem(2, "b3", "B3", 1);
    EXPECT_EQ(list.selectedItem(), 0);
    list.selectItem(2, 9);
    EXPECT_EQ(list.selectedItem(), 0) << "no such item";
    list.selectItem(2, 3);
    EXPECT_EQ(list.selectedItem(), 3);
    list.removeItems(2);
    EXPECT_EQ(list.barCount(), 2);
    EXPECT_TRUE(list.bar(2)->items.empty());
    EXPECT_EQ(list.selectedItem(), 0);

    list.removeBars();
    EXPECT_EQ(list.barCount(), 0);
    EXPECT_EQ(list.selectedBar(), 0);
    list.addBar("c", "C");
    EXPECT_EQ(list.selectedBar(), 1) << "the first bar added opens";
}

}
