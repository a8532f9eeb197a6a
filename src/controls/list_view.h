#pragma once

// ListView: items numbered 1..itemCount() in their order in the list, each with a text, a key,
// an icon number in the bound picture source, sub-item texts under column headers, and its
// selected, bold, ghosted and checked states, text colour and place. Shown as large icons
// (View 0), small icons (1), a list (2) or a report with columns (3). Keys that are not empty
// name one item each.
//
// Properties by name: View, Sorted (by text), Arrange (0 none, 1 along the left edge, 2 along the
// top edge), BorderStyle, Appearance, PictureAlignment (0 top left, 1 top right, 2 bottom left,
// 3 bottom right, 4 centred, 5 tiled), ImageList (the number of the list bound), Checkboxes.
// Events: the common ones; DblClick on the items.

#include "controls/picture_source.h"
#include "forms/control.h"

#include <optional>
#include <string>

class QListView;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace controls {

struct ListViewItemState {
    bool selected = false;
    bool bold = false;
    bool ghosted = false;
    bool checked = false;
    gfx::Rgb foreColor = 0;
    int icon = 0;
    int left = 0;
    int top = 0;
};

class ListView : public forms::Control {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    std::string typeName() const override { return "ListView"; }
    forms::Control* createSibling(QWidget* parent) const override;

    void setPictures(PictureSource pictures);
    void setBackgroundPicture(const QPixmap& picture);
    const QPixmap& backgroundPicture() const { return m_background; }

    void clearColumns();
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    // A header at position 1..columnCount() + 1; false for another position.
    bool addColumn(int position, base::TextView text, int width, int icon);
    base::Text columnText(int column) const;

    void clearItems();
    int itemCount() const;
    // Appends an item (then sorts when Sorted); false when another item has the key.
    bool addItem(base::TextView key, base::TextView text, int icon);
    // Item i's text (sub-item 0) or sub-item s under column s + 1; nothing for an item or a
    // sub-item that does not exist.
    std::optional<base::Text> itemText(int i, int sub = 0) const;
    bool setItemText(int i, int sub, base::TextView text);
    std::optional<base::Text> itemKey(int i) const;
    bool setItemKey(int i, base::TextView key);
    std::optional<ListViewItemState> itemState(int i) const;
    bool setItemSelected(int i, bool on);
    bool setItemBold(int i, bool on);
    bool setItemGhosted(int i, bool on);
    bool setItemChecked(int i, bool on);
    bool setItemForeColor(int i, gfx::Rgb colour);
    // Place in the view's own pixels; the width is kept as the items' grid allows.
    bool setItemPlace(int i, int left, int top, int width);
    std::optional<int> selectedItem() const;

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void colorsChanged() override;

private:
    QStandardItem* itemAt(int i) const;
    QIcon iconOf(int icon, bool ghosted) const;
    void applyView();
    void applyArrange();
    void applyFrame();
    void applyBackground();
    void sortWhenSorted();

    QStandardItemModel* m_model;
    QStackedWidget* m_stack;
    QListView* m_icons;
    QTreeView* m_report;
    PictureSource m_pictures;
    std::vector<base::Text> m_columns;
    QPixmap m_background;
    int m_view = 0;
    bool m_sorted = false;
    int m_arrange = 0;
    int m_borderStyle = 1;
    int m_appearance = 1;
    int m_pictureAlignment = 0;
    int m_imageList = 0;
    bool m_checkboxes = false;
};

}
