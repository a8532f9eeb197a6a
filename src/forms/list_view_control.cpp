/*
 * Builds a list view over its own item model and puts the view's selection model behind plain row
 * numbers. Row -1 stands for no row in both directions: an invalid QModelIndex reports row -1, and
 * index(-1) gives an invalid one.
 */
#include "forms/list_view_control.h"

#include "forms/list_items_model.h"

#include <QListView>

namespace forms {

ListViewControl::ListViewControl(QWidget* parent)
    : Control(parent)
    , m_view(new QListView(this))
    , m_items(new ListItemsModel(this))
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    setForeColor(gfx::systemColorValue(gfx::WindowText));
    resize(120, 97);
    setClickOnRelease(false);
    // setModel also gives the view its selection model, which the row methods below use.
    m_view->setModel(m_items);
    setInner(m_view);
    setInnerViewport(m_view->viewport());
}

int ListViewControl::currentRow() const { return m_view->currentIndex().row(); }

void ListViewControl::setCurrentRow(int row)
{
    // NoUpdate still makes the row current, but leaves the selection as it is.
    const QItemSelectionModel::SelectionFlags how = m_view->selectionMode() == QAbstractItemView::SingleSelection
        ? QItemSelectionModel::ClearAndSelect
        : m_view->selectionMode() == QAbstractItemView::NoSelection ? QItemSelectionModel::NoUpdate
                                                                    : QItemSelectionModel::SelectCurrent;
    m_view->selectionModel()->setCurrentIndex(m_items->index(row), how);
}

bool ListViewControl::isRowSelected(int row) const { return m_view->selectionModel()->isSelected(m_items->index(row)); }

void ListViewControl::setRowSelected(int row, bool selected)
{
    m_view->selectionModel()->select(m_items->index(row), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

}
