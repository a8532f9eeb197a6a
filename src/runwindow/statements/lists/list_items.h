#pragma once

// The item rules of the list statements, on any control with a list (List, ListCount, AddItem,
// RemoveItem): item k is list entry k - 1; texts given are trimmed and an empty one is refused.

#include "base/text_encoding.h"

namespace forms {
class Control;
}

namespace runwindow {

int itemCount(const forms::Control* list);
// Item k's text; "" when item k does not exist.
base::Text itemText(const forms::Control* list, int k);
bool itemExists(const forms::Control* list, int k);
// Appends the trimmed text; nothing when it is empty.
void appendItem(forms::Control* list, base::TextView text);
// Removes item k when it exists.
void removeItem(forms::Control* list, int k);
// Item k := the trimmed text, when the list has items and the text is not empty.
void replaceItem(forms::Control* list, int k, base::TextView text);
// The number of the first item equal to the trimmed text ignoring case; 0 when none or empty.
int findItem(const forms::Control* list, base::TextView text);
void clearItems(forms::Control* list);

}
