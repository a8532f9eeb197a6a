#include "runwindow/statements/buttons/button_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "common/host_window.h"
#include "controls/isbutton.h"
#include "forms/control.h"

#include <algorithm>

namespace runwindow {

namespace {

// A number as a 32-bit integer after its clamp.
struct Button : SheetStatement {
    // The icon of an image list: 0 the host window's small icons, 1 its large ones, 2 and up the
    // run window's image lists ImageL, which hold no pictures here. An empty list changes nothing.
    void icon()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        forms::Control* button = element((*a)[0]);
        const int highest = host.controlUpperBound("ImageL");
        const int source = static_cast<int>(kiv::wholeInRange((*a)[1], 0, highest + 2));
        const common::ImageList* list = source == 0 ? &common::frmTol::instance().ImageList1
            : source == 1                         ? &common::frmTol::instance().ImageList3
                                                  : nullptr;
        if (!list || list->count() == 0)
            return;
        const int index = std::min(static_cast<int>(kiv::wholeInRange((*a)[2], 1, 65535)), list->count());
        setProperty(button, "IconSize", list->imageSize().height());
        if (auto* b = dynamic_cast<controls::IsButton*>(button))
            b->setIcon(list->ListImages(index).toImage());
        setProperty(button, "IconAlign", kiv::wholeInRange((*a)[3], 0, 4));
    }

    void create()
    {
        const auto a = io.numbers(8, true);
        if (!a)
            return;
        const auto& p = *a;
        forms::Control* button = element(p[0]);
        const double style = kiv::wholeInRange(p[5], 0, 10);
        setProperty(button, "Left", toInt32(placedX(host, layer, p[1])));
        setProperty(button, "Top", toInt32(p[2]));
        setProperty(button, "Width", toInt32(p[3]));
        setProperty(button, "Height", toInt32(p[4]));
        setProperty(button, "Style", style);
        setProperty(button, "BackColor", toInt32(p[6]));
        setProperty(button, "HighlightColor", toInt32(p[7]));
        setProperty(button, "NonThemeStyle", style);
        const auto font = io.text();
        if (!font)
            return;
        setProperty(button, "FontName", trimSpaces(*font));
        const auto colours = io.numbers(3, true);
        if (!colours)
            return;
        setProperty(button, "FontColor", toInt32((*colours)[0]));
        setProperty(button, "FontHighlightColor", toInt32((*colours)[1]));
        setProperty(button, "FontSize", kiv::wholeInRange((*colours)[2], 6, 200));
        const auto caption = io.text();
        if (!caption)
            return;
        setProperty(button, "Caption", trimSpaces(*caption));
        const auto tag = io.numbers(2, true);
        if (!tag)
            return;
        bindHandlerTag(button, toInt32((*tag)[0]), toInt32((*tag)[1]));
        zOrder(button, 0);
        setProperty(button, "Visible", true);
    }

    // Unlike the other families, no Refresh.
    void font()
    {
        if (const auto font = fontOperands())
            setFontStyle(font->element, font->name, toInt32(font->size), font->style, font->flag);
    }

    void storeFlag(std::string_view property)
    {
        if (const auto button = elementAlone())
            io.storeNumber(boolProperty(*button, property) ? 1 : 0);
    }

    void setFlag(std::string_view property)
    {
        if (const auto a = io.numbers(2, true))
            setProperty(element((*a)[0]), property, kiv::wholeInRange((*a)[1], 0, 1) == 1);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': setFlag("Visible"); return;
        case 'C': storeShown(); return;
        case 'D': setFlag("Enabled"); return;
        case 'E': storeFlag("Enabled"); return;
        case 'F':
            if (const auto a = io.numbers(2, true))
                zOrder(element((*a)[0]), kiv::wholeInRange((*a)[1], 0, 1) == 1 ? 0 : 1);
            return;
        case 'G': placeElement(); return;
        case 'H': storeElementPlace(); return;
        case 'I':
            if (const auto button = elementAlone())
                if (const auto caption = io.text())
                    setProperty(*button, "Caption", trimSpaces(*caption));
            return;
        case 'J': storeText("Caption"); return;
        case 'K': font(); return;
        case 'L':
            if (const auto a = io.numbers(3, true)) {
                forms::Control* button = element((*a)[0]);
                setProperty(button, "BackColor", toInt32((*a)[1]));
                setProperty(button, "HighlightColor", toInt32((*a)[2]));
            }
            return;
        case 'M':
            if (const auto a = io.numbers(3, true)) {
                forms::Control* button = element((*a)[0]);
                setProperty(button, "FontColor", toInt32((*a)[1]));
                setProperty(button, "FontHighlightColor", toInt32((*a)[2]));
            }
            return;
        case 'N': setClamped("CaptionAlign", 4); return;
        case 'O': setClamped("Style", 10); return;
        case 'P':
            if (const auto a = io.numbers(3, true))
                bindHandlerTag(element((*a)[0]), toInt32((*a)[1]), toInt32((*a)[2]));
            return;
        case 'Q':
            if (const auto button = elementAlone()) {
                // The statement keeps 32-bit numbers; a click reads them as 16-bit ones.
                const TagValues tag = readHandlerTag(*button);
                io.storeNumber(toInt32(tag.key)) && io.storeNumber(toInt32(tag.argument));
            }
            return;
        case 'R': setClamped("ButtonType", 1); return;
        case 'S': setFlag("Value"); return;
        case 'T': storeFlag("Value"); return;
        case 'U': icon(); return;
        case 'V':
            if (const auto a = io.numbers(4, false)) {
                forms::Control* button = element(rounded((*a)[0]));
                setProperty(button, "ToolTipType", toInt32(kiv::ClampValue(rounded((*a)[1]), 0, 1)));
                setProperty(button, "ToolTipBackColor", toInt32(rounded((*a)[2])));
                setProperty(button, "ToolTipForeColor", toInt32(rounded((*a)[3])));
            }
            return;
        case 'W':
            if (const auto button = elementAlone())
                if (const auto text = io.text())
                    setProperty(*button, "ToolTipText", *text);
            return;
        default: return;
        }
    }
};

}

void execButton(StatementIo& io, StatementHost& host, Layer layer)
{
    Button button { { io, host, layer, layer == Layer::Sheet ? kind::comm : kind::commf } };
    button.run(io.option());
}

}
