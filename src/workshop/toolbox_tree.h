#pragma once

// The toolbox bar of the tree panels: groups, each with its entries, every
// one with a key and a caption. Groups and entries count from 1.

#include <QTreeWidget>

#include <string>

namespace workshop {

class ToolboxTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit ToolboxTree(QWidget* parent = nullptr);

    int groupCount() const { return topLevelItemCount(); }
    std::string groupKey(int group) const;
    // Image -1 draws a folder, 1 a file.
    void addGroup(const std::string& key, const std::string& caption, int image);
    void removeGroup(int group);

    int entryCount(int group) const;
    std::string entryKey(int group, int entry) const;
    std::string entryCaption(int group, int entry) const;
    void addEntry(int group, const std::string& key, const std::string& caption, int image);
    void removeEntry(int group, int entry);
    // The group and entry whose key is key; {0, 0} when none.
    std::pair<int, int> findEntry(const std::string& key) const;

    // Removes every entry and group, the last first.
    void removeAll();

signals:
    void groupClicked(int group);
    void entryClicked(int group, int entry);

private:
    QTreeWidgetItem* group(int group) const;
};

}
