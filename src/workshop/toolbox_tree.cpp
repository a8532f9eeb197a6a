/*
 * Adapts the toolbox bar to a tree of groups and entries: bars are groups and their items are
 * entries. Clicks reported by the bar as events are sent on as signals carrying the same numbers.
 * Both are counted from 1, and lookups outside the range return an empty text or 0.
 */
#include "workshop/toolbox_tree.h"

#include <QApplication>
#include <QStyle>

namespace workshop {

ToolboxTree::ToolboxTree(QWidget* parent)
    : controls::ToolboxBar(parent)
{
    controls::PictureSource pictures;
    pictures.count = [] { return 1; };
    pictures.picture = [](int) { return QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16); };
    setPictures(std::move(pictures));
    on("BarClick", [this](forms::Event& event) { emit groupClicked(static_cast<int>(event.args.at(0).toNumber())); });
    on("ItemClick", [this](forms::Event& event) {
        emit entryClicked(static_cast<int>(event.args.at(0).toNumber()), static_cast<int>(event.args.at(1).toNumber()));
    });
}

base::Text ToolboxTree::groupKey(int group) const
{
    const auto* entry = bar(group);
    return entry ? entry->key : base::Text();
}

void ToolboxTree::addGroup(base::TextView key, base::TextView caption, int)
{
    addBar(key, caption);
    // The new bar is the last one, so barCount() is its number.
    bar(barCount())->listStyle = 1;
}

void ToolboxTree::removeGroup(int group)
{
    removeBar(group);
}

int ToolboxTree::entryCount(int group) const
{
    const auto* entry = bar(group);
    return entry ? static_cast<int>(entry->items.size()) : 0;
}

base::Text ToolboxTree::entryKey(int group, int entry) const
{
    const auto* b = bar(group);
    // Entry 1 is items[0]; the range test comes first, so entry 0 never becomes an index.
    return b && entry >= 1 && entry <= entryCount(group) ? b->items[static_cast<std::size_t>(entry - 1)].key : base::Text();
}

base::Text ToolboxTree::entryCaption(int group, int entry) const
{
    const auto* b = bar(group);
    return b && entry >= 1 && entry <= entryCount(group) ? b->items[static_cast<std::size_t>(entry - 1)].caption : base::Text();
}

void ToolboxTree::addEntry(int group, base::TextView key, base::TextView caption, int image)
{
    addItem(group, key, caption, image == 1 ? 1 : 0);
}

void ToolboxTree::removeEntry(int group, int entry)
{
    removeItem(group, entry);
}

// Searches group by group and returns the first match, or { 0, 0 } when no entry has the key.
std::pair<int, int> ToolboxTree::findEntry(base::TextView key) const
{
    for (int g = 1; g <= groupCount(); ++g)
        for (int e = 1; e <= entryCount(g); ++e)
            if (entryKey(g, e) == key)
                return { g, e };
    return { 0, 0 };
}

// Runs from the last number to the first, so a removal never shifts an entry or group still to be
// visited.
void ToolboxTree::removeAll()
{
    for (int g = groupCount(); g >= 1; --g) {
        for (int e = entryCount(g); e >= 1; --e)
            removeEntry(g, e);
        removeGroup(g);
    }
}

}
