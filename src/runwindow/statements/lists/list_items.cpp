#include "runwindow/statements/lists/list_items.h"

#include "runwindow/handler_tag.h"

#include "base/text.h"
#include "forms/control.h"

#include <vector>

namespace runwindow {

namespace {

void callMethod(forms::Control* list, std::string_view method, std::vector<forms::Value> args)
{
    if (!list)
        return;
    forms::Value result;
    list->call(method, args, result);
}

}

int itemCount(const forms::Control* list)
{
    return list ? list->property("ListCount").toInt() : 0;
}

bool itemExists(const forms::Control* list, int k)
{
    return k >= 1 && k <= itemCount(list);
}

std::string itemText(const forms::Control* list, int k)
{
    return itemExists(list, k) ? list->indexedProperty("List", k - 1).toText().bytes() : std::string();
}

void appendItem(forms::Control* list, std::string_view text)
{
    const std::string_view trimmed = trimSpaces(text);
    if (!trimmed.empty())
        callMethod(list, "AddItem", { std::string(trimmed) });
}

void removeItem(forms::Control* list, int k)
{
    if (itemExists(list, k))
        callMethod(list, "RemoveItem", { k - 1 });
}

void replaceItem(forms::Control* list, int k, std::string_view text)
{
    const std::string_view trimmed = trimSpaces(text);
    if (list && !trimmed.empty() && itemExists(list, k))
        list->setIndexedProperty("List", k - 1, std::string(trimmed));
}

int findItem(const forms::Control* list, std::string_view text)
{
    const std::string wanted = base::lowerCase(trimSpaces(text));
    if (wanted.empty())
        return 0;
    const int count = itemCount(list);
    for (int k = 1; k <= count; ++k)
        if (base::lowerCase(itemText(list, k)) == wanted)
            return k;
    return 0;
}

void clearItems(forms::Control* list)
{
    callMethod(list, "Clear", {});
}

}
