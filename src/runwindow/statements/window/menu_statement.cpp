/*
 * Turns one option letter and its operands into a change to the run window's menus or a query of
 * them. Menu and item numbers pass through operands(), whose clamping lets run() use them directly
 * as indexes. When a read fails, the option ends without using that group. Options K, L and M work
 * on the common menu handler, which belongs to the window and so outlives the statement.
 */
#include "runwindow/statements/window/menu_statement.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/number_text.h"
#include "common/system_colours.h"
#include "forms/menu.h"

#include <cmath>
#include <limits>

namespace runwindow {

namespace {

struct Menu {
    StatementIo& io;
    RunWindow& window;

    // The numbers of one group, truncated and each clamped to its range.
    std::optional<std::vector<int>> operands(std::initializer_list<std::pair<int, int>> ranges)
    {
        // As many numbers are requested as there are ranges, so the nth value meets the nth range
        // in the loop. For a menu and an item, the operands 7 and 3.9 become 4 and 3.
        const auto values = io.numbers(static_cast<int>(ranges.size()), true);
        if (!values)
            return std::nullopt;
        std::vector<int> out;
        std::size_t n = 0;
        for (const auto& [low, high] : ranges)
            out.push_back(kiv::wholeInRange((*values)[n++], low, high));
        return out;
    }

    // Gives 0 for a value that is not finite or does not fit 16 bits, since converting such a
    // double is undefined. So 40000 gives 0, not 32767.
    static std::int16_t whole16(double value)
    {
        if (!std::isfinite(value) || value < -32768 || value > 32767)
            return 0;
        return static_cast<std::int16_t>(value);
    }

    void setMenus(std::string_view property, bool value)
    {
        for (int m : { commandMenu, 0, 1, 2, 3, 4 })
            setProperty(window.menus().menu(m), property, value);
    }

    void run(char option)
    {
        RunMenus& menus = window.menus();
        kiv::CommonMenuHandler& common = window.commonMenuHandler();
        // Only options B and D use anyMenu and so accept menu 5. The options that reach an item
        // stop at menu 4.
        constexpr std::pair<int, int> menu { 0, 4 }, anyMenu { 0, 5 }, item { 0, 19 }, flag { 0, 1 };
        switch (option) {
        case 'A': {
            const auto v = operands({ menu });
            if (!v)
                return;
            setProperty(menus.menu((*v)[0]), "Visible", false);
            for (int i = 0; i < menuItemCount; ++i) {
                forms::Menu* entry = menus.item((*v)[0], i);
                setProperty(entry, "Caption", "a");
                // Item 0 keeps its visibility while the items after it are hidden. Its caption and
                // tag are still reset like the rest.
                if (i > 0)
                    setProperty(entry, "Visible", false);
                entry->setTag("0:0");
            }
            return;
        }
        case 'B': {
            const auto v = operands({ anyMenu, flag, flag });
            // The first flag picks the property and the second its value: 2, 1, 0 disables menu 2,
            // and 2, 0, 1 shows it.
            if (v)
                setProperty(menus.menu((*v)[0]), (*v)[1] == 1 ? "Enabled" : "Visible", (*v)[2] == 1);
            return;
        }
        case 'C': {
            const auto v = operands({ menu, item, flag, flag });
            if (v)
                setProperty(menus.item((*v)[0], (*v)[1]), (*v)[2] == 1 ? "Enabled" : "Visible", (*v)[3] == 1);
            return;
        }
        case 'D': {
            const auto v = operands({ anyMenu });
            if (!v)
                return;
            if (const auto caption = io.text())
                setProperty(menus.menu((*v)[0]), "Caption", *caption);
            return;
        }
        case 'E': {
            const auto v = operands({ menu, item });
            if (!v)
                return;
            if (const auto caption = io.text())
                setProperty(menus.item((*v)[0], (*v)[1]), "Caption", *caption);
            return;
        }
        case 'F': {
            const auto v = operands({ menu, item });
            // The handler's numbers are read only when the item was read. A filled handler
            // therefore implies a filled v, which the next lines rely on.
            const auto handler = v ? io.numbers(2, true) : std::nullopt;
            if (handler)
                bindHandlerTag(menus.item((*v)[0], (*v)[1]), (*handler)[0], (*handler)[1]);
            return;
        }
        case 'G': {
            const auto v = operands({ menu, item });
            if (v)
                storeHandlerTag(io, menus.item((*v)[0], (*v)[1]));
            return;
        }
        case 'H': {
            const auto v = operands({ menu, item });
            if (v)
                runHandlerTag(io, menus.item((*v)[0], (*v)[1]));
            return;
        }
        case 'I': {
            const auto v = operands({ menu });
            // Clears the check of every item in the menu, so a following P with one item leaves
            // just that one checked.
            if (v)
                for (int i = 0; i < menuItemCount; ++i)
                    setProperty(menus.item((*v)[0], i), "Checked", false);
            return;
        }
        case 'J': {
            const auto v = operands({ flag });
            // This only switches off: 1 disables the menus and 0 hides them. Option B switches
            // menus on again, one at a time.
            if (v)
                setMenus((*v)[0] == 1 ? "Enabled" : "Visible", false);
            return;
        }
        case 'K': {
            const auto v = operands({ flag });
            if (v)
                common.on = static_cast<std::int16_t>((*v)[0]);
            return;
        }
        case 'L': {
            const auto v = io.numbers(2, true);
            if (!v)
                return;
            // Dividing, truncating and multiplying sets the last digit to zero: 1237 becomes 1230.
            // A result beyond 16 bits is stored as 0 by whole16.
            common.key = whole16(std::trunc((*v)[0] / 10) * 10);
            // Arguments above 32767 do not fit the 16-bit argument: they wrap as the event's would.
            common.argument = static_cast<std::int16_t>(static_cast<std::uint16_t>(kiv::wholeInRange((*v)[1], 0, 65535)));
            return;
        }
        case 'M':
            // The argument goes to the next variable, and only when storing the key succeeded.
            if (io.storeNumber(common.lastItemKey))
                io.storeNumber(common.lastItemArgument);
            return;
        case 'N': {
            const auto v = operands({ menu });
            if (v)
                menus.menu((*v)[0])->popupAndWait();
            return;
        }
        case 'O': {
            const auto colour = io.numbers(1, true);
            if (!colour)
                return;
            const double c = (*colour)[0];
            // The range check keeps the conversion to 32 bits defined. NaN fails both comparisons,
            // so it leaves the colour unchanged too.
            if (c >= std::numeric_limits<std::int32_t>::min() && c <= std::numeric_limits<std::int32_t>::max())
                common::MenuBarColour() = static_cast<std::int32_t>(c);
            return;
        }
        case 'P': {
            const auto v = operands({ menu, item, flag });
            if (v)
                setProperty(menus.item((*v)[0], (*v)[1]), "Checked", (*v)[2] == 1);
            return;
        }
        case 'Q': {
            const auto v = operands({ menu, item });
            if (v)
                io.storeNumber(boolProperty(menus.item((*v)[0], (*v)[1]), "Checked") ? 1 : 0);
            return;
        }
        default: return;
        }
    }
};

}

void execMenu(StatementIo& io, RunWindow& window)
{
    Menu { io, window }.run(io.option());
}

}
