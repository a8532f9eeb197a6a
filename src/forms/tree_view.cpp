#include "forms/tree_view.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace forms {

namespace {

enum NodeRole { KeyRole = Qt::UserRole, TagRole, PictureRole };

}

TreeView::TreeView(QWidget* parent)
    : Control(parent)
    , m_tree(new QTreeWidget(this))
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    setForeColor(gfx::systemColorValue(gfx::WindowText));
    resize(150, 120);
    setClickOnRelease(false);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setInner(m_tree);
    setInnerViewport(m_tree->viewport());
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] { raiseEvent("Click"); });
}

void TreeView::clearNodes()
{
    m_tree->clear();
    m_nodes.clear();
}

std::optional<int> TreeView::addNode(const std::optional<base::Text>& parentKey, base::TextView key, base::TextView text, int picture)
{
    const QString wanted = qttext::toQString(key);
    if (!key.empty())
        for (const QTreeWidgetItem* existing : m_nodes)
            if (existing->data(0, KeyRole).toString() == wanted)
                return std::nullopt;
    QTreeWidgetItem* parent = nullptr;
    if (parentKey) {
        const QString parentText = qttext::toQString(*parentKey);
        const auto found = std::find_if(m_nodes.begin(), m_nodes.end(),
            [&](const QTreeWidgetItem* item) { return !parentKey->empty() && item->data(0, KeyRole).toString() == parentText; });
        if (found == m_nodes.end())
            return std::nullopt;
        parent = *found;
    }
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, qttext::toQString(text));
    item->setData(0, KeyRole, wanted);
    item->setData(0, PictureRole, picture);
    if (parent)
        parent->setExpanded(true);
    m_nodes.push_back(item);
    if (m_sorted)
        m_tree->sortItems(0, Qt::AscendingOrder);
    return nodeCount();
}

std::optional<TreeNode> TreeView::node(int number) const
{
    if (number < 1 || number > nodeCount())
        return std::nullopt;
    const QTreeWidgetItem* item = m_nodes[static_cast<std::size_t>(number - 1)];
    return TreeNode { qttext::fromQString(item->data(0, KeyRole).toString()), qttext::fromQString(item->text(0)),
        qttext::fromQString(item->data(0, TagRole).toString()), item->data(0, PictureRole).toInt() };
}

bool TreeView::setNodeTag(int number, base::TextView tag)
{
    if (number < 1 || number > nodeCount())
        return false;
    m_nodes[static_cast<std::size_t>(number - 1)]->setData(0, TagRole, qttext::toQString(tag));
    return true;
}

int TreeView::numberOf(const QTreeWidgetItem* item) const
{
    const auto found = std::find(m_nodes.begin(), m_nodes.end(), item);
    return found == m_nodes.end() ? 0 : static_cast<int>(found - m_nodes.begin()) + 1;
}

std::optional<int> TreeView::selectedNode() const
{
    const int number = numberOf(m_tree->currentItem());
    return number > 0 ? std::optional<int>(number) : std::nullopt;
}

void TreeView::selectNode(int number)
{
    if (number >= 1 && number <= nodeCount())
        m_tree->setCurrentItem(m_nodes[static_cast<std::size_t>(number - 1)]);
}

std::optional<int> TreeView::parentOf(int number) const
{
    if (number < 1 || number > nodeCount())
        return std::nullopt;
    const int parent = numberOf(m_nodes[static_cast<std::size_t>(number - 1)]->parent());
    return parent > 0 ? std::optional<int>(parent) : std::nullopt;
}

int TreeView::rootOf(int number) const
{
    for (auto parent = parentOf(number); parent; parent = parentOf(number))
        number = *parent;
    return number;
}

int TreeView::childCount(int number) const
{
    return number >= 1 && number <= nodeCount() ? m_nodes[static_cast<std::size_t>(number - 1)]->childCount() : 0;
}

bool TreeView::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Sorted")) out = m_sorted;
    else if (is("LabelEdit")) out = m_labelEdit;
    else if (is("ImageList")) out = m_imageList;
    else if (is("NodeCount")) out = nodeCount();
    else return false;
    return true;
}

bool TreeView::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Sorted")) {
        m_sorted = v.toBool();
        if (m_sorted)
            m_tree->sortItems(0, Qt::AscendingOrder);
    } else if (is("LabelEdit")) {
        m_labelEdit = std::clamp(v.toInt(), 0, 1);
        m_tree->setEditTriggers(m_labelEdit == 0 ? QAbstractItemView::SelectedClicked : QAbstractItemView::NoEditTriggers);
    } else if (is("ImageList")) m_imageList = v.toInt();
    else return false;
    return true;
}

std::vector<std::string_view> TreeView::ownPropertyNames() const
{
    return { "Sorted", "LabelEdit", "ImageList" };
}

}
