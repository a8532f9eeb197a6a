#pragma once

// The toolbox bar of the tree panels, seen by group and entry: groups, each
// with its entries, every one with a key and a caption. Groups and entries
// count from 1; a click on a group opens it.

#include "controls/toolbox_bar.h"

#include "base/text_encoding.h"

#include <utility>

namespace workshop {

class ToolboxTree : public controls::ToolboxBar {
    Q_OBJECT
public:
    explicit ToolboxTree(QWidget* parent = nullptr);

    int groupCount() const { return barCount(); }
    base::Text groupKey(int group) const;
    // Image -1 is a group's, 1 a file's picture.
    void addGroup(base::TextView key, base::TextView caption, int image);
    void removeGroup(int group);

    int entryCount(int group) const;
    base::Text entryKey(int group, int entry) const;
    base::Text entryCaption(int group, int entry) const;
    void addEntry(int group, base::TextView key, base::TextView caption, int image);
    void removeEntry(int group, int entry);
    // The group and entry whose key is key; {0, 0} when none.
    std::pair<int, int> findEntry(base::TextView key) const;

    // Removes every entry and group, the last first.
    void removeAll();

signals:
    void groupClicked(int group);
    void entryClicked(int group, int entry);
};

}
