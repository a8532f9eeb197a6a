#pragma once

// The base of the controls that show a list of rows (ListBox, DirListBox, FileListBox): a
// QListView over the rows' ListItemsModel, filling the control in the window colours, 120 x 97
// pixels at first, Click raised on the press.

#include "forms/control.h"

class QListView;

namespace forms {

class ListItemsModel;

class ListViewControl : public Control {
    Q_OBJECT
protected:
    explicit ListViewControl(QWidget* parent);

    // -1 when no row is current.
    int currentRow() const;
    // Makes row (-1 none) current, and selected unless the list is multi-select, where it
    // joins the selection.
    void setCurrentRow(int row);
    bool isRowSelected(int row) const;
    void setRowSelected(int row, bool selected);

    QListView* const m_view;
    ListItemsModel* const m_items;
};

}
