#pragma once

// The base of the controls that show a list of rows (ListBox, DirListBox, FileListBox): a
// QListWidget filling the control in the window colours, 120 x 97 pixels at first, Click raised
// on the press.

#include "forms/control.h"

class QListWidget;

namespace forms {

class ListWidgetControl : public Control {
    Q_OBJECT
protected:
    explicit ListWidgetControl(QWidget* parent);

    QListWidget* const m_list;
};

}
