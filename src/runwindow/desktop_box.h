#pragma once

// The desktop box of the run window: the box bar Barsys1 along the foot with its close image
// Image20, bar strip Image22 and list button Image18, and the box item list Picture3 above it,
// whose items, drawn with the host window's large icons, call the program's procedures.

#include "base/text_encoding.h"

#include <array>
#include <cstdint>
#include <string>

namespace controls {
class CoolList;
}

namespace forms {
class Control;
class Form;
}

namespace runwindow {

constexpr int boxItemLimit = 32;
constexpr int boxBarHeight = 40;

class DesktopBox {
public:
    explicit DesktopBox(forms::Form& window);

    forms::Control* bar() const { return m_bar; }
    forms::Control* closeImage() const { return m_close; }
    forms::Control* barStrip() const { return m_strip; }
    forms::Control* listButton() const { return m_listButton; }
    forms::Control* itemPanel() const { return m_panel; }
    controls::CoolList* items() const { return m_items; }

    // The bar along the foot of an inner area of that size; the item list of that height on it.
    void layOut(int innerWidth, int innerHeight, int listHeight);
    // An item showing icon n of the large icons, selected or not; false when the text is empty
    // or the list is full.
    bool addItem(base::TextView text, std::int16_t icon, std::int16_t key, std::int16_t argument);
    struct Handler {
        std::int16_t key = 0;
        std::int16_t argument = 0;
    };
    Handler handler(int item) const;
    // Shows the item list when hidden, else hides it.
    void toggleItems();

    // The state of a freshly loaded window.
    void reset();

private:
    forms::Control* m_bar = nullptr;
    forms::Control* m_close = nullptr;
    forms::Control* m_strip = nullptr;
    forms::Control* m_listButton = nullptr;
    forms::Control* m_panel = nullptr;
    controls::CoolList* m_items = nullptr;
    std::array<Handler, boxItemLimit + 1> m_handlers {};
};

}
