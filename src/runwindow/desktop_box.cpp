/*
 * Keeps a bar at the foot of the window and a list above it whose rows each carry a procedure key
 * and argument. The constructor builds the controls and ends in reset; layOut then places them and
 * shows the bar, addItem fills rows, and handler turns a row back into its key and argument for
 * the caller. Row number and handler slot are the same index, so list and table must change
 * together.
 */
#include "runwindow/desktop_box.h"

#include "common/host_window.h"
#include "controls/cool_list.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"

#include <initializer_list>
#include <utility>

namespace runwindow {

DesktopBox::DesktopBox(forms::Form& window)
{
    m_bar = window.add<forms::PictureBox>("Barsys1");
    m_bar->setProperty("BackColor", 0x808080);
    m_bar->setProperty("BorderStyle", 0);
    m_strip = window.add<forms::Image>("Image22", -1, m_bar);
    m_listButton = window.add<forms::Image>("Image18", -1, m_bar);
    m_close = window.add<forms::Image>("Image20", -1, m_bar);
    m_panel = window.add<forms::PictureBox>("Picture3");
    m_items = window.add<controls::CoolList>("Bbureau2", -1, m_panel);
    m_items->setImageList(common::largeIconPictures());
    // Rows tall enough for the 32-pixel icons, the text beside them.
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, forms::Value>> { { "Appearance", 0 },
             { "BorderStyle", 0 }, { "Focus", false }, { "WordWrap", false }, { "SelectModeStyle", 3 },
             { "ItemHeightAuto", false }, { "ItemHeight", 38 }, { "ItemOffset", 10 }, { "ItemTextLeft", 40 } })
        m_items->setProperty(name, value);
    m_listButton->setGeometry(2, 5, 30, 30);
    m_strip->setGeometry(36, 5, 100, 30);
    m_close->resize(26, 30);
    m_panel->resize(220, 300);
    reset();
}

// For an inner area of 800 x 600 and a list height of 300, the bar lands at y 560, the close image
// at x 770 and the panel at y 259, one pixel clear of the bar. The close image moves before the
// strip is sized because the strip ends where it begins: 770 - 36 = 734.
void DesktopBox::layOut(int innerWidth, int innerHeight, int listHeight)
{
    m_bar->setGeometry(0, innerHeight - boxBarHeight, innerWidth, boxBarHeight);
    m_close->move(m_bar->width() - 30, 5);
    m_strip->resize(std::max(0, m_close->x() - m_strip->x()), m_strip->height());
    m_bar->setVisible(true);
    m_bar->raise();
    m_panel->setGeometry(0, m_bar->y() - listHeight - 1, m_panel->width(), listHeight);
    m_items->setGeometry(0, 34, m_panel->width(), std::max(0, listHeight - 34));
}

bool DesktopBox::addItem(base::TextView text, std::int16_t icon, std::int16_t key, std::int16_t argument)
{
    const int n = m_items->listCount();
    if (text.empty() || n >= boxItemLimit)
        return false;
    // The count before adding is the new row's number, so it serves as the handler slot.
    m_handlers[static_cast<std::size_t>(n)] = { key, argument };
    m_items->addItem(text, icon, icon);
    return true;
}

DesktopBox::Handler DesktopBox::handler(int item) const
{
    // A row outside the table, such as -1 for no selection, gives key 0 and argument 0.
    return item >= 0 && item <= boxItemLimit ? m_handlers[static_cast<std::size_t>(item)] : Handler {};
}

void DesktopBox::toggleItems()
{
    // isVisibleTo asks for the panel's own state, so the toggle works even while the window itself
    // is hidden.
    if (m_panel->isVisibleTo(m_panel->parentWidget())) {
        m_panel->setVisible(false);
    } else {
        m_panel->setVisible(true);
        m_panel->raise();
    }
}

void DesktopBox::reset()
{
    m_bar->setVisible(false);
    m_panel->setVisible(false);
    m_items->setVisible(true);
    m_items->clear();
    m_close->setTag("");
    m_handlers = {};
}

}
