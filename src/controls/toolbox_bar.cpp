/*
 * Draws a stack of captioned bars of which one is open and shows its items, and turns mouse and
 * arrow keys into selections and events. The open bar, the selected item and the scroll offset are
 * the shared state, and 0 means no bar or no item. Changes to bars, items or size go through
 * fitScrollBar, which brings the offset back into range and repaints. Painting and hit testing
 * both take their rectangles from areaOf, so a click lands on what is drawn there.
 */
#include "controls/toolbox_bar.h"

#include "base/text.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace controls {

namespace {

// Heights in pixels; the layout, the row count and the hit test all rest on them.
constexpr int captionHeight = 22;
constexpr int largeItemHeight = 56;
constexpr int smallItemHeight = 22;

}

ToolboxBar::ToolboxBar(QWidget* parent)
    : Control(parent)
{
    setBackColor(gfx::systemColorValue(gfx::ButtonFace));
    setForeColor(gfx::systemColorValue(gfx::ButtonText));
    setClickOnRelease(false);
    // A click gives the control the focus it needs to receive the arrow keys; Tab does not stop
    // here.
    setFocusPolicy(Qt::ClickFocus);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->hide();
    // The scroll bar's value is the number of items scrolled past, so 0 shows item 1 first.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int first) {
        m_firstShown = first;
        update();
    });
    resize(150, 200);
}

void ToolboxBar::setPictures(PictureSource pictures)
{
    m_pictures = std::move(pictures);
    update();
}

// Gives null for 0, which covers the case of no open bar. The pointer goes into the vector, so
// adding or removing bars can invalidate it.
ToolboxBarEntry* ToolboxBar::bar(int b) { return b >= 1 && b <= barCount() ? &m_bars[std::size_t(b - 1)] : nullptr; }

const ToolboxBarEntry* ToolboxBar::bar(int b) const { return b >= 1 && b <= barCount() ? &m_bars[std::size_t(b - 1)] : nullptr; }

ToolboxItem* ToolboxBar::item(int b, int i)
{
    ToolboxBarEntry* entry = bar(b);
    return entry && i >= 1 && i <= int(entry->items.size()) ? &entry->items[std::size_t(i - 1)] : nullptr;
}

void ToolboxBar::addBar(base::TextView key, base::TextView caption)
{
    m_bars.push_back({ base::Text(key), base::Text(caption), {}, 0, {} });
    // The first bar added opens by itself; later ones leave the open bar as it is.
    m_selectedItem = 0;
    if (m_selected == 0)
        m_selected = 1;
    fitScrollBar();
}

void ToolboxBar::removeBar(int b)
{
    if (!bar(b))
        return;
    m_bars.erase(m_bars.begin() + (b - 1));
    m_selectedItem = 0;
    // The open bar stays open; when it went, the one now in its place opens.
    if (m_selected > b)
        --m_selected;
    // Removing open bar 3 of 3 opens bar 2, and removing the only bar gives 0.
    m_selected = std::min(m_selected, barCount());
    fitScrollBar();
}

void ToolboxBar::removeBars()
{
    m_bars.clear();
    m_selected = 0;
    m_selectedItem = 0;
    m_firstShown = 0;
    fitScrollBar();
}

void ToolboxBar::addItem(int b, base::TextView key, base::TextView caption, int icon)
{
    if (ToolboxBarEntry* entry = bar(b)) {
        entry->items.push_back({ base::Text(key), base::Text(caption), icon, {}, true });
        m_selectedItem = 0;
        fitScrollBar();
    }
}

void ToolboxBar::removeItem(int b, int i)
{
    ToolboxBarEntry* entry = bar(b);
    if (entry && i >= 1 && i <= int(entry->items.size())) {
        entry->items.erase(entry->items.begin() + (i - 1));
        m_selectedItem = 0;
        fitScrollBar();
    }
}

void ToolboxBar::removeItems(int b)
{
    if (ToolboxBarEntry* entry = bar(b)) {
        entry->items.clear();
        m_selectedItem = 0;
        m_firstShown = 0;
        fitScrollBar();
    }
}

void ToolboxBar::selectBar(int b)
{
    if (bar(b)) {
        m_selected = b;
        m_selectedItem = 0;
        m_firstShown = 0;
        fitScrollBar();
    }
}

// Disabled items are accepted here; the mouse and key handlers do their own check for them. The
// scroll offset belongs to the bar that was open, so opening another starts from the top.
void ToolboxBar::selectItem(int b, int i)
{
    if (item(b, i)) {
        if (b != m_selected)
            m_firstShown = 0;
        // Set before scrollToItem, which measures the rows of the open bar.
        m_selected = b;
        m_selectedItem = i;
        scrollToItem(i);
    }
}

int ToolboxBar::itemHeight(const ToolboxBarEntry& entry) const { return entry.listStyle == 0 ? largeItemHeight : smallItemHeight; }

// The room between the captions above and below. With height 200, three bars and the second open,
// it runs from 44 to 178, 134 pixels; a control too low for its captions gets 0.
QRect ToolboxBar::itemSpace() const
{
    const int top = m_selected * captionHeight;
    const int bottom = height() - (barCount() - m_selected) * captionHeight;
    return QRect(0, top, width(), std::max(0, bottom - top));
}

int ToolboxBar::shownItemCount() const
{
    const ToolboxBarEntry* entry = bar(m_selected);
    // Only whole rows count: 134 pixels hold 2 large items or 6 small ones.
    return entry ? itemSpace().height() / itemHeight(*entry) : 0;
}

// Has to run after any change to the items, the open bar or the size, because it alone sets the
// scroll range and clamps the offset.
void ToolboxBar::fitScrollBar()
{
    const ToolboxBarEntry* entry = bar(m_selected);
    const int shown = shownItemCount();
    // 10 items with 6 shown leave 4 to scroll past. When not one row fits, the range is 0 and the
    // scroll bar is hidden.
    const int past = entry && shown > 0 ? std::max(0, int(entry->items.size()) - shown) : 0;
    m_firstShown = std::clamp(m_firstShown, 0, past);
    const QRect space = itemSpace();
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollBar);
    {
        // Without the blocker, setting the range or value could call the valueChanged handler
        // halfway through; the offset is already right and the repaint follows below.
        const QSignalBlocker quiet(m_scrollBar);
        m_scrollBar->setRange(0, past);
        m_scrollBar->setPageStep(std::max(1, shown));
        m_scrollBar->setValue(m_firstShown);
    }
    // QRect::right() is the last pixel inside, so 1 is added: width 150 and thickness 16 give x
    // 134.
    m_scrollBar->setGeometry(space.right() - thickness + 1, space.top(), thickness, space.height());
    m_scrollBar->setVisible(past > 0);
    update();
}

// Moves the offset no further than needed. With 6 rows shown from the top, item 8 gives offset 2
// and shows items 3 to 8; going back to item 1 gives 0.
void ToolboxBar::scrollToItem(int i)
{
    const int shown = std::max(1, shownItemCount());
    if (i - 1 < m_firstShown)
        m_firstShown = i - 1;
    else if (i > m_firstShown + shown)
        m_firstShown = i - shown;
    fitScrollBar();
}

// Item 0 asks for the bar's caption. The item number is not checked against the item count, so
// callers pass only existing ones. An empty rectangle means not shown.
QRect ToolboxBar::areaOf(int b, int i) const
{
    // The captions of the bars down to the open one stand at the top, the others at the bottom;
    // the open bar's items fill the space between, beside the scroll bar when they do not fit.
    if (!bar(b))
        return {};
    // With height 200, three bars and the second open, captions stand at 0, 22 and 178, the last
    // just where the item space ends.
    const int top = b <= m_selected ? (b - 1) * captionHeight : height() - (barCount() - b + 1) * captionHeight;
    if (i == 0)
        return QRect(0, top, width(), captionHeight);
    if (b != m_selected || i - 1 < m_firstShown)
        return {};
    const ToolboxBarEntry& entry = m_bars[std::size_t(b - 1)];
    const QRect space = itemSpace();
    const int itemTop = space.top() + (i - 1 - m_firstShown) * itemHeight(entry);
    // isVisibleTo gives the right answer even while the window itself is not yet shown.
    const int itemWidth = m_scrollBar->isVisibleTo(this) ? m_scrollBar->x() : width();
    const QRect area(0, itemTop, itemWidth, itemHeight(entry));
    // A row that would be cut at the bottom is left out whole, which agrees with shownItemCount.
    return area.bottom() <= space.bottom() ? area : QRect();
}

// An item scrolled away or cut off has an empty rectangle, which contains no point and so is never
// hit.
std::optional<ToolboxBar::Hit> ToolboxBar::hitAt(QPoint point) const
{
    for (int b = 1; b <= barCount(); ++b) {
        if (areaOf(b).contains(point))
            return Hit { b, 0 };
        if (b == m_selected)
            for (int i = 1; i <= int(m_bars[std::size_t(b - 1)].items.size()); ++i)
                if (areaOf(b, i).contains(point))
                    return Hit { b, i };
    }
    return std::nullopt;
}

void ToolboxBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), gfx::toQColor(gfx::resolveColor(backColor())));
    const QColor text = gfx::toQColor(gfx::resolveColor(foreColor()));
    for (int b = 1; b <= barCount(); ++b) {
        const ToolboxBarEntry& entry = m_bars[std::size_t(b - 1)];
        // A bar's heading is framed in the control's own colours and font.
        const QRect caption = areaOf(b);
        painter.setPen(text);
        painter.drawRect(caption.adjusted(0, 0, -1, -1));
        painter.drawText(caption, Qt::AlignCenter, qttext::toQString(entry.caption));
        if (b != m_selected)
            continue;
        // Rows run downwards, so the first one without an area ends the loop; none after it can
        // fit.
        for (int i = m_firstShown + 1; i <= int(entry.items.size()); ++i) {
            const QRect area = areaOf(b, i);
            if (area.isNull())
                break;
            const ToolboxItem& it = entry.items[std::size_t(i - 1)];
            // The highlight is filled first so that picture and caption stay on top of it.
            if (i == m_selectedItem)
                painter.fillRect(area.adjusted(1, 1, -1, -1), palette().color(QPalette::Inactive, QPalette::Highlight).lighter(150));
            const QPixmap picture = m_pictures.at(it.icon);
            painter.setPen(it.enabled ? text : palette().color(QPalette::Disabled, QPalette::Text));
            if (entry.listStyle == 0) {
                if (!picture.isNull())
                    painter.drawPixmap(area.center().x() - picture.width() / 2, area.top() + 4, picture);
                painter.drawText(area.adjusted(2, 0, -2, -2), Qt::AlignHCenter | Qt::AlignBottom, qttext::toQString(it.caption));
            } else {
                if (!picture.isNull())
                    painter.drawPixmap(4, area.center().y() - picture.height() / 2, picture);
                // A picture 16 wide keeps the caption at 24, as 4 + 16 + 4 is also 24; one 32 wide
                // moves it to 40.
                const int left = captionLeft(picture, 4, area.left() + 24) - area.left();
                painter.drawText(area.adjusted(left, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, qttext::toQString(it.caption));
            }
        }
    }
    if (m_borderStyle == 1) {
        painter.setPen(text);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ToolboxBar::mouseReleaseEvent(QMouseEvent* event)
{
    Control::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const auto hit = hitAt(event->position().toPoint());
    if (!hit)
        return;
    if (hit->item == 0) {
        // The state changes before the event, so a handler already sees the new bar open. The hit
        // is a copy and stays valid whatever the handler does to the bars.
        selectBar(hit->bar);
        raiseEvent("BarClick", { hit->bar });
    } else if (item(hit->bar, hit->item)->enabled) {
        selectItem(hit->bar, hit->item);
        raiseEvent("ItemClick", { hit->bar, hit->item });
    }
}

void ToolboxBar::wheelEvent(QWheelEvent* event)
{
    if (!m_scrollBar->isVisibleTo(this)) {
        // Lets the parent have the wheel when there is nothing to scroll.
        event->ignore();
        return;
    }
    // An item a notch; the fine steps of a touchpad add up to notches.
    m_wheelTurn += event->angleDelta().y();
    // Division drops the fraction and the rest is kept: three turns of -50 make -150, one notch
    // down with -30 left over.
    const int notches = m_wheelTurn / 120;
    m_wheelTurn -= notches * 120;
    // The scroll bar limits the value to its range, and its signal updates the offset and
    // repaints.
    m_scrollBar->setValue(m_scrollBar->value() - notches);
    event->accept();
}

void ToolboxBar::keyPressEvent(QKeyEvent* event)
{
    Control::keyPressEvent(event);
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    const ToolboxBarEntry* entry = bar(m_selected);
    if (step == 0 || !entry)
        return;
    // Disabled items are stepped over and the ends do not wrap. With nothing selected, Down starts
    // at item 1, while Up starts at -1 and does nothing.
    for (int i = m_selectedItem + step; i >= 1 && i <= int(entry->items.size()); i += step) {
        if (!entry->items[std::size_t(i - 1)].enabled)
            continue;
        const int b = m_selected;
        selectItem(b, i);
        raiseEvent("ItemClick", { b, i });
        // Leaves at once because the handler may have changed the bars, and the entry pointer with
        // them.
        return;
    }
}

void ToolboxBar::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    // A new height changes how many rows fit, and a new width moves the scroll bar.
    fitScrollBar();
}

bool ToolboxBar::getOwnProperty(std::string_view name, forms::Value& out) const
{
    if (!base::equalsIgnoringCase(name, "BorderStyle"))
        return false;
    out = m_borderStyle;
    return true;
}

bool ToolboxBar::setOwnProperty(std::string_view name, const forms::Value& v)
{
    if (!base::equalsIgnoringCase(name, "BorderStyle"))
        return false;
    m_borderStyle = std::clamp(v.toInt(), 0, 1);
    update();
    return true;
}

// Replaces the constructor's system colours with fixed ones and sets a bold font; the parent, when
// given, owns the result.
ToolboxBar* makePanelToolbox(QWidget* parent, const QString& name)
{
    auto* list = new ToolboxBar(parent);
    list->setObjectName(name);
    list->setBackColor(0xFFFFFF);
    list->setForeColor(0x303030);
    QFont font("Arial");
    font.setPointSizeF(9);
    font.setBold(true);
    list->setFont(font);
    return list;
}

}
