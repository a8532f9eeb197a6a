// The owner-drawn list at run time: the current item and the selected flags, keys, mouse
// selection with automatic scrolling past the edges, the scroll position, the focus and the
// in-place editor.

#include "controls/cool_list.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>

namespace controls {

namespace {

constexpr int minimumInterval = 40;

int roundedHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}

bool CoolList::setListIndex(int v)
{
    if (v < -1 || v > listCount() - 1) {
        reportError("380");
        return false;
    }
    closeEditor(false);
    if (v >= 0 && !m_items.empty()) {
        m_listIndex = v;
    } else {
        m_listIndex = -1;
        m_lastMouseY = -1;
    }
    if (m_selectMode == 0) {
        if (m_previousIndex >= 0 && m_previousIndex < listCount())
            m_selected[std::size_t(m_previousIndex)] = false;
        if (m_listIndex >= 0)
            m_selected[std::size_t(m_listIndex)] = true;
    }
    m_previousIndex = m_listIndex;
    repaintList();
    if (m_autoScrollOnSelect) {
        if (m_listIndex >= 0 && m_listIndex < topIndex())
            m_scroll->setValue(m_listIndex);
        else if (m_listIndex > topIndex() + m_visibleRows - 1)
            m_scroll->setValue(m_listIndex - m_visibleRows + 1);
    } else {
        m_autoScrollOnSelect = true;
    }
    raiseEvent("ListIndexChange");
    return true;
}

bool CoolList::setTopIndex(int v)
{
    if (v < 0 || v > listCount() - m_visibleRows) {
        reportError("380");
        return false;
    }
    m_scroll->setValue(v);
    raiseEvent("TopIndexChange");
    return true;
}

bool CoolList::setItemSelected(int index, bool on)
{
    if (index < 0 || index >= listCount()) {
        reportError("381");
        return false;
    }
    if (m_selectMode == 0) {
        if (on)
            setListIndex(index);
        return true;
    }
    m_selected[std::size_t(index)] = on;
    repaintList();
    return true;
}

void CoolList::setSelectMode(int mode)
{
    m_selectMode = mode;
    if (ambientUserMode() && mode == 0 && m_listIndex >= 0) {
        std::fill(m_selected.begin(), m_selected.end(), false);
        m_selected[std::size_t(m_listIndex)] = true;
    }
    updateScrollBar();
    repaintList();
}

void CoolList::scrolled(int value)
{
    if (value == m_lastScrollValue)
        return;
    m_lastScrollValue = value;
    m_lastMouseY = -1;
    closeEditor(false);
    repaintList();
    raiseEvent("Scroll");
    raiseEvent("TopIndexChange");
}

void CoolList::keyPressEvent(QKeyEvent* event)
{
    const int code = forms::keyCodeOf(event->key(), event->modifiers());
    const int shift = forms::shiftStateOf(event->modifiers());
    if (!m_items.empty() && m_listIndex != -1) {
        const int last = listCount() - 1;
        switch (event->key()) {
        case Qt::Key_Up:
            if (m_listIndex > 0)
                setListIndex(m_listIndex - 1);
            break;
        case Qt::Key_Down:
            if (m_listIndex < last)
                setListIndex(m_listIndex + 1);
            break;
        case Qt::Key_PageUp: setListIndex(m_listIndex > m_visibleRows ? m_listIndex - m_visibleRows : 0); break;
        case Qt::Key_PageDown:
            setListIndex(m_listIndex < listCount() - m_visibleRows - 1 ? m_listIndex + m_visibleRows : last);
            break;
        case Qt::Key_Home: setListIndex(0); break;
        case Qt::Key_End: setListIndex(last); break;
        case Qt::Key_Space:
            if (m_selectMode != 0) {
                m_selected[std::size_t(m_listIndex)] = !m_selected[std::size_t(m_listIndex)];
                repaintList();
            }
            raiseEvent("Click");
            break;
        default: break;
        }
    }
    raiseEvent("KeyDown", { code, shift });
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() < 256)
        raiseEvent("KeyPress", { int(text.at(0).unicode()) });
    event->accept();
}

void CoolList::keyReleaseEvent(QKeyEvent* event)
{
    raiseEvent("KeyUp", { forms::keyCodeOf(event->key(), event->modifiers()), forms::shiftStateOf(event->modifiers()) });
    event->accept();
}

void CoolList::focusInEvent(QFocusEvent* event)
{
    UserControl::focusInEvent(event);
    m_hasFocus = true;
    repaintList();
}

void CoolList::focusOutEvent(QFocusEvent* event)
{
    UserControl::focusOutEvent(event);
    m_hasFocus = false;
    repaintList();
}

void CoolList::raiseMouse(const char* name, QMouseEvent* event, int button)
{
    const QPointF p = event->position();
    raiseEvent(name, { button, forms::shiftStateOf(event->modifiers()), p.x(), p.y() });
}

void CoolList::surfaceMousePress(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int button = forms::mouseButtonOf(event->button());
    const double y = event->position().y();
    if (button != forms::RightButton) {
        const int i = static_cast<int>(std::floor(y / m_rowHeight)) + topIndex();
        if (i >= 0 && i < listCount()) {
            if (m_selectMode == 0) {
                m_selected[std::size_t(i)] = true;
            } else if (m_selectMode == 1) {
                m_selected[std::size_t(i)] = !m_selected[std::size_t(i)];
                m_dragValue = m_selected[std::size_t(i)];
            }
            m_lastMouseY = y;
            setListIndex(i);
        }
    }
    m_buttonDown = true;
    raiseMouse("MouseDown", event, button);
}

void CoolList::surfaceMouseMove(QMouseEvent* event)
{
    const double y = event->position().y();
    m_mouseYPixel = roundedHalfEven(y);
    const int buttons = forms::mouseButtonsOf(event->buttons());
    const int surfaceHeight = m_surface->height();
    if (m_buttonDown && (y < 0 || y > surfaceHeight)) {
        // A step at once, then one each interval while the button is held beyond the edge. The
        // move is told of once that scrolling has ended.
        const QPointF p = event->position();
        m_heldMoves.push_back({ buttons, forms::shiftStateOf(event->modifiers()), p.x(), p.y() });
        autoScrollStep();
        if (!m_heldMoves.empty())
            m_autoScroll.start(autoScrollInterval());
        return;
    }
    if (y >= 0 && y <= surfaceHeight) {
        if ((m_hoverSelection || buttons != 0)
            && roundedHalfEven(y) / m_rowHeight != roundedHalfEven(m_lastMouseY) / m_rowHeight) {
            const int i = topIndex() + roundedHalfEven(y) / m_rowHeight;
            if (i >= 0 && i < listCount()) {
                m_selected[std::size_t(i)] = m_dragValue;
                setListIndex(i);
                m_lastMouseY = y;
            }
        }
    }
    raiseMouse("MouseMove", event, buttons);
    endAutoScroll();
}

void CoolList::endAutoScroll()
{
    m_autoScroll.stop();
    std::vector<std::vector<forms::Value>> held;
    held.swap(m_heldMoves);
    for (auto& args : held)
        raiseEvent("MouseMove", std::move(args));
}

void CoolList::surfaceMouseRelease(QMouseEvent* event)
{
    m_buttonDown = false;
    m_dragValue = true;
    m_autoScroll.stop();
    raiseMouse("MouseUp", event, forms::mouseButtonOf(event->button()));
    endAutoScroll();
    if (m_listIndex >= 0 && m_surface->rect().contains(event->position().toPoint()))
        raiseEvent("Click");
}

void CoolList::surfaceDoubleClick(QMouseEvent*)
{
    m_buttonDown = true;
    if (m_listIndex >= 0)
        raiseEvent("DblClick");
}

int CoolList::autoScrollInterval() const
{
    const double interval = m_mouseYPixel < 0 ? 500 + 20.0 * m_mouseYPixel
                                              : std::nearbyint(500 - 20.0 * (m_mouseYPixel - m_surface->height() - 1));
    return std::max(minimumInterval, static_cast<int>(interval));
}

void CoolList::autoScrollStep()
{
    const bool upward = m_mouseYPixel < 0;
    const bool downward = m_mouseYPixel > m_surface->height() - 1;
    if (!m_buttonDown || (!upward && !downward)) {
        endAutoScroll();
        return;
    }
    if (upward && m_listIndex > 0) {
        if (m_selectMode == 1)
            m_selected[std::size_t(m_listIndex - 1)] = m_dragValue;
        setListIndex(m_listIndex - 1);
    } else if (downward && m_listIndex < listCount() - 1) {
        if (m_selectMode == 1)
            m_selected[std::size_t(m_listIndex + 1)] = m_dragValue;
        setListIndex(m_listIndex + 1);
    }
    if (m_autoScroll.isActive())
        m_autoScroll.setInterval(autoScrollInterval());
}

bool CoolList::editing() const { return !m_edit->isHidden(); }

void CoolList::startEdit()
{
    if (m_listIndex < 0)
        return;
    m_edit->setFont(font());
    const bool selectedLook = m_selected[std::size_t(m_listIndex)] && m_selectModeStyle != 5;
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Base, gfx::toQColor(selectedLook ? m_resolved.backSelected : m_resolved.backNormal));
    p.setColor(QPalette::Text, gfx::toQColor(selectedLook ? m_resolved.fontSelected : m_resolved.fontNormal));
    m_edit->setPalette(p);
    const int row = m_listIndex - topIndex();
    const int rowRight = row >= 0 && row < m_visibleRows ? m_rowRects[std::size_t(row)].right() : contentsRect().width();
    const int left = m_itemTextLeft + m_itemOffset;
    const int editWidth = rowRight - m_itemTextLeft - 2 * m_itemOffset;
    m_edit->setPlainText(qttext::toQString(m_items[std::size_t(m_listIndex)].text));
    if (m_wordWrap) {
        m_edit->setLineWrapMode(QTextEdit::WidgetWidth);
        m_edit->setGeometry(contentsRect().left() + left, contentsRect().top() + row * m_rowHeight + m_itemOffset, editWidth, m_rowHeight - 2 * m_itemOffset);
    } else {
        m_edit->setLineWrapMode(QTextEdit::NoWrap);
        const int t = textHeight();
        m_edit->setGeometry(contentsRect().left() + left, contentsRect().top() + roundedHalfEven(row * m_rowHeight + (m_rowHeight - t) * 0.5), editWidth, t);
    }
    m_edit->selectAll();
    m_edit->setAlignment(m_wordWrap ? (m_alignment == 1 ? Qt::AlignHCenter : m_alignment == 2 ? Qt::AlignRight : Qt::AlignLeft)
                                    : Qt::AlignLeft);
    m_edit->selectAll();
    m_edit->show();
    m_edit->setFocus();
}

void CoolList::closeEditor(bool commit)
{
    if (commit && m_listIndex >= 0)
        m_items[std::size_t(m_listIndex)].text = qttext::fromQString(m_edit->toPlainText());
    if (!editing()) {
        if (commit)
            repaintList();
        return;
    }
    m_edit->hide();
    if (m_edit->hasFocus() || hasFocus())
        setFocus();
    repaintList();
}

void CoolList::endEdit(bool modify) { closeEditor(modify); }

bool CoolList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && editing()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && !(key->modifiers() & Qt::ControlModifier)) {
                closeEditor(true);
                return true;
            }
            if (enter) {
                if (!m_wordWrap)
                    closeEditor(true);
                else
                    m_edit->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                closeEditor(false);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            closeEditor(false);
        }
    }
    return UserControl::eventFilter(watched, event);
}

}
