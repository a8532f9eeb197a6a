#pragma once

// The rows of a list control as the user sees them: its list view, a row's index, text and
// place on the screen; the items of a combo box.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListView>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

inline QListView* listViewOf(const QWidget& control) { return control.findChild<QListView*>(); }

inline QModelIndex rowIndex(const QListView& view, int row) { return view.model()->index(row, 0); }

inline QString rowText(const QListView& view, int row) { return rowIndex(view, row).data(Qt::DisplayRole).toString(); }

inline QRect rowRect(const QListView& view, int row) { return view.visualRect(rowIndex(view, row)); }

inline QPoint rowCenter(const QListView& view, int row) { return rowRect(view, row).center(); }

// The rows of a list control's view as the screen shows them.
inline QStringList shownRows(const QWidget& control)
{
    QStringList rows;
    const QListView* view = listViewOf(control);
    for (int k = 0; k < view->model()->rowCount(); ++k)
        rows << rowText(*view, k);
    return rows;
}

// The items of a combo box, in order.
inline std::vector<std::string> comboItems(const QComboBox* combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(combo->itemText(i).toStdString());
    return items;
}
