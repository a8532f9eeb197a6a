#include "controls/list_view.h"

#include "base/text.h"
#include "forms/size_watch.h"

#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace controls {

namespace {

enum ItemRole { KeyRole = Qt::UserRole + 1, IconRole, GhostedRole, ForeRole, LeftRole, TopRole };

constexpr int reportView = 3;

// A list view whose items can be placed by the program.
class PlacedListView : public QListView {
public:
    using QListView::QListView;
    using QListView::setPositionForIndex;
};

}

ListView::ListView(QWidget* parent)
    : Control(parent)
    , m_model(new QStandardItemModel(0, 1, this))
    , m_stack(new QStackedWidget(this))
    , m_icons(new PlacedListView(m_stack))
    , m_report(new QTreeView(m_stack))
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    setForeColor(gfx::systemColorValue(gfx::WindowText));
    resize(200, 150);
    setClickOnRelease(false);
    m_icons->setModel(m_model);
    m_report->setModel(m_model);
    m_icons->setSelectionModel(m_report->selectionModel());
    for (QAbstractItemView* view : { static_cast<QAbstractItemView*>(m_icons), static_cast<QAbstractItemView*>(m_report) }) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    m_report->setRootIsDecorated(false);
    m_report->setItemsExpandable(false);
    m_report->header()->setSectionsMovable(false);
    m_stack->addWidget(m_icons);
    m_stack->addWidget(m_report);
    setInner(m_stack);
    applyView();
    applyFrame();
    for (QAbstractItemView* view : { static_cast<QAbstractItemView*>(m_icons), static_cast<QAbstractItemView*>(m_report) })
        forms::whenSized(*view->viewport(), [this] {
            if (!m_background.isNull() && m_pictureAlignment != 5)
                applyBackground();
        });
}

forms::Control* ListView::createSibling(QWidget* parent) const { return new ListView(parent); }

void ListView::setPictures(PictureSource pictures)
{
    m_pictures = std::move(pictures);
    const QPixmap first = m_pictures.at(1);
    if (!first.isNull()) {
        m_icons->setIconSize(first.size());
        m_report->setIconSize(QSize(16, 16));
    }
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStandardItem* item = m_model->item(r);
        item->setIcon(iconOf(item->data(IconRole).toInt(), item->data(GhostedRole).toBool()));
    }
    for (int c = 0; c < columnCount(); ++c)
        if (QStandardItem* header = m_model->horizontalHeaderItem(c))
            header->setIcon(iconOf(header->data(IconRole).toInt(), false));
}

QIcon ListView::iconOf(int icon, bool ghosted) const
{
    const QPixmap picture = m_pictures.at(icon);
    if (picture.isNull())
        return {};
    if (!ghosted)
        return QIcon(picture);
    QIcon plain(picture);
    return QIcon(plain.pixmap(picture.size(), QIcon::Disabled));
}

void ListView::setBackgroundPicture(const QPixmap& picture)
{
    m_background = picture;
    applyBackground();
}

void ListView::clearColumns()
{
    m_columns.clear();
    m_model->setColumnCount(1);
    m_model->setHorizontalHeaderItem(0, new QStandardItem());
    m_report->setHeaderHidden(true);
}

bool ListView::addColumn(int position, base::TextView text, int width, int icon)
{
    if (position < 1 || position > columnCount() + 1)
        return false;
    m_columns.insert(m_columns.begin() + (position - 1), base::Text(text));
    // The headers move; the texts of the items stay under their columns.
    std::vector<int> icons(m_columns.size(), 0);
    for (int c = 0, from = 0; c < columnCount(); ++c) {
        if (c == position - 1) {
            icons[std::size_t(c)] = icon;
            continue;
        }
        const QStandardItem* old = m_model->horizontalHeaderItem(from++);
        icons[std::size_t(c)] = old ? old->data(IconRole).toInt() : 0;
    }
    m_model->setColumnCount(std::max(1, columnCount()));
    for (int c = 0; c < columnCount(); ++c) {
        auto* header = new QStandardItem(qttext::toQString(m_columns[std::size_t(c)]));
        header->setData(icons[std::size_t(c)], IconRole);
        header->setIcon(iconOf(icons[std::size_t(c)], false));
        m_model->setHorizontalHeaderItem(c, header);
    }
    if (width > 0)
        m_report->setColumnWidth(position - 1, toPixels(width));
    m_report->setHeaderHidden(false);
    return true;
}

base::Text ListView::columnText(int column) const
{
    return column >= 1 && column <= columnCount() ? m_columns[std::size_t(column - 1)] : base::Text();
}

void ListView::clearItems() { m_model->removeRows(0, m_model->rowCount()); }

int ListView::itemCount() const { return m_model->rowCount(); }

QStandardItem* ListView::itemAt(int i) const { return i >= 1 && i <= itemCount() ? m_model->item(i - 1) : nullptr; }

bool ListView::addItem(base::TextView key, base::TextView text, int icon)
{
    const QString wanted = qttext::toQString(key);
    if (!key.empty())
        for (int r = 0; r < m_model->rowCount(); ++r)
            if (m_model->item(r)->data(KeyRole).toString() == wanted)
                return false;
    auto* item = new QStandardItem(qttext::toQString(text));
    item->setEditable(false);
    item->setData(wanted, KeyRole);
    item->setData(icon, IconRole);
    item->setIcon(iconOf(icon, false));
    if (m_checkboxes) {
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
    }
    QList<QStandardItem*> row { item };
    for (int c = 1; c < m_model->columnCount(); ++c) {
        auto* sub = new QStandardItem();
        sub->setEditable(false);
        row.append(sub);
    }
    m_model->appendRow(row);
    sortWhenSorted();
    return true;
}

std::optional<base::Text> ListView::itemText(int i, int sub) const
{
    const QStandardItem* item = itemAt(i);
    if (!item || sub < 0 || (sub > 0 && sub >= columnCount()))
        return std::nullopt;
    const QStandardItem* cell = sub == 0 ? item : m_model->item(i - 1, sub);
    return cell ? qttext::fromQString(cell->text()) : base::Text();
}

bool ListView::setItemText(int i, int sub, base::TextView text)
{
    QStandardItem* item = itemAt(i);
    if (!item || sub < 0 || (sub > 0 && sub >= columnCount()))
        return false;
    if (sub == 0) {
        item->setText(qttext::toQString(text));
        sortWhenSorted();
        return true;
    }
    QStandardItem* cell = m_model->item(i - 1, sub);
    if (!cell) {
        cell = new QStandardItem();
        cell->setEditable(false);
        m_model->setItem(i - 1, sub, cell);
    }
    cell->setText(qttext::toQString(text));
    return true;
}

std::optional<base::Text> ListView::itemKey(int i) const
{
    const QStandardItem* item = itemAt(i);
    return item ? std::optional(qttext::fromQString(item->data(KeyRole).toString())) : std::nullopt;
}

bool ListView::setItemKey(int i, base::TextView key)
{
    QStandardItem* item = itemAt(i);
    if (!item)
        return false;
    const QString wanted = qttext::toQString(key);
    if (!key.empty())
        for (int r = 0; r < m_model->rowCount(); ++r)
            if (r != i - 1 && m_model->item(r)->data(KeyRole).toString() == wanted)
                return false;
    item->setData(wanted, KeyRole);
    return true;
}

std::optional<ListViewItemState> ListView::itemState(int i) const
{
    const QStandardItem* item = itemAt(i);
    if (!item)
        return std::nullopt;
    ListViewItemState state;
    state.selected = m_report->selectionModel()->isRowSelected(i - 1, {});
    state.bold = item->font().bold();
    state.ghosted = item->data(GhostedRole).toBool();
    state.checked = item->checkState() == Qt::Checked;
    state.foreColor = item->data(ForeRole).isValid() ? item->data(ForeRole).toUInt() : foreColor();
    state.icon = item->data(IconRole).toInt();
    state.left = item->data(LeftRole).toInt();
    state.top = item->data(TopRole).toInt();
    return state;
}

bool ListView::setItemSelected(int i, bool on)
{
    if (!itemAt(i))
        return false;
    const QModelIndex index = m_model->index(i - 1, 0);
    QItemSelectionModel* selection = m_report->selectionModel();
    if (on) {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    return true;
}

bool ListView::setItemBold(int i, bool on)
{
    QStandardItem* item = itemAt(i);
    if (!item)
        return false;
    QFont f = item->font();
    f.setBold(on);
    item->setFont(f);
    return true;
}

bool ListView::setItemGhosted(int i, bool on)
{
    QStandardItem* item = itemAt(i);
    if (!item)
        return false;
    item->setData(on, GhostedRole);
    item->setIcon(iconOf(item->data(IconRole).toInt(), on));
    return true;
}

bool ListView::setItemChecked(int i, bool on)
{
    QStandardItem* item = itemAt(i);
    if (!item)
        return false;
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return true;
}

bool ListView::setItemForeColor(int i, gfx::Rgb colour)
{
    QStandardItem* item = itemAt(i);
    if (!item)
        return false;
    item->setData(colour, ForeRole);
    item->setForeground(gfx::toQColor(colour));
    return true;
}

bool ListView::setItemPlace(int i, int left, int top, int width)
{
    QStandardItem* item = itemAt(i);
    if (!item)
        return false;
    item->setData(left, LeftRole);
    item->setData(top, TopRole);
    if (width > 0)
        item->setSizeHint(QSize(toPixels(width), item->sizeHint().height()));
    static_cast<PlacedListView*>(m_icons)->setPositionForIndex(QPoint(toPixels(left), toPixels(top)), item->index());
    return true;
}

std::optional<int> ListView::selectedItem() const
{
    const QModelIndexList rows = m_report->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().row() + 1;
}

void ListView::sortWhenSorted()
{
    if (m_sorted)
        m_model->sort(0, Qt::AscendingOrder);
}

void ListView::applyView()
{
    if (m_view == reportView) {
        m_stack->setCurrentWidget(m_report);
        setInnerViewport(m_report->viewport());
        return;
    }
    m_icons->setViewMode(m_view == 0 ? QListView::IconMode : QListView::ListMode);
    m_icons->setFlow(m_view == 2 ? QListView::TopToBottom : QListView::LeftToRight);
    m_icons->setWrapping(true);
    m_icons->setResizeMode(QListView::Adjust);
    m_stack->setCurrentWidget(m_icons);
    setInnerViewport(m_icons->viewport());
    applyArrange();
}

void ListView::applyArrange()
{
    if (m_view != 0)
        return;
    m_icons->setMovement(m_arrange == 0 ? QListView::Free : QListView::Static);
    if (m_arrange != 0)
        m_icons->setFlow(m_arrange == 1 ? QListView::TopToBottom : QListView::LeftToRight);
}

void ListView::applyFrame()
{
    for (QFrame* view : { static_cast<QFrame*>(m_icons), static_cast<QFrame*>(m_report) }) {
        view->setFrameShape(m_borderStyle == 0 ? QFrame::NoFrame : m_appearance == 0 ? QFrame::Box : QFrame::StyledPanel);
        view->setFrameShadow(m_appearance == 0 ? QFrame::Plain : QFrame::Sunken);
    }
}

void ListView::applyBackground()
{
    for (QAbstractItemView* view : { static_cast<QAbstractItemView*>(m_icons), static_cast<QAbstractItemView*>(m_report) }) {
        QPalette p = view->palette();
        const QColor back = gfx::toQColor(backColor());
        if (m_background.isNull()) {
            p.setBrush(QPalette::Base, back);
        } else if (m_pictureAlignment == 5) {
            p.setBrush(QPalette::Base, QBrush(back, m_background));
        } else {
            const QSize size = view->viewport()->size().expandedTo(QSize(1, 1));
            QPixmap canvas(size);
            canvas.fill(back);
            QPainter painter(&canvas);
            const int right = size.width() - m_background.width();
            const int bottom = size.height() - m_background.height();
            const QPoint at = m_pictureAlignment == 1 ? QPoint(right, 0)
                : m_pictureAlignment == 2             ? QPoint(0, bottom)
                : m_pictureAlignment == 3             ? QPoint(right, bottom)
                : m_pictureAlignment == 4             ? QPoint(right / 2, bottom / 2)
                                                      : QPoint(0, 0);
            painter.drawPixmap(at, m_background);
            p.setBrush(QPalette::Base, QBrush(canvas));
        }
        p.setColor(QPalette::Text, gfx::toQColor(foreColor()));
        view->setPalette(p);
    }
}

void ListView::colorsChanged()
{
    Control::colorsChanged();
    applyBackground();
}

bool ListView::getOwnProperty(std::string_view name, forms::Value& out) const
{
    auto is = [&](const char* n) { return base::equalsIgnoringCase(name, n); };
    if (is("View")) out = m_view;
    else if (is("Sorted")) out = m_sorted;
    else if (is("Arrange")) out = m_arrange;
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("Appearance")) out = m_appearance;
    else if (is("PictureAlignment")) out = m_pictureAlignment;
    else if (is("ImageList")) out = m_imageList;
    else if (is("Checkboxes")) out = m_checkboxes;
    else return false;
    return true;
}

bool ListView::setOwnProperty(std::string_view name, const forms::Value& v)
{
    auto is = [&](const char* n) { return base::equalsIgnoringCase(name, n); };
    if (is("View")) {
        m_view = std::clamp(v.toInt(), 0, reportView);
        applyView();
    } else if (is("Sorted")) {
        m_sorted = v.toBool();
        sortWhenSorted();
    } else if (is("Arrange")) {
        m_arrange = std::clamp(v.toInt(), 0, 2);
        applyArrange();
    } else if (is("BorderStyle")) {
        m_borderStyle = std::clamp(v.toInt(), 0, 1);
        applyFrame();
    } else if (is("Appearance")) {
        m_appearance = std::clamp(v.toInt(), 0, 1);
        applyFrame();
    } else if (is("PictureAlignment")) {
        m_pictureAlignment = std::clamp(v.toInt(), 0, 5);
        applyBackground();
    } else if (is("ImageList")) m_imageList = v.toInt();
    else if (is("Checkboxes")) m_checkboxes = v.toBool();
    else return false;
    return true;
}

std::vector<std::string_view> ListView::ownPropertyNames() const
{
    return { "View", "Sorted", "Arrange", "BorderStyle", "Appearance", "PictureAlignment", "Checkboxes" };
}

}
