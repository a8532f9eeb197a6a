#pragma once

// The items of a list control as a Qt list model: each row a text (shown and edited as the
// display and edit roles) and its ItemData (the user role). Rows live in chunks, so that adding
// or removing an item in the middle of a long list costs the same as near its end.

#include "forms/chunked_rows.h"
#include "forms/folded_text.h"

#include <QAbstractListModel>
#include <QString>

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

    void insert(int index, FoldedText text);
    void remove(int index);
    void setText(int index, const QString& text);
    void setItemData(int index, int data);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        FoldedText text;
        int data = 0;
    };

    ChunkedRows<Row> m_rows;
};

}
