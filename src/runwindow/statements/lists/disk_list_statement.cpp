#include "runwindow/statements/lists/disk_list_statement.h"

#include "base/number_text.h"
#include "kiv/engine/script_path.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/lists/linked_tag.h"
#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/lists/list_look.h"
#include "runwindow/statements/lists/list_options.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

namespace runwindow {

namespace {

// The folder, trimmed, ending in a separator.
base::Text folderWithSeparator(const base::Text& folder)
{
    base::Text path = trimSpaces(folder);
    if (path.empty() || (path.back() != '\\' && path.back() != '/'))
        path += '/';
    return path;
}

}

void DiskListStatement::createList(void (*writeTag)(forms::Control*, double key, double argument))
{
    const auto p = io.numbers(5, true);
    if (!p)
        return;
    forms::Control* list = element((*p)[0]);
    const auto rest = readListLook(io, list, 6); // size, appearance, back, fore, key, argument
    if (!rest)
        return;
    place(host, layer, list, *p, 1);
    writeTag(list, (*rest)[4], (*rest)[5]);
    zOrder(list, 0);
    setProperty(list, "Visible", true);
}

bool DiskListStatement::runPathListOption(char option)
{
    if (runPlaceAndState(option))
        return true;
    switch (option) {
    case 'O':
        if (const auto list = elementAlone())
            if (const auto text = io.text())
                if (const auto path = io.filePath(trimSpaces(*text)); !path.empty())
                    setProperty(*list, "Path", base::Text(kiv::pathText(path)));
        return true;
    case 'P': storeText("Path"); return true;
    case 'S':
        if (const auto list = elementAlone())
            refresh(*list);
        return true;
    default: return false;
    }
}

bool DiskListStatement::runLook(char option)
{
    switch (option) {
    case 'K':
        setColours(*this, ColourOrder::BackThenFore);
        return true;
    case 'L': setFont(); return true;
    case 'M': setClamped("Appearance", 1); return true;
    default: return false;
    }
}

bool DiskListStatement::runLinkedTag(char option)
{
    switch (option) {
    case 'I':
        if (const auto a = io.numbers(3, true))
            writeLinkedKey(element((*a)[0]), (*a)[1], (*a)[2]);
        return true;
    case 'J':
        if (const auto list = elementAlone())
            storeLinkedTag(io, *list);
        return true;
    case 'N':
        if (const auto a = io.numbers(2, true)) {
            forms::Control* list = element((*a)[0]);
            if (kiv::ClampValue((*a)[1], 0, 1) == 1)
                runwindow::runLinkedTag(io, list);
        }
        return true;
    default: return false;
    }
}

void DiskListStatement::setLinkTo(int linkedKind)
{
    if (const auto a = io.numbers(2, true))
        setLink(element((*a)[0]), (*a)[1], host.pool().upperBoundOfKind(linkedKind));
}

void DiskListStatement::findShown()
{
    const auto a = io.numbers(2, true);
    if (!a)
        return;
    const int start = kiv::wholeInRange((*a)[0], 0, 1);
    const bool visible = kiv::ClampValue((*a)[1], 0, 1) == 1;
    const int last = host.pool().upperBoundOfKind(kind);
    for (int i = start; i <= last; ++i)
        if (const forms::Control* list = host.element(kind, i); list && list->isShownFlag() == visible) {
            io.storeNumber(i);
            return;
        }
    io.storeNumber(-1);
}

std::optional<DiskListStatement::ListingStart> DiskListStatement::listingStart()
{
    const auto folder = io.text();
    if (!folder)
        return std::nullopt;
    const auto m = io.number();
    if (!m)
        return std::nullopt;
    return ListingStart { folderWithSeparator(*folder), *m };
}

forms::Control* DiskListStatement::clearedTarget(int targetKind, double m)
{
    const int index = kiv::wholeInRange(truncated(m), 0, host.pool().upperBoundOfKind(targetKind));
    forms::Control* target = host.element(targetKind, index);
    clearItems(target);
    return target;
}

}
