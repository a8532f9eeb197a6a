#pragma once

// The run window's menus: the command menu `com` with its close item `term`, and the five
// program menus mn1 to mn5 with twenty items each in the arrays opt2 to opt6. Menu number 0..4
// names mn1..mn5, 5 names com; item i of menu m is opt(m + 2)(i).

#include <string>

namespace forms {
class Control;
class Form;
class Menu;
}

namespace runwindow {

constexpr int programMenuCount = 5;
constexpr int menuItemCount = 20;
constexpr int commandMenu = 5;

class RunMenus {
public:
    explicit RunMenus(forms::Form& window);

    // Menu 0..5, or nullptr.
    forms::Menu* menu(int m) const;
    // Item 0..19 of program menu 0..4, or nullptr.
    forms::Menu* item(int m, int i) const;
    forms::Menu* closeItem() const { return m_term; }
    // True when the control is an item of a program menu.
    bool isProgramItem(const forms::Control& control) const;

    // Captions beginning with "!" become their interface texts (once, at the first activation).
    void translateCaptions();
    // The state of a freshly loaded window.
    void reset();

private:
    forms::Menu* m_menus[programMenuCount + 1] {};
    forms::Menu* m_items[programMenuCount][menuItemCount] {};
    forms::Menu* m_term = nullptr;
};

}
