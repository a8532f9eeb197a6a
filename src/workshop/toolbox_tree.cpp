#include "workshop/toolbox_tree.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>

namespace workshop {

namespace {
constexpr int KeyRole = Qt::UserRole;

QIcon imageOf(int image)
{
    if (image == -1)
        return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    if (image == 1)
        return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return {};
}
}

ToolboxTree::ToolboxTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!item->parent()) {
            item->setExpanded(true);
            emit groupClicked(indexOfTopLevelItem(item) + 1);
        } else {
            emit entryClicked(indexOfTopLevelItem(item->parent()) + 1, item->parent()->indexOfChild(item) + 1);
        }
    });
}

QTreeWidgetItem* ToolboxTree::group(int n) const
{
    return n >= 1 && n <= groupCount() ? topLevelItem(n - 1) : nullptr;
}

std::string ToolboxTree::groupKey(int n) const
{
    const auto* item = group(n);
    return item ? item->data(0, KeyRole).toString().toStdString() : std::string();
}

void ToolboxTree::addGroup(const std::string& key, const std::string& caption, int image)
{
    auto* item = new QTreeWidgetItem(this, QStringList(QString::fromStdString(caption)));
    item->setData(0, KeyRole, QString::fromStdString(key));
    item->setIcon(0, imageOf(image));
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    item->setExpanded(true);
}

void ToolboxTree::removeGroup(int n)
{
    delete group(n);
}

int ToolboxTree::entryCount(int n) const
{
    const auto* item = group(n);
    return item ? item->childCount() : 0;
}

std::string ToolboxTree::entryKey(int n, int entry) const
{
    const auto* item = group(n);
    const auto* child = item && entry >= 1 && entry <= item->childCount() ? item->child(entry - 1) : nullptr;
    return child ? child->data(0, KeyRole).toString().toStdString() : std::string();
}

std::string ToolboxTree::entryCaption(int n, int entry) const
{
    const auto* item = group(n);
    const auto* child = item && entry >= 1 && entry <= item->childCount() ? item->child(entry - 1) : nullptr;
    return child ? child->text(0).toStdString() : std::string();
}

void ToolboxTree::addEntry(int n, const std::string& key, const std::string& caption, int image)
{
    auto* item = group(n);
    if (!item)
        return;
    auto* child = new QTreeWidgetItem(item, QStringList(QString::fromStdString(caption)));
    child->setData(0, KeyRole, QString::fromStdString(key));
    child->setIcon(0, imageOf(image));
    item->setExpanded(true);
}

void ToolboxTree::removeEntry(int n, int entry)
{
    auto* item = group(n);
    if (item && entry >= 1 && entry <= item->childCount())
        delete item->child(entry - 1);
}

std::pair<int, int> ToolboxTree::findEntry(const std::string& key) const
{
    for (int g = 1; g <= groupCount(); ++g)
        for (int e = 1; e <= entryCount(g); ++e)
            if (entryKey(g, e) == key)
                return { g, e };
    return { 0, 0 };
}

void ToolboxTree::removeAll()
{
    for (int g = groupCount(); g >= 1; --g) {
        for (int e = entryCount(g); e >= 1; --e)
            removeEntry(g, e);
        removeGroup(g);
    }
}

}
