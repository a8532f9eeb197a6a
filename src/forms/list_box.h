#pragma once

// ListBox and ComboBox share their list: List(i), ItemData(i), ListCount,
// ListIndex (-1 none), Text, Sorted, NewIndex; methods AddItem (text
// [, index]), RemoveItem (index), Clear. ListBox adds MultiSelect (0 none,
// 1 simple, 2 extended), Style (0 standard, 1 a tick box before every item, whose tick is then
// Selected(i)), Columns (0 one column that scrolls down; n > 0 items flow into n columns side
// by side and scroll across) and Selected(i); ComboBox adds Style (0 drop-down
// with text, 1 simple, 2 drop-down list). Events: Click when the selection
// changes or the user ticks an item, DblClick, Change (text typed in a combo box), DropDown.

#include "forms/list_order.h"
#include "forms/list_view_control.h"

#include <QLineEdit>
#include <QPointer>
#include <QSize>

class QComboBox;
class QIcon;

namespace forms {

class ListItemsModel;

class ListBox : public ListViewControl {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    std::string typeName() const override { return "ListBox"; }
    Control* createSibling(QWidget* parent) const override { return new ListBox(parent); }

    int count() const;
    base::Text item(int index) const;
    // Adds at index (or the end, or the sorted place); the new index, or -1 for a bad index.
    int addItem(base::TextView text, int index = -1);
    bool removeItem(int index);
    void clear();
    int listIndex() const;
    void setListIndex(int index);
    // A picture shown before the item's text, at the list's picture size.
    void setItemPicture(int index, const QIcon& picture);
    void setPictureSize(QSize size);

    Value indexedProperty(std::string_view name, int index) const override;
    bool setIndexedProperty(std::string_view name, int index, const Value& value) override;
    bool call(std::string_view method, std::vector<Value>& args, Value& result) override;

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;

public:
    void writeState(PropertyBag& bag) const override;
    void readState(const PropertyBag& bag) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColumns();

    // Set while code removes rows, so that the current row moving with them raises no Click.
    bool m_quiet = false;
    bool m_sorted = false;
    ListOrder m_order;
    int m_multiSelect = 0;
    int m_style = 0;
    int m_columns = 0;
    int m_newIndex = -1;
    int m_rowBeforeInput = -1;
};

class ComboBox : public Control {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    std::string typeName() const override { return "ComboBox"; }
    Control* createSibling(QWidget* parent) const override { return new ComboBox(parent); }

    int count() const;
    base::Text item(int index) const;
    int addItem(base::TextView text, int index = -1);
    bool removeItem(int index);
    void clear();
    int listIndex() const;
    void setListIndex(int index);

    Value indexedProperty(std::string_view name, int index) const override;
    bool setIndexedProperty(std::string_view name, int index, const Value& value) override;
    bool call(std::string_view method, std::vector<Value>& args, Value& result) override;
    void writeState(PropertyBag& bag) const override;
    void readState(const PropertyBag& bag) override;

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyStyle();

    QComboBox* m_combo;
    ListItemsModel* const m_items;
    QPointer<QLineEdit> m_connectedEdit;
    bool m_sorted = false;
    ListOrder m_order;
    int m_style = 0;
    int m_newIndex = -1;
};

}
