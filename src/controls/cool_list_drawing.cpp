// The owner-drawn list's layout and painting: row height, visible rows, the snapping of the
// height to whole rows, the row and text rectangles, the scroll bar and the rows in their
// highlight styles.

#include "controls/cool_list.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QTextEdit>

#include <cmath>

namespace controls {

namespace {

// The area of a rectangle kept with its right and bottom edges outside it.
QRectF area(const QRect& r) { return QRectF(r.left(), r.top(), r.right() - r.left(), r.bottom() - r.top()); }

}

// The child widget the rows are drawn on. It holds no list state: painting and mouse events go
// straight to the list's private handlers, which it can reach as a nested class.
class CoolList::Surface : public QWidget {
public:
    explicit Surface(CoolList* list)
        : QWidget(list)
        , m_list(list)
    {
        // Without tracking, Qt delivers mouse moves only while a button is held.
        setMouseTracking(true);
        // Qt no longer clears the background before a paint, so paintSurface has to cover the
        // whole widget itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_list->paintSurface(painter);
    }
    void mousePressEvent(QMouseEvent* event) override { m_list->surfaceMousePress(event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_list->surfaceMouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_list->surfaceMouseRelease(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { m_list->surfaceDoubleClick(event); }

private:
    // Not owned. The list is also this widget's Qt parent and so deletes it.
    CoolList* m_list;
};

QWidget* CoolList::makeSurface() { return new Surface(this); }

int CoolList::textHeight() const { return QFontMetrics(font()).height(); }

// Asks for the bar's own hidden flag, since isVisible would also be false while the list itself is
// not yet on screen.
bool CoolList::scrollBarShown() const { return !m_scroll->isHidden(); }

// The scroll bar's value is the top index, so whatever moves the bar also changes which items the
// rows stand for.
int CoolList::topIndex() const { return m_scroll->value(); }

// True when the item exists and has a row now: with top index 4 and 6 rows, items 4 to 9 pass. An
// index of -1 fails, so callers may pass an unset list index.
bool CoolList::inView(int index) const
{
    return index >= topIndex() && index <= topIndex() + m_visibleRows - 1 && index >= 0 && index < listCount();
}

void CoolList::resized() { layoutList(); }

void CoolList::layoutList()
{
    const int t = textHeight();
    // A fixed height smaller than the text is raised to it: with text 16 high, 10 gives 16 and 24
    // stays 24. The floor of 1 protects the division below.
    m_rowHeight = std::max(1, m_itemHeightAuto ? t : (m_itemHeight >= t ? m_itemHeight : t));
    const QRect inner = contentsRect();
    m_visibleRows = inner.height() / m_rowHeight;
    // Whole rows plus whatever the frame takes. A height of 104 with a frame of 4 and rows of 16
    // holds 6 rows, so 100 is wanted.
    const int wanted = m_visibleRows * m_rowHeight + (height() - inner.height());
    if (wanted != height()) {
        // The host answers with another resize, which finds the same values.
        resizeNow(QSize(width(), wanted));
        return;
    }
    // Holds back repaintList while the rectangles are being rebuilt; one repaint follows at the
    // end.
    m_resizing = true;
    const int barWidth = scrollBarShown() ? m_scroll->width() : 0;
    m_surface->setGeometry(inner.left(), inner.top(), std::max(0, inner.width() - barWidth), inner.height());
    m_scroll->setFixedWidth(m_scrollBarWidth);
    m_scroll->setGeometry(inner.right() + 1 - m_scrollBarWidth, inner.top(), m_scrollBarWidth, inner.height());
    // Hiding the bar makes updateScrollBar take its showing branch again if the bar is needed.
    // Otherwise the full-width rectangles computed next would keep running under the bar.
    m_scroll->hide();
    m_rowRects.assign(std::size_t(m_visibleRows), QRect());
    m_textRects.assign(std::size_t(m_visibleRows), QRect());
    computeItemRects();
    updateScrollBar();
    m_resizing = false;
    repaintList();
}

void CoolList::computeItemRects()
{
    const int h = m_rowHeight;
    const int o = m_itemOffset;
    const int w = contentsRect().width();
    for (int r = 0; r < m_visibleRows; ++r) {
        // The right and bottom edges are meant as exclusive, though QRect counts them as inside.
        // Row 2 of height 16 runs from 32 to 48, so use area() for painting; height() would give
        // 17.
        m_rowRects[std::size_t(r)] = QRect(QPoint(0, r * h), QPoint(w, r * h + h));
        m_textRects[std::size_t(r)] = QRect(QPoint(o + m_itemTextLeft, r * h + o), QPoint(w - o, r * h + h - o));
    }
}

void CoolList::setItemRightEdges(int barWidth)
{
    for (int r = 0; r < m_visibleRows; ++r) {
        m_rowRects[std::size_t(r)].setRight(contentsRect().width() - barWidth);
        m_textRects[std::size_t(r)].setRight(contentsRect().width() - m_itemOffset - barWidth);
    }
}

// Shows the bar when there are more items than rows. Page step, row edges and surface width are
// set only on the change from hidden to shown; while the bar stays up, only its maximum is
// updated.
void CoolList::updateScrollBar()
{
    if (listCount() > m_visibleRows) {
        if (m_scroll->isHidden()) {
            m_scroll->show();
            m_scroll->setPageStep(std::max(1, m_visibleRows));
            setItemRightEdges(m_scroll->width());
            const QRect inner = contentsRect();
            m_surface->setGeometry(inner.left(), inner.top(), std::max(0, inner.width() - m_scroll->width()), inner.height());
            repaintList();
        }
    } else {
        m_scroll->hide();
        setItemRightEdges(0);
        m_surface->setGeometry(contentsRect());
    }
    // A maximum below the position moves the position, with its change handling.
    m_scroll->setMaximum(std::max(0, listCount() - m_visibleRows));
}

void CoolList::repaintList()
{
    if (!m_resizing)
        m_surface->update();
}

QImage CoolList::renderRows() const
{
    QImage image(m_surface->size(), QImage::Format_RGB32);
    image.fill(gfx::toQColor(m_resolved.backNormal));
    QPainter painter(&image);
    paintSurface(painter);
    return image;
}

void CoolList::paintSurface(QPainter& painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), m_surface->size()), gfx::toQColor(m_resolved.backNormal));
    // Outside user mode the control's name is drawn in place of the items.
    if (!ambientUserMode()) {
        painter.setPen(gfx::toQColor(m_resolved.fontNormal));
        const QString caption = qttext::toQString(base::TextView(name()));
        const int captionWidth = QFontMetrics(font()).horizontalAdvance(caption);
        const int x = m_alignment == 0 ? m_itemTextLeft + m_itemOffset
            : m_alignment == 1          ? (contentsRect().width() - captionWidth) / 2
            : m_alignment == 2          ? contentsRect().width() - captionWidth - m_itemOffset
                                        : 0;
        // drawText at a point takes the baseline, hence the added ascent.
        painter.drawText(QPoint(x, m_itemOffset + QFontMetrics(font()).ascent()), caption);
        return;
    }
    if (m_items.empty())
        return;
    // May run past the last item in a short list; paintItem skips those indexes.
    for (int i = topIndex(); i <= topIndex() + m_visibleRows - 1; ++i)
        paintItem(painter, i);
    // Drawn last, or the row backgrounds would cover it.
    paintFocus(painter);
}

// Returns the picture so that the caller can place the text beside it.
QPixmap CoolList::paintIcon(QPainter& painter, const QRect& row, int icon) const
{
    if (m_pictures.size() == 0)
        return {};
    const QPixmap picture = m_pictures.at(icon);
    if (picture.isNull())
        return {};
    const int x = m_itemOffset;
    // Wrapped text starts at the top, and so does its icon. Otherwise the icon is centred: 16 high
    // in a row of 32, it sits 8 down.
    const int y = m_wordWrap ? row.top() + m_itemOffset : row.top() + (m_rowHeight - picture.height()) / 2;
    painter.drawPixmap(x, y, picture);
    return picture;
}

void CoolList::paintItem(QPainter& painter, int i) const
{
    if (!inView(i))
        return;
    QFont f = font();
    // Only highlight style 5 underlines, whatever the control's font says.
    f.setUnderline(false);
    const int r = i - topIndex();
    const QRect row = m_rowRects[std::size_t(r)];
    QRect text = m_textRects[std::size_t(r)];
    const QRectF rowArea = area(row);
    const QColor backNormal = gfx::toQColor(m_resolved.backNormal);
    const QColor backSelected = gfx::toQColor(m_resolved.backSelected);
    QColor textColour = gfx::toQColor(m_resolved.fontNormal);
    QPixmap icon;
    if (m_selected[std::size_t(i)]) {
        const int style = m_selectModeStyle;
        switch (style) {
        case 0: painter.fillRect(rowArea, backSelected); break;
        case 1: painter.fillRect(rowArea, backNormal); break;
        case 2:
        case 3: {
            // Style 2 runs from top to bottom, style 3 from left to right.
            QLinearGradient gradient(rowArea.topLeft(), style == 2 ? rowArea.bottomLeft() : rowArea.topRight());
            gradient.setColorAt(0, gfx::toQColor(m_resolved.backSelectedG1));
            gradient.setColorAt(1, gfx::toQColor(m_resolved.backSelectedG2));
            painter.fillRect(rowArea, gradient);
            break;
        }
        case 4: {
            painter.fillRect(rowArea, backNormal);
            const QRectF box = rowArea.adjusted(m_boxOffset, m_boxOffset, -m_boxOffset, -m_boxOffset);
            painter.save();
            painter.setPen(QPen(gfx::toQColor(m_resolved.boxBorder), 1));
            painter.setBrush(backSelected);
            // BoxRadius acts as a corner diameter: 8 rounds by 4.
            painter.drawRoundedRect(box, m_boxRadius / 2.0, m_boxRadius / 2.0);
            painter.restore();
            break;
        }
        case 5:
            painter.fillRect(rowArea, backNormal);
            f.setUnderline(true);
            break;
        case 6:
            if (!m_selectionPicture.isNull())
                painter.drawImage(QRect(0, row.top(), row.right(), m_rowHeight), m_selectionPicture);
            else
                painter.fillRect(rowArea, backSelected);
            break;
        default: break;
        }
        // An unknown style paints no highlight and keeps the normal text colour.
        if (style >= 0 && style <= 6)
            textColour = gfx::toQColor(m_resolved.fontSelected);
        // Comes after the background, which would hide it, and before the AND step of style 1,
        // which must tint it too.
        icon = paintIcon(painter, row, m_items[std::size_t(i)].iconSelected);
        if (style == 1) {
            // Each pixel of the row and its icon AND the highlight colour.
            painter.save();
            // Works bit by bit on each channel: 0xF0 AND 0x3C gives 0x30. White turns into the
            // highlight colour and black stays black. The text is drawn later and keeps its own
            // colour.
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            painter.fillRect(rowArea, backSelected);
            painter.restore();
        }
    } else {
        painter.fillRect(rowArea, backNormal);
        icon = paintIcon(painter, row, m_items[std::size_t(i)].icon);
    }
    // Depends on the icon actually drawn, so paintIcon must have run.
    text.setLeft(captionLeft(icon, m_itemOffset, text.left()));
    painter.setFont(f);
    painter.setPen(textColour);
    const QString shown = qttext::toQString(m_items[std::size_t(i)].text);
    painter.save();
    // Keeps long text out of the neighbouring rows; the restore lifts the clip again.
    painter.setClipRect(area(text));
    if (m_wordWrap) {
        const Qt::Alignment horizontal = m_alignment == 1 ? Qt::AlignHCenter : m_alignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(area(text), int(horizontal | Qt::AlignTop | Qt::TextWordWrap), shown);
    } else {
        // Alignment applies to wrapped text only; a single line is always at the left.
        painter.drawText(area(text), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    painter.restore();
}

void CoolList::paintFocus(QPainter& painter) const
{
    if (!m_focus || !m_hasFocus || !inView(m_listIndex))
        return;
    const QRect row = m_rowRects[std::size_t(m_listIndex - topIndex())];
    painter.save();
    QPen pen(gfx::toQColor(m_resolved.fontNormal), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past its rectangle at the right and bottom, so a row
    // of 100 by 16 is outlined as 99 by 15.
    painter.drawRect(area(row).adjusted(0, 0, -1, -1));
    painter.restore();
}

}
