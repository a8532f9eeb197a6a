#pragma once

// ucCoolList: the owner-drawn list. One column of items numbered from 0, each with a text, an
// icon and an icon for its selected look taken from the bound picture source; single or multiple
// selection, keys, click, drag and hover selection with automatic scrolling past the edges, a
// vertical scroll bar shown only when needed, in-place editing, sorting and a text search.
//
// Properties by name: Alignment, Appearance, BackNormal, BackSelected, BackSelectedG1,
// BackSelectedG2, BorderStyle, BoxBorder, BoxOffset, BoxRadius, Focus, FontNormal, FontSelected,
// HoverSelection, ItemHeight, ItemHeightAuto, ItemOffset, ItemTextLeft, ListCount, ListIndex,
// MouseIcon (a picture), MousePointer, OrderType, ScrollBarWidth, SelectedCount, SelectMode, SelectModeStyle, TopIndex,
// WordWrap; indexed ItemText, ItemIcon, ItemIconSelected, ItemSelected. Methods: AddItem,
// InsertItem, ModifyItem, RemoveItem, FindFirst, Clear, order, StartEdit, EndEdit. A refused call
// or setting reports error 381 (a bad item index) or 380 (a bad value) and changes nothing.
//
// Events: Click, DblClick, KeyDown, KeyPress, KeyUp, ListIndexChange, MouseDown, MouseMove,
// MouseUp, Scroll, TopIndexChange.

#include "controls/picture_source.h"
#include "forms/user_control.h"

#include <QImage>
#include <QRect>
#include <QTimer>

#include <cstdint>
#include <string>
#include <vector>

class QScrollBar;
class QTextEdit;

namespace controls {

struct CoolListItem {
    base::Text text;
    std::int16_t icon = 0;
    std::int16_t iconSelected = 0;
};

class CoolList : public forms::UserControl {
    Q_OBJECT
public:
    explicit CoolList(QWidget* parent = nullptr);
    ~CoolList() override;

    std::string typeName() const override { return "ucCoolList"; }
    forms::Control* createSibling(QWidget* parent) const override { return new CoolList(parent); }

    void initProperties() override;
    void readProperties(const forms::PropertyBag& bag) override;
    void writeProperties(forms::PropertyBag& bag) const override;

    // Item operations; false when refused.
    void setImageList(PictureSource pictures);
    const PictureSource& imageList() const { return m_pictures; }
    bool addItem(base::TextView text, std::int16_t icon, std::int16_t iconSelected);
    bool insertItem(int index, base::TextView text, std::int16_t icon, std::int16_t iconSelected);
    // The text is kept when it reads as the number 0, an icon when its number is negative.
    bool modifyItem(int index, const forms::Value& text, std::int16_t icon, std::int16_t iconSelected);
    bool removeItem(int index);
    // The first item from start on whose lower-cased text begins with (startWith) or holds past
    // its first character (otherwise) the lower-cased text; -1 when none, or on an empty list.
    int findFirst(base::TextView text, int start, bool startWith) const;
    void clear();
    void order();

    int listCount() const { return static_cast<int>(m_items.size()); }
    const CoolListItem& item(int index) const { return m_items[std::size_t(index)]; }
    bool itemSelected(int index) const { return m_selected[std::size_t(index)]; }
    int selectedCount() const;
    int listIndex() const { return m_listIndex; }
    bool setListIndex(int index);
    int topIndex() const;
    bool setTopIndex(int index);
    bool setItemSelected(int index, bool on);
    void setSelectMode(int mode);

    // Layout as last computed.
    int rowHeight() const { return m_rowHeight; }
    int visibleRows() const { return m_visibleRows; }
    QRect rowRect(int row) const { return m_rowRects.at(std::size_t(row)); }
    QRect textRect(int row) const { return m_textRects.at(std::size_t(row)); }
    bool scrollBarShown() const;
    QScrollBar* scrollBar() const { return m_scroll; }
    QWidget* listSurface() const { return m_surface; }
    QTextEdit* editor() const { return m_edit; }
    bool editing() const;

    void startEdit();
    void endEdit(bool modify);

    // The rows as painted now, as the surface shows them.
    QImage renderRows() const;

    forms::Value indexedProperty(std::string_view name, int index) const override;
    bool setIndexedProperty(std::string_view name, int index, const forms::Value& value) override;
    bool call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result) override;

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    void resized() override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Surface;
    friend class Surface;

    // Layout and drawing.
    QWidget* makeSurface();
    int textHeight() const;
    void layoutList();
    void computeItemRects();
    void setItemRightEdges(int width);
    void updateScrollBar();
    void repaintList();
    void paintSurface(QPainter& painter) const;
    void paintItem(QPainter& painter, int index) const;
    // The picture drawn, null when there is none.
    QPixmap paintIcon(QPainter& painter, const QRect& row, int icon) const;
    void paintFocus(QPainter& painter) const;
    bool inView(int index) const;
    void refreshResolvedColours();
    void applyFrame();
    void applyCursor();
    int frameWidth() const;

    // Input.
    void scrolled(int value);
    void surfaceMousePress(QMouseEvent* event);
    void surfaceMouseMove(QMouseEvent* event);
    void surfaceMouseRelease(QMouseEvent* event);
    void surfaceDoubleClick(QMouseEvent* event);
    void autoScrollStep();
    // Stops automatic scrolling and tells of the moves held while it ran.
    void endAutoScroll();
    int autoScrollInterval() const;
    void closeEditor(bool commit);
    void raiseMouse(const char* name, QMouseEvent* event, int button);

    std::vector<CoolListItem> m_items;
    std::vector<bool> m_selected;
    PictureSource m_pictures;
    QWidget* m_surface;
    QScrollBar* m_scroll;
    QTextEdit* m_edit;
    QTimer m_autoScroll;
    std::vector<std::vector<forms::Value>> m_heldMoves; // MouseMove arguments held while scrolling

    int m_listIndex = -1;
    int m_previousIndex = -1;
    int m_rowHeight = 1;
    int m_visibleRows = 0;
    std::vector<QRect> m_rowRects;
    std::vector<QRect> m_textRects;
    bool m_autoScrollOnSelect = true;
    int m_lastScrollValue = 0;
    double m_lastMouseY = -1;
    int m_mouseYPixel = 0;
    bool m_buttonDown = false;
    bool m_dragValue = false;
    bool m_hasFocus = false;
    bool m_resizing = false;

    int m_alignment = 0;
    int m_appearance = 1;
    gfx::Rgb m_backNormal = 0x80000005;
    gfx::Rgb m_backSelected = 0x8000000D;
    gfx::Rgb m_backSelectedG1 = 0x8000000D;
    gfx::Rgb m_backSelectedG2 = 0x80000005;
    int m_borderStyle = 1;
    gfx::Rgb m_boxBorder = 0x8000000E;
    int m_boxOffset = 1;
    int m_boxRadius = 0;
    bool m_focus = true;
    gfx::Rgb m_fontNormal = 0x80000008;
    gfx::Rgb m_fontSelected = 0x8000000E;
    bool m_hoverSelection = false;
    int m_itemHeight = 0;
    bool m_itemHeightAuto = true;
    int m_itemOffset = 0;
    int m_itemTextLeft = 2;
    int m_mousePointer = 0;
    QImage m_mouseIcon;
    int m_orderType = 0;
    int m_scrollBarWidth = 13;
    QImage m_selectionPicture;
    int m_selectMode = 0;
    int m_selectModeStyle = 0;
    bool m_wordWrap = true;

    struct Resolved {
        gfx::Rgb backNormal, backSelected, backSelectedG1, backSelectedG2, boxBorder, fontNormal, fontSelected;
    } m_resolved {};
};

}
