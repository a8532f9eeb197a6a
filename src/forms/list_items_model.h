#pragma once

// The items of a list control as a Qt list model: each row a text (shown and edited as the
// display and edit roles), its ItemData (the user role), a picture (the decoration role) and,
// while the rows are checkable, a tick (the check state role, which the view may set). Rows
// live in chunks, so that adding or removing an item in the middle of a long list costs the
// same as near its end.

#include "forms/chunked_rows.h"
#include "forms/folded_text.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QString>

#include <memory>

namespace forms {

class ListItemsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return m_rows.size(); }
    // index from 0 to count() - 1, here and below, except insert's from 0 to count().
    const QString& text(int index) const { return m_rows.at(index).text.text(); }
    const FoldedText& foldedText(int index) const { return m_rows.at(index).text; }
    int itemData(int index) const { return m_rows.at(index).data; }
    bool isTicked(int index) const { return m_rows.at(index).ticked; }
    // The first row whose folded text fails isBefore, which holds on a first run of rows only.
    template <class Predicate>
    int partitionPoint(Predicate isBefore) const
    {
        return m_rows.partitionPoint([&](const Row& row) { return isBefore(row.text); });
    }

    void insert(int index, FoldedText text);
    void remove(int index);
    void setText(int index, const QString& text);
    void setItemData(int index, int data);
    void setPicture(int index, const QIcon& picture);
    // Ticks are kept only while the rows are checkable: making them not checkable takes every
    // tick away.
    void setCheckable(bool checkable);
    void setTicked(int index, bool ticked);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        FoldedText text;
        int data = 0;
        bool ticked = false;
        // Held apart, so that moving a row along its chunk is a pointer's move.
        std::unique_ptr<QIcon> picture;
    };

    void changed(int index, int role);

    ChunkedRows<Row> m_rows;
    bool m_checkable = false;
};

}
