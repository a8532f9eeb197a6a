#pragma once

// Menu: an entry of the window's menu bar, or of the menu of the Menu it is
// created in. Caption ("-" makes a separator), Checked, Enabled, Visible.
// Event: Click. A Menu with entries of its own opens them as a sub-menu.

#include "forms/control.h"

class QAction;
class QMenu;

namespace forms {

class Menu : public Control {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);
    ~Menu() override;

    std::string typeName() const override { return "Menu"; }
    Control* createSibling(QWidget* parent) const override { return new Menu(parent); }
    void attached() override;

    QAction* action() const { return m_action; }
    // The entries below this one; made on first use.
    QMenu* subMenu();
    // Shows the entries below this one at the pointer (PopupMenu).
    void popup();
    // The same, returning once the pop-up has closed and the chosen entry's Click has run.
    void popupAndWait();

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    QAction* m_action;
    QMenu* m_subMenu = nullptr;
    base::Text m_caption;
    bool m_shown = true;
    bool m_enabled = true;
};

}
