/*
 * Reads and rewrites the tag text that holds a link together with a procedure key and argument.
 * The setters replace one part and carry the other over, so link and key can be set in either
 * order.
 */
#include "runwindow/statements/lists/linked_tag.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"

#include "forms/control.h"

namespace runwindow {

int linkNumber(const base::Text& tag)
{
    return !tag.empty() && tag[0] >= '0' && tag[0] <= '9' ? tag[0] - '0' : 0;
}

TagValues readLinkedTag(base::TextView tag)
{
    const base::TextView trimmed = trimSpaces(tag);
    // "2:120:3" is read as "120:3"; a tag of two characters or fewer is read as an empty text.
    return readTagText(trimmed.size() > 2 ? trimmed.substr(2) : base::TextView());
}

void writeUnlinkedTag(forms::Control* element, double key, double argument)
{
    if (element)
        element->setTag("0:" + formatHandlerTag(key, argument));
}

void writeLinkedKey(forms::Control* element, double key, double argument)
{
    if (!element)
        return;
    const base::Text link = element->tag().substr(0, 1);
    element->setTag(link + ":" + formatHandlerTag(key, argument));
}

void setLink(forms::Control* element, double link, int highest)
{
    if (!element)
        return;
    // With 3 as highest the link runs from 0 to 4, where 4 means element 3.
    const auto value = kiv::clampedWhole(link, 0, highest + 1);
    const base::Text& tag = element->tag();
    // Only the first character is replaced: "0:120:3" with link 2 becomes "2:120:3".
    element->setTag(base::Text(std::to_string(value)) + (tag.empty() ? base::Text() : tag.substr(1)));
}

bool storeLinkedTag(StatementIo& io, const forms::Control* element)
{
    const TagValues tag = element ? readLinkedTag(element->tag()) : TagValues {};
    return io.storeNumber(tag.key) && io.storeNumber(tag.argument);
}

void runLinkedTag(StatementIo& io, const forms::Control* element)
{
    if (element)
        runTagValues(io, readLinkedTag(element->tag()));
}

}
