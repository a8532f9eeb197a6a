#pragma once

// The rows of a list control as the user sees them: its list view, a row's index, text and
// place on the screen.

#include <QAbstractItemModel>
#include <QListView>
#include <QString>

inline QListView* listViewOf(const QWidget& control) { return control.findChild<QListView*>(); }

inline QModelIndex rowIndex(const QListView& view, int row) { return view.model()->index(row, 0); }

inline QString rowText(const QListView& view, int row) { return rowIndex(view, row).data(Qt::DisplayRole).toString(); }

inline QRect rowRect(const QListView& view, int row) { return view.visualRect(rowIndex(view, row)); }

inline QPoint rowCenter(const QListView& view, int row) { return rowRect(view, row).center(); }
