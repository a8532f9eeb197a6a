/*
 * Holds a list control's rows and tells the attached views about each edit. Adding and removing
 * rows happens between Qt's begin and end calls, while a changed value ends in a dataChanged
 * signal naming the roles touched. The editing methods take an index as given; data() and
 * setData(), which the view calls, check theirs first. Ticks are kept per row, but can be read
 * through data() or set only while the rows are checkable.
 */
#include "forms/list_items_model.h"

#include <utility>

namespace forms {

void ListItemsModel::insert(int index, FoldedText text)
{
    beginInsertRows(QModelIndex(), index, index);
    m_rows.insert(index, Row { std::move(text), 0, false, nullptr });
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
    changed(index, Qt::DisplayRole);
}

void ListItemsModel::setItemData(int index, int data)
{
    m_rows.at(index).data = data;
    changed(index, Qt::UserRole);
}

void ListItemsModel::setPicture(int index, const QIcon& picture)
{
    // A null icon drops the stored one, so data() then answers the decoration role with an empty
    // variant.
    m_rows.at(index).picture = picture.isNull() ? nullptr : std::make_unique<QIcon>(picture);
    changed(index, Qt::DecorationRole);
}

void ListItemsModel::setCheckable(bool checkable)
{
    if (checkable == m_checkable)
        return;
    // Changed before the signal goes out, so that a view calling data() in reply already sees the
    // new state.
    m_checkable = checkable;
    for (int i = 0; i < count(); ++i)
        m_rows.at(i).ticked = false;
    // An empty list has no last row to name: count() - 1 would be -1.
    if (count() > 0)
        emit dataChanged(createIndex(0, 0), createIndex(count() - 1, 0), { Qt::CheckStateRole });
}

void ListItemsModel::setTicked(int index, bool ticked)
{
    if (!m_checkable)
        return;
    m_rows.at(index).ticked = ticked;
    changed(index, Qt::CheckStateRole);
}

void ListItemsModel::clear()
{
    if (count() == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, count() - 1);
    m_rows.clear();
    endRemoveRows();
}

void ListItemsModel::changed(int index, int role)
{
    const QModelIndex row = createIndex(index, 0);
    // One stored text answers both roles, so both are announced.
    if (role == Qt::DisplayRole)
        emit dataChanged(row, row, { Qt::DisplayRole, Qt::EditRole });
    else
        emit dataChanged(row, row, { role });
}

int ListItemsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ListItemsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= count())
        return {};
    const Row& row = m_rows.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return row.text.text();
    if (role == Qt::UserRole)
        return row.data;
    if (role == Qt::DecorationRole && row.picture)
        return *row.picture;
    if (role == Qt::CheckStateRole && m_checkable)
        return static_cast<int>(row.ticked ? Qt::Checked : Qt::Unchecked);
    return {};
}

// The view sets only ticks: by a click or a key on a checkable row.
bool ListItemsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !m_checkable || !index.isValid() || index.model() != this || index.row() >= count())
        return false;
    // Qt::Checked alone ticks the row; a partially checked value unticks it.
    setTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ListItemsModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    return m_checkable && index.isValid() ? base | Qt::ItemIsUserCheckable : base;
}

}
