#pragma once

// The markup of the elements the page editor inserts, built from what the
// element dialogs answer. Every answered value is escaped here.

#include "base/text_encoding.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pageeditor {

struct PageProperties {
    // Background, link, text, visited-link and active-link colours, red in the low byte.
    std::int32_t background = 0;
    std::int32_t link = 0;
    std::int32_t text = 0;
    std::int32_t visitedLink = 0;
    std::int32_t activeLink = 0;
    bool margins = false;
    base::Text left { "0" };
    base::Text top { "0" };
    base::Text right { "0" };
    base::Text bottom { "0" };
    bool fixedBackground = false;
    base::Text backgroundPicture; // a file of the page's folder, empty for none
};

struct PictureAttributes {
    base::Text width;
    base::Text height;
    base::Text alignment; // empty for none
    base::Text alternative;
    base::Text border;
    base::Text verticalSpace;
    base::Text horizontalSpace;
};

struct InlineFrame {
    base::Text name;
    base::Text width;
    base::Text height;
    base::Text border; // "0" or "1"
    base::Text source;
};

// A picture that another replaces while the mouse is over it, in a link to an
// address or to the showing and hiding of a layer.
struct Rollover {
    bool toLayer = false;        // the link shows and hides the layer named link
    base::Text basePicture;     // the picture's file, relative to the page's folder
    base::Text overPicture;     // shown while the mouse is over it
    base::Text name;            // the picture element's name
    base::Text tooltip;
    base::Text link;            // an address, or the layer's name
    int destination = 0;         // 0 this frame, 1 the top frame, 2 back a page, 3 no target, 4 the frame named frameName
    base::Text frameName;
    int alignment = 0;           // 1 left, 2 centre, 3 right, else none
};

// An absolutely positioned block; the values go into its style as typed.
struct Layer {
    base::Text name;
    base::Text width;
    base::Text height;
    base::Text stackingOrder;
    base::Text left;
    base::Text top;
    base::Text visibility;      // "visible" or "hidden"
    base::Text colour { "000000" }; // six hexadecimal digits, "000000" for none
    base::Text picture;         // empty for none
};

std::string bodyTag(const PageProperties& properties);
// The document with every copy of its first body tag replaced by tag;
// nothing when it has no body tag.
std::optional<std::string> replaceBodyTag(const std::string& document, const std::string& tag);
std::string pictureTag(const base::Text& name, const PictureAttributes& attributes);
// A text link; target empty for none.
std::string linkTag(const base::Text& address, base::TextView target);
std::string linkButton(const base::Text& address);
std::string inlineFrameTag(const InlineFrame& frame);
// A link rollover ends with a line break, a layer rollover does not.
std::string rolloverTag(const Rollover& rollover);
std::string layerTag(const Layer& layer);
// The document with element at the end of its body, closed by "</BODY></HTML>";
// nothing when it has no body end.
std::optional<std::string> appendToBody(const std::string& document, const std::string& element);

}
