#pragma once

// The LinkedHandlerTag of the drive and folder lists: a one-character link, ":", then the plain
// HandlerTag ("2:120:3": linked to element 1 of the next list, procedure 120, argument 3).

#include "runwindow/statements/sheet_protocol.h"

#include <string_view>

namespace forms {
class Control;
}

namespace runwindow {

// The link of a linked tag: its first character as a digit, 0 for any other character.
int linkNumber(const base::Text& tag);
// The key and argument of a linked tag (trimmed, its first two characters dropped).
TagValues readLinkedTag(base::TextView tag);

// Tag := "0:" key ":" argument.
void writeUnlinkedTag(forms::Control* element, double key, double argument);
// Tag := the current link, ":", key, ":", argument.
void writeLinkedKey(forms::Control* element, double key, double argument);
// The link := link clamped to 0..highest + 1 (highest: the last loaded element of the linked
// array), key and argument kept.
void setLink(forms::Control* element, double link, int highest);

bool storeLinkedTag(StatementIo& io, const forms::Control* element);
void runLinkedTag(StatementIo& io, const forms::Control* element);

}
