#include "forms/list_items_model.h"

#include <utility>

namespace forms {

void ListItemsModel::insert(int index, FoldedText text)
{
    beginInsertRows(QModelIndex(), index, index);
    m_rows.insert(index, Row { std::move(text) });
    endInsertRows();
}

void ListItemsModel::remove(int index)
{
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.erase(index);
    endRemoveRows();
}

void ListItemsModel::setText(int index, const QString& text)
{
    m_rows.at(index).text = FoldedText(text);
    const QModelIndex changed = createIndex(index, 0);
    emit dataChanged(changed, changed, { Qt::DisplayRole, Qt::EditRole });
}

void ListItemsModel::setItemData(int index, int data)
{
    m_rows.at(index).data = data;
    const QModelIndex changed = createIndex(index, 0);
    emit dataChanged(changed, changed, { Qt::UserRole });
}

void ListItemsModel::clear()
{
    if (count() == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, count() - 1);
    m_rows.clear();
    endRemoveRows();
}

int ListItemsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ListItemsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(index.row());
    if (role == Qt::UserRole)
        return itemData(index.row());
    return {};
}

}
