#include "forms/list_box.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Step {
    bool sorted;
    std::string text;
    int index = -1;
};

// The sorted place as worded: before the first item whose text sorts after text, case-blind.
int placeAsWorded(const std::vector<std::string>& items, const std::string& text)
{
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
        items.push_back(list.item(i));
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
            list.setProperty("Sorted", step.sorted);
            list.addItem(step.text, step.index);
        }
        EXPECT_EQ(itemsOf(list), c.expected) << c.name;
    }

    // Random adds, renames, removals and clears, sorted or not, give the worded places.
    std::srand(11);
    List list;
    std::vector<std::string> model;
    for (int step = 0; step < 3000; ++step) {
        const int action = std::rand() % 20;
        const int count = static_cast<int>(model.size());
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
            list.setIndexedProperty("List", i, text);
            model[i] = text;
        } else if (action == 3) {
            list.setProperty("Sorted", false);
            const int i = std::rand() % (count + 1);
            list.addItem(text, i);
            model.insert(model.begin() + i, text);
        } else {
            list.setProperty("Sorted", true);
            const int expected = placeAsWorded(model, text);
            ASSERT_EQ(list.addItem(text), expected) << "step " << step;
            model.insert(model.begin() + expected, text);
        }
    }
    EXPECT_EQ(itemsOf(list), model);
}

}

TEST(SortedList, ListBoxAddsAtTheWordedPlaces) { addsAtTheWordedPlaces<forms::ListBox>(); }

TEST(SortedList, ComboBoxAddsAtTheWordedPlaces) { addsAtTheWordedPlaces<forms::ComboBox>(); }
