#include "runwindow/statements/lists/colist_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/lists/list_look.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/text.h"
#include "forms/list_box.h"

namespace runwindow {

namespace {

constexpr const char* sheetArray = "clList";
constexpr const char* fixedArray = "fclList";
constexpr double highestColumns = 32;

struct MultiColumnList {
    StatementIo& io;
    StatementHost& host;
    Layer layer;

    forms::Control* list(double n) const
    {
        const int e = kiv::wholeInRange(rounded(n), 0, multiColumnListCount - 1);
        return host.namedControl(layer == Layer::Sheet ? sheetArray : fixedArray, e);
    }
    std::optional<forms::Control*> listAlone()
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return list(truncated(*n));
    }
    // n, value: the property := value not 0.
    void setNonZero(std::string_view property)
    {
        if (const auto a = io.numbers(2, true))
            setProperty(list((*a)[0]), property, (*a)[1] != 0);
    }

    void create()
    {
        const auto p = io.numbers(5, true);
        if (!p)
            return;
        forms::Control* element = list((*p)[0]);
        const auto rest = readListLook(io, element, 7);
        if (!rest)
            return;
        bindHandlerTag(element, (*rest)[4], (*rest)[5]);
        place(host, layer, element, *p, 1);
        setProperty(element, "Columns", (*rest)[6]);
        zOrder(element, 0);
        setProperty(element, "Visible", true);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B':
            if (const auto element = listAlone())
                if (const auto text = io.text())
                    appendItem(*element, *text);
            return;
        case 'C':
            if (const auto a = io.numbers(2, true))
                removeItem(list((*a)[0]), toInt32((*a)[1]));
            return;
        case 'D':
            if (const auto element = listAlone())
                if (const auto text = io.text())
                    io.storeNumber(findItem(*element, *text));
            return;
        case 'E':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* element = list((*a)[0]);
                if (const auto text = io.text())
                    replaceItem(element, toInt32((*a)[1]), *text);
            }
            return;
        case 'F':
            if (const auto a = io.numbers(2, true))
                io.storeText(itemText(list((*a)[0]), toInt32((*a)[1])));
            return;
        case 'G':
            if (const auto element = listAlone())
                io.storeNumber(numberProperty(*element, "ListIndex")) && io.storeText(textProperty(*element, "Text"));
            return;
        case 'H':
            if (const auto a = io.numbers(5, true))
                place(host, layer, list((*a)[0]), *a, 1);
            return;
        case 'I':
            if (const auto element = listAlone())
                storePlace(io, host, layer, *element);
            return;
        case 'J': setNonZero("Visible"); return;
        case 'K':
            if (const auto element = listAlone())
                io.storeNumber(*element && (*element)->isShownFlag() ? 1 : 0);
            return;
        case 'L': setNonZero("Enabled"); return;
        case 'M':
            if (const auto element = listAlone())
                io.storeNumber(*element && (*element)->isEnabledFlag() ? 1 : 0);
            return;
        case 'N':
            if (const auto a = io.numbers(2, true))
                zOrder(list((*a)[0]), kiv::wholeInRange((*a)[1], 0, 1));
            return;
        case 'O':
            if (const auto a = io.numbers(3, true))
                bindHandlerTag(list((*a)[0]), (*a)[1], (*a)[2]);
            return;
        case 'P':
            if (const auto element = listAlone())
                storeHandlerTag(io, *element);
            return;
        case 'Q':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* element = list((*a)[0]);
                const int mode = kiv::wholeInRange(rounded((*a)[1]), 0, 2);
                const auto text = io.text();
                if (!text)
                    return;
                const base::Text shown = base::lowerCase(textProperty(element, "Text"));
                const base::Text wanted = base::lowerCase(*text);
                // Here an empty text occurs in every text, the empty one too.
                const bool holds = mode == 0 ? wanted == shown : mode == 1 ? wanted != shown : shown.contains(wanted);
                if (holds)
                    runHandlerTag(io, element);
            }
            return;
        case 'R':
            if (const auto a = io.numbers(3, true)) {
                forms::Control* element = list((*a)[0]);
                setProperty(element, "ForeColor", toInt32(rounded((*a)[2])));
                setProperty(element, "BackColor", toInt32(rounded((*a)[1])));
            }
            return;
        case 'S':
            if (const auto element = listAlone()) {
                const auto name = io.text();
                if (!name)
                    return;
                if (const auto a = io.numbers(3, true))
                    applyFontStyle(*element, *name, (*a)[0], (*a)[1], (*a)[2]);
            }
            return;
        case 'T':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* element = list((*a)[0]);
                if (kiv::ClampValue((*a)[1], 0, 1) == 1)
                    runHandlerTag(io, element);
            }
            return;
        case 'U':
            if (const auto element = listAlone())
                clearItems(*element);
            return;
        case 'V':
            if (const auto a = io.numbers(2, true)) {
                const int start = kiv::wholeInRange(rounded((*a)[0]), 0, multiColumnListCount - 1);
                const bool visible = kiv::ClampValue((*a)[1], 0, 1) == 1;
                for (int i = start; i < multiColumnListCount; ++i)
                    if (const forms::Control* element = list(i); element && element->isShownFlag() == visible) {
                        io.storeNumber(i);
                        return;
                    }
                io.storeNumber(-1);
            }
            return;
        case 'W':
            if (const auto a = io.numbers(2, true))
                setProperty(list((*a)[0]), "Appearance", kiv::ClampValue((*a)[1], 0, 1));
            return;
        case 'X':
            if (const auto element = listAlone())
                io.storeNumber(itemCount(*element));
            return;
        case 'Y':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* element = list((*a)[0]);
                clearItems(element);
                setProperty(element, "Columns", kiv::ClampValue((*a)[1], 0, highestColumns));
                refresh(element);
            }
            return;
        default: return;
        }
    }
};

}

void execMultiColumnList(StatementIo& io, StatementHost& host, Layer layer)
{
    MultiColumnList list { io, host, layer };
    list.run(io.option());
}

void buildMultiColumnLists(StatementHost& host)
{
    for (const auto& [array, container] : { std::pair { sheetArray, static_cast<QWidget*>(host.sheet()) },
             { fixedArray, host.clientArea() } })
        for (int i = 0; i < multiColumnListCount; ++i)
            if (auto* list = host.addControl<forms::ListBox>(array, i, container)) {
                list->setVisible(false);
                list->setTag("0:0");
                list->setProperty("Columns", 1);
                list->setProperty("Sorted", true);
            }
}

bool isMultiColumnList(const forms::Control& control)
{
    return control.index() >= 0
        && (base::equalsIgnoringCase(base::TextView(control.name()), sheetArray) || base::equalsIgnoringCase(base::TextView(control.name()), fixedArray));
}

}
