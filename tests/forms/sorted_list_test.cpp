/*
 * Checks where a list box and a combo box put new items while their Sorted property is switched on
 * and off, and that a combo box's choice, typed text and ItemData stay with their items. One
 * template drives both controls, first through a table of fixed steps, then through a seeded
 * random run. In that run a plain vector is changed in step with the control, and placeAsWorded
 * reads the expected index from it before each sorted add. The two must therefore get the same
 * change in the same step, or later places no longer agree.
 */
#include "forms/list_box.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct Step {
    bool sorted;
    std::string text;
    // Handed to addItem as it is; -1 leaves the place to the control, while 1 puts "z" between "b"
    // and "d" in the last case.
    int index = -1;
};

// The sorted place as worded: before the first item whose text sorts after text, case-blind.
int placeAsWorded(const std::vector<std::string>& items, const std::string& text)
{
    // A scan from the front, not a binary search, since the items may be out of order: "c" into d,
    // b, f gives 0, and "e" into c, d, b, f gives 3. An equal text is passed over, so "banane"
    // lands after "Banane". With nothing greater the result is the size, 0 for an empty list.
    int i = 0;
    while (i < static_cast<int>(items.size())
        && QString::compare(QString::fromStdString(text), QString::fromStdString(items[i]), Qt::CaseInsensitive) >= 0)
        ++i;
    return i;
}

template <class List>
std::vector<std::string> itemsOf(const List& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i)
        items.push_back(list.item(i).bytes());
    return items;
}

template <class List>
void addsAtTheWordedPlaces()
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases {
        { "filled while sorted", { { true, "poire" }, { true, "abricot" }, { true, "Banane" }, { true, "banane" } },
            { "abricot", "Banane", "banane", "poire" } },
        { "filled in order before Sorted", { { false, "a" }, { false, "c" }, { true, "b" }, { true, "d" } },
            { "a", "b", "c", "d" } },
        { "filled out of order before Sorted",
            { { false, "d" }, { false, "b" }, { false, "f" }, { true, "c" }, { true, "e" }, { true, "a" } },
            { "a", "c", "d", "b", "e", "f" } },
        { "out of order by index", { { true, "b" }, { true, "d" }, { false, "z", 1 }, { true, "c" } },
            { "b", "c", "z", "d" } },
    };
    for (const Case& c : cases) {
        List list;
        for (const Step& step : c.steps) {
            // Set before every add, so a case can turn Sorted on midway. The expected lists show
            // that this moves no item already there: "d" still stands before "b" afterwards.
            list.setProperty("Sorted", step.sorted);
            list.addItem(base::TextView(step.text), step.index);
        }
        EXPECT_EQ(itemsOf(list), c.expected) << c.name;
    }

    // Random adds, renames, removals and clears, sorted or not, give the worded places.
    std::srand(11);
    List list;
    std::vector<std::string> model;
    for (int step = 0; step < 3000; ++step) {
        // Actions 0 to 3 clear, remove, rename and add unsorted; the other 16 of 20 are sorted
        // adds, so the list grows between clears. On an empty list, actions 1 and 2 fall through
        // to a sorted add as well.
        const int action = std::rand() % 20;
        const int count = static_cast<int>(model.size());
        // Only 80 different texts, 40 when case is ignored, so equal items and ties come up often.
        const std::string text = std::string(1, "aAbBcCdD"[std::rand() % 8]) + std::to_string(std::rand() % 10);
        if (action == 0) {
            list.clear();
            model.clear();
        } else if (action == 1 && count > 0) {
            const int i = std::rand() % count;
            list.removeItem(i);
            model.erase(model.begin() + i);
        } else if (action == 2 && count > 0) {
            const int i = std::rand() % count;
            // A rename keeps its place even while Sorted is on, which leaves later sorted adds a
            // list that is out of order.
            list.setIndexedProperty("List", i, base::Text(text));
            model[i] = text;
        } else if (action == 3) {
            list.setProperty("Sorted", false);
            // The range takes in count itself, so an item can also go at the end.
            const int i = std::rand() % (count + 1);
            list.addItem(base::TextView(text), i);
            model.insert(model.begin() + i, text);
        } else {
            list.setProperty("Sorted", true);
            const int expected = placeAsWorded(model, text);
            // Stops at the first wrong place, as every later index would be compared with a list
            // that already differs.
            ASSERT_EQ(list.addItem(base::TextView(text)), expected) << "step " << step;
            model.insert(model.begin() + expected, text);
        }
    }
    EXPECT_EQ(itemsOf(list), model);
}

}

TEST(SortedList, ListBoxAddsAtTheWordedPlaces) { addsAtTheWordedPlaces<forms::ListBox>(); }

TEST(SortedList, ComboBoxAddsAtTheWordedPlaces) { addsAtTheWordedPlaces<forms::ComboBox>(); }

// Through thousands of sorted adds before and after it, which raise no Click and keep the typed
// text, and removals around it, the chosen item stays chosen and every item keeps its ItemData.
TEST(SortedList, ComboBoxKeepsItsChoiceAndDataAsItGrows)
{
    forms::ComboBox combo;
    combo.setProperty("Sorted", true);
    combo.addItem("m");
    combo.setProperty("ListIndex", 0);
    // Below every number given later, so the data of "m" can't be mistaken for another item's.
    combo.setIndexedProperty("ItemData", 0, -1);
    combo.setProperty("Text", "typed");
    int clicks = 0;
    // Attached after the setup, so only a Click raised by the adds is counted.
    combo.on("Click", [&](forms::Event&) { ++clicks; });

    std::vector<int> numbers(3000);
    for (int i = 0; i < 3000; ++i)
        numbers[static_cast<std::size_t>(i)] = i;
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(3));
    std::map<std::string, int> dataOf { { "m", -1 } };
    for (const int n : numbers) {
        // Odd numbers sort before "m" and even ones after it: 7 gives "a7", 8 gives "z8". The
        // chosen item's index thus climbs from 0 to 1500 while adds behind it leave it alone.
        const std::string text = (n % 2 ? "a" : "z") + std::to_string(n);
        combo.setIndexedProperty("ItemData", combo.addItem(base::TextView(text)), n);
        dataOf[text] = n;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(combo.property("Text").toText(), "typed");
    // Going down keeps the indexes still to visit valid after a removal. From 3000 in steps of 2
    // the walk also meets "m" at 1500, which the test on its text spares.
    for (int i = combo.count() - 1; i >= 0; i -= 2)
        if (combo.item(i) != "m") {
            // Must come before the removal, after which index i names another item or none.
            dataOf.erase(combo.item(i).bytes());
            combo.removeItem(i);
        }

    ASSERT_EQ(combo.count(), static_cast<int>(dataOf.size()));
    EXPECT_EQ(combo.item(combo.listIndex()), "m");
    std::vector<std::string> texts;
    for (int i = 0; i < combo.count(); ++i) {
        texts.push_back(combo.item(i).bytes());
        EXPECT_EQ(combo.indexedProperty("ItemData", i).toInt(), dataOf[combo.item(i).bytes()]) << combo.item(i).bytes();
    }
    // Comparing bytes is enough here, as the texts hold only lower-case letters and digits.
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));

    // A new text for the chosen item is what the box then shows.
    combo.setIndexedProperty("List", combo.listIndex(), "mm");
    EXPECT_EQ(combo.property("Text").toText(), "mm");
}
