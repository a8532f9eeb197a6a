/*
 * Creates the window's whole menu tree once and afterwards only changes properties, so the
 * pointers handed out by menu and item stay the same across resets. The command menu shares the
 * array with the program menus, in the slot after them. reset writes captions as raw marks such as
 * !365, and translateCaptions has to run afterwards to turn them into readable text.
 */
#include "runwindow/run_menus.h"

#include "common/user_messages.h"
#include "forms/form.h"
#include "forms/menu.h"

namespace runwindow {

RunMenus::RunMenus(forms::Form& window)
{
    m_menus[commandMenu] = window.add<forms::Menu>("com");
    m_term = window.add<forms::Menu>("term", -1, m_menus[commandMenu]);
    for (int m = 0; m < programMenuCount; ++m) {
        m_menus[m] = window.add<forms::Menu>("mn" + std::to_string(m + 1));
        // The item arrays are numbered one above their menu: m = 0 makes mn1 with the items
        // opt2(0) to opt2(19).
        const std::string items = "opt" + std::to_string(m + 2);
        for (int i = 0; i < menuItemCount; ++i)
            m_items[m][i] = window.add<forms::Menu>(items, i, m_menus[m]);
    }
    reset();
}

forms::Menu* RunMenus::menu(int m) const
{
    return m >= 0 && m <= commandMenu ? m_menus[m] : nullptr;
}

forms::Menu* RunMenus::item(int m, int i) const
{
    return m >= 0 && m < programMenuCount && i >= 0 && i < menuItemCount ? m_items[m][i] : nullptr;
}

// Compares addresses; the menus themselves and the close item give false.
bool RunMenus::isProgramItem(const forms::Control& control) const
{
    for (const auto& items : m_items)
        for (const forms::Menu* i : items)
            if (i == &control)
                return true;
    return false;
}

void RunMenus::translateCaptions()
{
    auto translate = [](forms::Menu* menu) {
        const base::Text caption = menu->property("Caption").toText();
        // Captions without the mark, such as menu1 or one set by a program, are left as they are.
        if (caption.starts_with('!'))
            menu->setProperty("Caption", common::LanguageCaption(caption));
    };
    for (forms::Menu* menu : m_menus)
        translate(menu);
    translate(m_term);
    for (const auto& items : m_items)
        for (forms::Menu* i : items)
            translate(i);
}

void RunMenus::reset()
{
    m_menus[commandMenu]->setProperty("Caption", "!1");
    m_term->setProperty("Caption", "!2");
    for (int m = 0; m <= commandMenu; ++m) {
        forms::Menu* menu = m_menus[m];
        // The command menu already has its caption from above, so the loop names only the program
        // menus. All six end up hidden.
        if (m < programMenuCount)
            menu->setProperty("Caption", base::Text("menu" + std::to_string(m + 1)));
        menu->setProperty("Visible", false);
        menu->setProperty("Enabled", true);
    }
    for (int m = 0; m < programMenuCount; ++m)
        for (int i = 0; i < menuItemCount; ++i) {
            forms::Menu* item = m_items[m][i];
            // Only the first item of each menu starts visible; the other nineteen hold a
            // placeholder caption.
            item->setProperty("Caption", i == 0 ? "!365" : "a");
            item->setProperty("Visible", i == 0);
            item->setProperty("Enabled", true);
            item->setProperty("Checked", false);
            // An empty tag leaves the item without a procedure, as RunSession::forwardTag ignores
            // a blank one.
            item->setTag("");
        }
}

}
