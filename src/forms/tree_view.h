#pragma once

// TreeView: nodes in a tree, each with a key (unique in the tree when not empty), a text, a
// picture number and a tag. Nodes are numbered 1.. in the order they were added. Sorted (children
// by text), LabelEdit (0 automatic, 1 manual: the user never edits a label), ImageList (the number
// of the image list bound). Events: Click when the user clicks a node, which becomes the selected
// one.

#include "forms/control.h"

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

namespace forms {

struct TreeNode {
    base::Text key;
    base::Text text;
    base::Text tag;
    int picture = 0;
};

class TreeView : public Control {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

    std::string typeName() const override { return "TreeView"; }
    Control* createSibling(QWidget* parent) const override { return new TreeView(parent); }

    void clearNodes();
    // A new last node at the top (no parent key) or under the node of the parent key; its number,
    // or nothing when the key is taken or the parent key names no node.
    std::optional<int> addNode(const std::optional<base::Text>& parentKey, base::TextView key, base::TextView text, int picture);
    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    // Node 1..nodeCount(); nothing for another number.
    std::optional<TreeNode> node(int number) const;
    bool setNodeTag(int number, base::TextView tag);

    // The selected node's number, parent's and root's number, and child count.
    std::optional<int> selectedNode() const;
    void selectNode(int number);
    std::optional<int> parentOf(int number) const;
    int rootOf(int number) const;
    int childCount(int number) const;

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    int numberOf(const QTreeWidgetItem* item) const;

    QTreeWidget* m_tree;
    std::vector<QTreeWidgetItem*> m_nodes;
    bool m_sorted = false;
    int m_labelEdit = 0;
    int m_imageList = 0;
};

}
