#pragma once

// ToolboxBar: a column of bars, each a caption over a list of items; an item shows a picture of
// the bound picture source and a caption. The selected bar is open and shows its items, the
// others show their captions only. Bars and items are numbered from 1 in the order they were
// added. A click on a bar opens it and raises BarClick (bar); a click on an enabled item selects
// it and raises ItemClick (bar, item). Changing the bars or items drops the selected item.
// Items that do not fit scroll: with the scroll bar beside them, the wheel, and the arrow keys,
// which select the enabled item above or below as a click does.
//
// Properties by name: BorderStyle (0 none, 1 single line), plus the common ones.

#include "base/text_encoding.h"
#include "controls/picture_source.h"
#include "forms/control.h"

#include <optional>
#include <string>
#include <vector>

class QScrollBar;

namespace controls {

struct ToolboxItem {
    base::Text key;
    base::Text caption;
    int icon = 0;
    base::Text tag;
    bool enabled = true;
};

struct ToolboxBarEntry {
    base::Text key;
    base::Text caption;
    base::Text tag;
    int listStyle = 0; // 0 large pictures over their captions, 1 small pictures beside them
    std::vector<ToolboxItem> items;
};

class ToolboxBar : public forms::Control {
    Q_OBJECT
public:
    explicit ToolboxBar(QWidget* parent = nullptr);

    std::string typeName() const override { return "ToolboxBar"; }
    forms::Control* createSibling(QWidget* parent) const override { return new ToolboxBar(parent); }

    void setPictures(PictureSource pictures);

    int barCount() const { return static_cast<int>(m_bars.size()); }
    // Bar b, 1..barCount(); null for another number.
    ToolboxBarEntry* bar(int b);
    const ToolboxBarEntry* bar(int b) const;
    ToolboxItem* item(int b, int i);
    void addBar(base::TextView key, base::TextView caption);
    void removeBar(int b);
    // Removes every bar with its items.
    void removeBars();
    void addItem(int b, base::TextView key, base::TextView caption, int icon);
    void removeItem(int b, int i);
    // Removes every item of bar b; the bar stays.
    void removeItems(int b);
    // The open bar, 0 when none.
    int selectedBar() const { return m_selected; }
    void selectBar(int b);
    // The selected item of the open bar, 0 when none.
    int selectedItem() const { return m_selectedItem; }
    // Opens bar b and selects its item i.
    void selectItem(int b, int i);

    // What a point of the control shows: a bar's caption (item 0) or an item of the open bar.
    struct Hit {
        int bar = 0;
        int item = 0;
    };
    std::optional<Hit> hitAt(QPoint point) const;
    // Where bar b's caption, or its item i, is drawn; null for an item scrolled out of sight.
    QRect areaOf(int b, int i = 0) const;
    // The open bar's items scrolled past above, and the bar that scrolls them.
    int firstShownItem() const { return m_firstShown; }
    QScrollBar* scrollBar() const { return m_scrollBar; }

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int itemHeight(const ToolboxBarEntry& entry) const;
    // The open bar's items' space between the captions above and below it.
    QRect itemSpace() const;
    // How many of the open bar's items the space shows whole.
    int shownItemCount() const;
    // The scroll bar fitted to the open bar's items, shown when they do not all fit.
    void fitScrollBar();
    void scrollToItem(int i);

    std::vector<ToolboxBarEntry> m_bars;
    PictureSource m_pictures;
    int m_selected = 0;
    int m_selectedItem = 0;
    int m_borderStyle = 1;
    int m_firstShown = 0;
    int m_wheelTurn = 0; // the wheel's turn not yet a whole notch, in eighths of a degree
    QScrollBar* m_scrollBar = nullptr;
};

// A toolbox list of the desktop's panels: dark grey bold Arial 9 on white.
ToolboxBar* makePanelToolbox(QWidget* parent, const QString& name);

}
