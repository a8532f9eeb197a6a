#pragma once

// The script block a page's rollovers call: the picture swap, its restore
// and the showing and hiding of layers, written once into the page's head.

#include <string>

namespace pageeditor {

// The block's lines, each ended by a line break, without script tags.
std::string pageScriptLines();

// The document with the block: inside the head's first script element when
// it has one, else in a script element of its own before the head's end (at
// the start of a document without a head). Unchanged when it has the block.
std::string withPageScripts(const std::string& document);

}
