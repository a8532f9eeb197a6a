#pragma once

// KLBTab: the own tab strip. A row of tabs along the top edge over a panel, in two looks: Style 0
// shares the width in equal tabs with stepped corners and wrapping captions, any other Style
// makes each tab as wide as its caption. A click or Ctrl+Tab / Ctrl+Shift+Tab chooses the tab;
// Click follows the press.
//
// It is also a container: the controls in sight belong to the current tab. Leaving a tab records
// them under it and pushes them 75000 twips to the left; showing a tab brings its own back. In
// run mode hidden controls lose their tab stop until they are shown again.
//
// Properties by name: Tabs, CurrentTab, Caption (of the current tab), TabHeight, Style,
// WordWrap, ShowFocusRect, HighlightColor3D, LowlightColor3D, DarkColor3D, TabColor,
// SelectedTabColor, TextColor, SelectedTextColor, MousePointer, MouseIcon; BackColor, Enabled
// and the font are the common ones.

#include "forms/user_control.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

namespace controls {

class KLBTab : public forms::UserControl {
    Q_OBJECT
public:
    struct ControlEntry {
        std::string key;
        bool savedTabStop = false;
    };
    struct TabRecord {
        base::Text caption;
        std::vector<ControlEntry> controls;
        QRect hit; // where the tab was last drawn, in pixels; empty until the first paint
    };

    static constexpr int hideOffsetTwips = 75000;
    static constexpr int outOfSightTwips = -32000;

    explicit KLBTab(QWidget* parent = nullptr);

    std::string typeName() const override { return "KLBTab"; }
    forms::Control* createSibling(QWidget* parent) const override { return new KLBTab(parent); }

    void initProperties() override;
    void readProperties(const forms::PropertyBag& bag) override;
    void writeProperties(forms::PropertyBag& bag) const override;
    bool call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result) override;

    int tabs() const { return int(m_tabs.size()); }
    int currentTab() const { return m_current; }
    void setTabs(int count);
    void setCurrentTab(int tab);
    // The current tab's caption as read: an empty one reads "KLBTab " and the tab's index.
    base::Text caption() const;
    const TabRecord& tab(int index) const { return m_tabs[std::size_t(index)]; }

    // Draws the panel and every tab on the surface and records where the tabs lie.
    void drawStrip();

    // Shows the message (Windows-1252) when fewer tabs would drop one holding
    // controls; the application sets it to its message box.
    using RefusalPresenter = std::function<void(QWidget*, const std::string&)>;
    static RefusalPresenter& refusalPresenter();

    // The tab's key for a contained control: its name, and "(index)" for an array element.
    static std::string controlKey(const forms::Control& control);

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    gfx::Rgb surfaceFill() const override { return backColor(); }
    void colorsChanged() override { update(); }
    void resized() override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static base::Text defaultCaption(int index) { return base::Text("KLBTab " + std::to_string(index + 1)); }
    void stored(const char* name, bool repaint = true);
    void setMouseIcon(const QImage& icon);
    void applyPointer();

    // The drawing.
    void drawPanel(gfx::Canvas& canvas) const;
    void drawTab(gfx::Canvas& canvas, int index);
    void drawEqualWidthTab(gfx::Canvas& canvas, int index);
    void drawCaptionWidthTab(gfx::Canvas& canvas, int index);

    // The controls of the tabs.
    int findContainedControl(const std::string& key) const;
    void collectTabControls(bool hide);
    void showTabControls();
    void prepareHiddenControls();

    std::vector<TabRecord> m_tabs;
    int m_current = 0;
    int m_tabHeight = 25;
    int m_style = 0;
    bool m_wordWrap = false;
    bool m_showFocusRect = true;
    gfx::Rgb m_highlight = 0xFFFFFF;
    gfx::Rgb m_lowlight = 0x808080;
    gfx::Rgb m_dark = 0;
    gfx::Rgb m_tabColor = 0xBBC5CB;
    gfx::Rgb m_selectedTabColor = 0xC8D0D4;
    gfx::Rgb m_textColor = 0;
    gfx::Rgb m_selectedTextColor = 0;
    int m_mousePointer = 0;
    QImage m_mouseIcon;
    bool m_hasFocus = false;
    bool m_firstPaintDone = false;
};

}
