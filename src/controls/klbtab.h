#pragma once

// KLBTab: the own tab strip. Tabs (1 or more), CurrentTab (0-based, held within the tabs; set
// from code it raises no event), Caption (of the current tab; an empty one reads "KLBTab " and
// the index), the colours BackColor, DarkColor3D, HighlightColor3D, LowlightColor3D,
// SelectedTabColor, SelectedTextColor, TabColor, TextColor. Event: Click, after a press on a
// tab has made it current.

#include "forms/control.h"

#include <string>
#include <vector>

class QTabBar;

namespace controls {

class KLBTab : public forms::Control {
    Q_OBJECT
public:
    explicit KLBTab(QWidget* parent = nullptr);

    std::string typeName() const override { return "KLBTab"; }
    forms::Control* createSibling(QWidget* parent) const override { return new KLBTab(parent); }

    QTabBar* tabBar() const { return m_bar; }

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setTabCount(int count);
    void applyColours();

    QTabBar* m_bar;
    std::vector<std::string> m_captions;
    bool m_settingFromCode = false;
    std::uint32_t m_colours[8] {};
};

}
