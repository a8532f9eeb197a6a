#include "forms/list_box.h"

#include "forms/list_items_model.h"
#include "forms/size_watch.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>
#include <utility>

namespace forms {

namespace {

// Tells of every tick the user gives or takes away, by mouse or key.
class TickDelegate : public QStyledItemDelegate {
public:
    TickDelegate(QObject* parent, std::function<void(int row)> ticked)
        : QStyledItemDelegate(parent)
        , m_ticked(std::move(ticked))
    {
    }

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override
    {
        const QVariant before = index.data(Qt::CheckStateRole);
        const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
        if (before.isValid() && index.data(Qt::CheckStateRole) != before)
            m_ticked(index.row());
        return handled;
    }

private:
    std::function<void(int row)> m_ticked;
};

// AddItem, RemoveItem and Clear of a control that holds a list; false for any other method.
template <class List>
bool callListMethod(List& list, std::string_view method, std::vector<Value>& args, Value& result)
{
    if (equalsIgnoringCase(method, "AddItem") && !args.empty()) {
        result = list.addItem(args[0].toText(), args.size() > 1 ? args[1].toInt() : -1);
        return true;
    }
    if (equalsIgnoringCase(method, "RemoveItem") && !args.empty()) {
        result = list.removeItem(args[0].toInt());
        return true;
    }
    if (equalsIgnoringCase(method, "Clear")) {
        list.clear();
        return true;
    }
    return false;
}

// The list state kept for control arrays: the items and their data.
void writeItems(PropertyBag& bag, int count, const std::function<base::Text(int)>& text, const std::function<int(int)>& data)
{
    bag.write("ListCount", count);
    for (int i = 0; i < count; ++i) {
        bag.write("List" + std::to_string(i), text(i));
        bag.write("ItemData" + std::to_string(i), data(i));
    }
}

// The items and their data written by writeItems, in place of those the list holds.
template <class List>
void readItems(const PropertyBag& bag, List& list)
{
    list.clear();
    const int n = bag.read("ListCount", 0).toInt();
    for (int i = 0; i < n; ++i) {
        list.addItem(bag.read("List" + std::to_string(i), "").toText());
        list.setIndexedProperty("ItemData", i, bag.read("ItemData" + std::to_string(i), 0));
    }
}

}

ListBox::ListBox(QWidget* parent)
    : ListViewControl(parent)
{
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_quiet)
            raiseEvent("Click");
    });
    // A tick makes its item the current one and raises Click, once: not again when the same
    // press already moved the current item.
    m_view->setItemDelegate(new TickDelegate(m_view, [this](int row) {
        const bool moved = currentRow() != m_rowBeforeInput;
        if (currentRow() != row)
            setCurrentRow(row);
        else if (!moved)
            raiseEvent("Click");
        m_rowBeforeInput = currentRow();
    }));
    whenSized(*m_view->viewport(), [this] {
        if (m_columns > 0)
            applyColumns();
    });
}

int ListBox::count() const { return m_items->count(); }

base::Text ListBox::item(int index) const
{
    return index >= 0 && index < count() ? qttext::fromQString(m_items->text(index)) : base::Text();
}

int ListBox::addItem(base::TextView text, int index)
{
    FoldedText t(qttext::toQString(text));
    const int at = m_order.insertPosition(m_sorted, index, t, *m_items);
    if (at < 0)
        return -1;
    m_items->insert(at, std::move(t));
    m_order.placed(at, *m_items);
    m_newIndex = at;
    return at;
}

bool ListBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    const QScopedValueRollback quiet(m_quiet, true);
    m_items->remove(index);
    return true;
}

void ListBox::setItemPicture(int index, const QIcon& picture)
{
    if (index >= 0 && index < count())
        m_items->setPicture(index, picture);
}

void ListBox::setPictureSize(QSize size) { m_view->setIconSize(size); }

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool press = watched == m_view->viewport() && type == QEvent::MouseButtonPress;
    if (press || (watched == m_view && type == QEvent::KeyPress))
        m_rowBeforeInput = currentRow();
    return ListViewControl::eventFilter(watched, event);
}

void ListBox::applyColumns()
{
    m_view->setFlow(QListView::TopToBottom);
    m_view->setWrapping(m_columns > 0);
    m_view->setResizeMode(QListView::Adjust);
    if (m_columns > 0)
        m_view->setGridSize(QSize(std::max(1, m_view->viewport()->width() / m_columns), m_view->fontMetrics().height() + 2));
    else
        m_view->setGridSize(QSize());
}

void ListBox::clear()
{
    const QScopedValueRollback quiet(m_quiet, true);
    m_items->clear();
    m_order.emptied();
}

int ListBox::listIndex() const { return currentRow(); }

void ListBox::setListIndex(int index)
{
    setCurrentRow(index >= 0 && index < count() ? index : -1);
}

Value ListBox::indexedProperty(std::string_view name, int index) const
{
    if (index < 0 || index >= count())
        return {};
    if (equalsIgnoringCase(name, "List"))
        return item(index);
    if (equalsIgnoringCase(name, "ItemData"))
        return m_items->itemData(index);
    if (equalsIgnoringCase(name, "Selected"))
        return m_style == 1 ? m_items->isTicked(index) : isRowSelected(index);
    return {};
}

bool ListBox::setIndexedProperty(std::string_view name, int index, const Value& value)
{
    if (index < 0 || index >= count())
        return false;
    if (equalsIgnoringCase(name, "List")) {
        m_items->setText(index, qttext::toQString(value.toText()));
        m_order.placed(index, *m_items);
    } else if (equalsIgnoringCase(name, "ItemData"))
        m_items->setItemData(index, value.toInt());
    else if (equalsIgnoringCase(name, "Selected") && m_style == 1)
        m_items->setTicked(index, value.toBool());
    else if (equalsIgnoringCase(name, "Selected"))
        setRowSelected(index, value.toBool());
    else
        return false;
    return true;
}

bool ListBox::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    return callListMethod(*this, method, args, result) || Control::call(method, args, result);
}

bool ListBox::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("ListCount")) out = count();
    else if (is("ListIndex")) out = listIndex();
    else if (is("Text")) out = item(listIndex());
    else if (is("Sorted")) out = m_sorted;
    else if (is("MultiSelect")) out = m_multiSelect;
    else if (is("Style")) out = m_style;
    else if (is("Columns")) out = m_columns;
    else if (is("NewIndex")) out = m_newIndex;
    else return false;
    return true;
}

bool ListBox::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("ListIndex")) setListIndex(v.toInt());
    else if (is("Sorted")) m_sorted = v.toBool();
    else if (is("Columns")) {
        if (v.toInt() < 0) {
            reportError("Invalid property value");
            return true;
        }
        m_columns = v.toInt();
        applyColumns();
    } else if (is("Style")) {
        m_style = std::clamp(v.toInt(), 0, 1);
        m_items->setCheckable(m_style == 1);
    } else if (is("MultiSelect")) {
        m_multiSelect = std::clamp(v.toInt(), 0, 2);
        m_view->setSelectionMode(m_multiSelect == 0 ? QAbstractItemView::SingleSelection
                : m_multiSelect == 1                ? QAbstractItemView::MultiSelection
                                                    : QAbstractItemView::ExtendedSelection);
    } else if (is("Text")) {
        const QModelIndexList found = m_items->match(m_items->index(0), Qt::DisplayRole, qttext::toQString(v.toText()), 1, Qt::MatchFixedString);
        if (!found.isEmpty())
            setListIndex(found.front().row());
    } else if (is("ListCount") || is("NewIndex")) { } // read only
    else return false;
    return true;
}

void ListBox::writeState(PropertyBag& bag) const
{
    bag.write("Sorted", m_sorted);
    bag.write("MultiSelect", m_multiSelect);
    bag.write("Style", m_style);
    writeItems(bag, count(), [this](int i) { return item(i); }, [this](int i) { return m_items->itemData(i); });
}

void ListBox::readState(const PropertyBag& bag)
{
    setOwnProperty("MultiSelect", bag.read("MultiSelect", 0));
    setOwnProperty("Style", bag.read("Style", 0));
    m_sorted = false;
    readItems(bag, *this);
    m_sorted = bag.read("Sorted", false).toBool();
}

ComboBox::ComboBox(QWidget* parent)
    : Control(parent)
    , m_combo(new QComboBox(this))
    , m_items(new ListItemsModel(this))
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    setForeColor(gfx::systemColorValue(gfx::WindowText));
    resize(120, 21);
    setClickOnRelease(false);
    setInner(m_combo);
    m_combo->setModel(m_items);
    applyStyle();
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { raiseEvent("Click"); });
}

void ComboBox::applyStyle()
{
    const QString text = m_combo->currentText();
    m_combo->setEditable(m_style != 2);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* edit = m_combo->lineEdit();
    if (edit && edit != m_connectedEdit) {
        m_connectedEdit = edit;
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this] { raiseEvent("Change"); });
    }
    if (edit)
        edit->setText(text);
}

// Keys typed into the text field are raised here, then given to the field;
// what it passes on goes to the drop-down as its own key, not raised again.
bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!isKey || watched != m_connectedEdit)
        return Control::eventFilter(watched, event);
    if (forwardInput(event, m_connectedEdit))
        return true;
    QObject* edit = m_connectedEdit;
    edit->event(event);
    if (!event->isAccepted())
        static_cast<QObject*>(m_combo)->event(event);
    event->accept();
    return true;
}

int ComboBox::count() const { return m_items->count(); }

base::Text ComboBox::item(int index) const
{
    return index >= 0 && index < count() ? qttext::fromQString(m_items->text(index)) : base::Text();
}

int ComboBox::addItem(base::TextView text, int index)
{
    FoldedText t(qttext::toQString(text));
    const int at = m_order.insertPosition(m_sorted, index, t, *m_items);
    if (at < 0)
        return -1;
    QSignalBlocker block(m_combo);
    const QString shown = m_combo->currentText();
    const int current = m_combo->currentIndex();
    m_items->insert(at, std::move(t));
    m_order.placed(at, *m_items);
    // Adding never selects: the selection and the edited text stay.
    if (const int kept = current >= at && current >= 0 ? current + 1 : current; m_combo->currentIndex() != kept)
        m_combo->setCurrentIndex(kept);
    if (m_combo->isEditable() && m_combo->currentText() != shown)
        m_combo->setEditText(shown);
    m_newIndex = at;
    return at;
}

bool ComboBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    QSignalBlocker block(m_combo);
    m_items->remove(index);
    return true;
}

void ComboBox::clear()
{
    QSignalBlocker block(m_combo);
    m_items->clear();
    m_order.emptied();
}

int ComboBox::listIndex() const { return m_combo->currentIndex(); }

void ComboBox::setListIndex(int index)
{
    m_combo->setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

Value ComboBox::indexedProperty(std::string_view name, int index) const
{
    if (index < 0 || index >= count())
        return {};
    if (equalsIgnoringCase(name, "List"))
        return item(index);
    if (equalsIgnoringCase(name, "ItemData"))
        return m_items->itemData(index);
    return {};
}

bool ComboBox::setIndexedProperty(std::string_view name, int index, const Value& value)
{
    if (index < 0 || index >= count())
        return false;
    if (equalsIgnoringCase(name, "List")) {
        m_items->setText(index, qttext::toQString(value.toText()));
        m_order.placed(index, *m_items);
    } else if (equalsIgnoringCase(name, "ItemData"))
        m_items->setItemData(index, value.toInt());
    else
        return false;
    return true;
}

bool ComboBox::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    return callListMethod(*this, method, args, result) || Control::call(method, args, result);
}

bool ComboBox::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("ListCount")) out = count();
    else if (is("ListIndex")) out = listIndex();
    else if (is("Text")) out = qttext::fromQString(m_combo->currentText());
    else if (is("Sorted")) out = m_sorted;
    else if (is("Style")) out = m_style;
    else if (is("NewIndex")) out = m_newIndex;
    else return false;
    return true;
}

bool ComboBox::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("ListIndex")) setListIndex(v.toInt());
    else if (is("Sorted")) m_sorted = v.toBool();
    else if (is("Style")) { m_style = std::clamp(v.toInt(), 0, 2); applyStyle(); }
    else if (is("Text")) {
        const QString t = qttext::toQString(v.toText());
        if (m_combo->isEditable())
            m_combo->setEditText(t);
        else if (const int i = m_combo->findText(t, Qt::MatchFixedString); i >= 0)
            m_combo->setCurrentIndex(i);
    } else if (is("ListCount") || is("NewIndex")) { } // read only
    else return false;
    return true;
}

void ComboBox::writeState(PropertyBag& bag) const
{
    bag.write("Style", m_style);
    bag.write("Sorted", m_sorted);
    writeItems(bag, count(), [this](int i) { return item(i); }, [this](int i) { return m_items->itemData(i); });
    bag.write("Text", qttext::fromQString(m_combo->currentText()));
}

void ComboBox::readState(const PropertyBag& bag)
{
    setOwnProperty("Style", bag.read("Style", 0));
    m_sorted = false;
    readItems(bag, *this);
    m_sorted = bag.read("Sorted", false).toBool();
    setOwnProperty("Text", bag.read("Text", ""));
}

}
