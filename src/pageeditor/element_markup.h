#pragma once

// The markup of the elements the page editor inserts, built from what the
// element dialogs answer. Every answered value is escaped here.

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
    std::string left = "0";
    std::string top = "0";
    std::string right = "0";
    std::string bottom = "0";
    bool fixedBackground = false;
    std::string backgroundPicture; // a file of the page's folder, empty for none
};

struct PictureAttributes {
    std::string width;
    std::string height;
    std::string alignment; // empty for none
    std::string alternative;
    std::string border;
    std::string verticalSpace;
    std::string horizontalSpace;
};

struct InlineFrame {
    std::string name;
    std::string width;
    std::string height;
    std::string border; // "0" or "1"
    std::string source;
};

// A picture that another replaces while the mouse is over it, in a link to an
// address or to the showing and hiding of a layer.
struct Rollover {
    bool toLayer = false;        // the link shows and hides the layer named link
    std::string basePicture;     // the picture's file, relative to the page's folder
    std::string overPicture;     // shown while the mouse is over it
    std::string name;            // the picture element's name
    std::string tooltip;
    std::string link;            // an address, or the layer's name
    int destination = 0;         // 0 this frame, 1 the top frame, 2 back a page, 3 no target, 4 the frame named frameName
    std::string frameName;
    int alignment = 0;           // 1 left, 2 centre, 3 right, else none
};

// An absolutely positioned block; the values go into its style as typed.
struct Layer {
    std::string name;
    std::string width;
    std::string height;
    std::string stackingOrder;
    std::string left;
    std::string top;
    std::string visibility;      // "visible" or "hidden"
    std::string colour = "000000"; // six hexadecimal digits, "000000" for none
    std::string picture;         // empty for none
};

std::string bodyTag(const PageProperties& properties);
// The document with every copy of its first body tag replaced by tag;
// nothing when it has no body tag.
std::optional<std::string> replaceBodyTag(const std::string& document, const std::string& tag);
std::string pictureTag(const std::string& name, const PictureAttributes& attributes);
// A text link; target empty for none.
std::string linkTag(const std::string& address, const std::string& target);
std::string linkButton(const std::string& address);
std::string inlineFrameTag(const InlineFrame& frame);
// A link rollover ends with a line break, a layer rollover does not.
std::string rolloverTag(const Rollover& rollover);
std::string layerTag(const Layer& layer);
// The document with element at the end of its body, closed by "</BODY></HTML>";
// nothing when it has no body end.
std::optional<std::string> appendToBody(const std::string& document, const std::string& element);

}
