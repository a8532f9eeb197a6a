/*
 * Runs the statements of framed panels. execPanel picks the panel array from the layer, and run
 * sends the option letter to a handler here or to one inherited from SheetStatement. Operands come
 * from io in the order of the statement, and results go back through it.
 */
#include "runwindow/statements/buttons/panel_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace {

constexpr int sheetPanels = 73;
constexpr int fixedPanels = 74;
// The panel's corner pieces are 270 twips square.
constexpr int borderTwips = 270;
constexpr double panelColour = 15658734; // 0xEEEEEE

struct PanelStatement : SheetStatement {
    void create()
    {
        // All eight numbers are read before the panel is touched. The last four, from p[4], are
        // its place.
        const auto a = io.numbers(8, true);
        if (!a)
            return;
        const auto& p = *a;
        forms::Control* panel = element(p[0]);
        setProperty(panel, "MDCad", kiv::ClampValue(p[2], 0, 2));
        setProperty(panel, "Transparence", kiv::ClampValue(p[3], 0, 1));
        place(host, layer, panel, p, 4);
        setProperty(panel, "TypeCadre", kiv::ClampValue(p[1], 0, 39));
        zOrder(panel, 0);
        setProperty(panel, "Visible", true);
    }

    void show()
    {
        if (const auto a = io.numbers(2, true))
            setProperty(element((*a)[0]), "Visible", kiv::ClampValue((*a)[1], 0, 1) == 1);
    }

    void innerArea()
    {
        const auto found = elementAlone();
        if (!found)
            return;
        const forms::Control* panel = *found;
        // The inner area lies one border in from each side, so the size loses two. At 15 twips per
        // pixel that is 270 / 15 = 18 and 540 / 15 = 36: a panel 200 wide reports 164. A failed
        // store skips the ones after it.
        const int border = borderTwips / forms::twipsPerPixel;
        const int borders = 2 * borderTwips / forms::twipsPerPixel;
        io.storeNumber(rounded(reportedX(host, layer, numberProperty(panel, "Left")) + border))
            && io.storeNumber(rounded(numberProperty(panel, "Top") + border))
            && io.storeNumber(rounded(numberProperty(panel, "Width") - borders))
            && io.storeNumber(rounded(numberProperty(panel, "Height") - borders));
    }

    void captionTab()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        forms::Control* panel = element((*a)[0]);
        const double high = numberProperty(panel, "Width") - 30;
        // The tab is kept from 40 up to the panel's width less 30: at width 200, 500 becomes 170.
        // On a panel narrower than 70 that range is empty, so a value under 40 gives 40 and any
        // other the upper bound; at width 60, 50 gives 30.
        const double tab = high < 40 ? ((*a)[1] < 40 ? 40 : high) : kiv::ClampValue((*a)[1], 40, high);
        const double align = kiv::ClampValue((*a)[2], 0, 2);
        const auto caption = io.text();
        if (!caption)
            return;
        const double twips = tab * forms::twipsPerPixel;
        // Twips outside the 16-bit range leave Titre as it was, while alignment and caption are
        // still set.
        if (twips >= -32768 && twips <= 32767)
            setProperty(panel, "Titre", twips);
        setProperty(panel, "ALCap", align);
        setProperty(panel, "Caption", trimSpaces(*caption));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': storeElementPlace(); return;
        case 'C': setZOrder(); return;
        case 'D': show(); return;
        case 'E': io.storeNumber(panelColour); return;
        case 'F': storeShown(); return;
        case 'G': innerArea(); return;
        case 'H': placeElement(); return;
        case 'I': captionTab(); return;
        default: return;
        }
    }
};

}

void execPanel(StatementIo& io, StatementHost& host, Layer layer)
{
    PanelStatement panel { { io, host, layer, layer == Layer::Sheet ? sheetPanels : fixedPanels } };
    panel.run(io.option());
}

}
