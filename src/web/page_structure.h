#pragma once

// The structure of a page: a tree with the main page ("PP") and, when the
// page has frames, the frames ("FP"), nested as they are nested. Each page
// or frame has three children, its title, its address and its whole HTML,
// whose texts are kept by key. A frame's key is "F", the indexes of the
// frames holding it, then its own index, so two frames can get the same key:
// the one met second in the depth-first walk, and its texts, are not added.

#include "base/text_encoding.h"

#include <map>
#include <vector>

namespace web {

// What could be read of a document: a frame of another site cannot be read.
struct PageDocument {
    bool readable = false;
    base::Text title;
    base::Text address;
    base::Text html;
    std::vector<PageDocument> frames;
};

struct PageStructureNode {
    base::Text key;
    base::Text parent; // empty for a root
    base::Text text;
    bool expanded = false;
};

struct PageStructure {
    std::vector<PageStructureNode> nodes; // in the order added
    std::map<base::Text, base::Text> texts;
};

// The frame index is one byte: no more frames are walked at one level.
inline constexpr int MaxFramesPerLevel = 256;

// texts: the language texts 323 to 326.
PageStructure buildPageStructure(const PageDocument& page, base::TextView mainPageText, base::TextView titleText,
    base::TextView frameText, base::TextView addressText);

}
