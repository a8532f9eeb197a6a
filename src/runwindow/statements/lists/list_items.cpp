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

base::Text itemText(const forms::Control* list, int k)
{
    return itemExists(list, k) ? list->indexedProperty("List", k - 1).toText() : base::Text();
}

void appendItem(forms::Control* list, base::TextView text)
{
    base::Text trimmed = trimSpaces(base::Text(text));
    if (!trimmed.empty())
        callMethod(list, "AddItem", { std::move(trimmed) });
}

void removeItem(forms::Control* list, int k)
{
    if (itemExists(list, k))
        callMethod(list, "RemoveItem", { k - 1 });
}

void replaceItem(forms::Control* list, int k, base::TextView text)
{
    base::Text trimmed = trimSpaces(base::Text(text));
    if (list && !trimmed.empty() && itemExists(list, k))
        list->setIndexedProperty("List", k - 1, std::move(trimmed));
}

int findItem(const forms::Control* list, base::TextView text)
{
    const base::Text wanted = base::lowerCase(trimSpaces(base::Text(text)));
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
