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

std::string bodyTag(const PageProperties& properties);
// The document with every copy of its first body tag replaced by tag;
// nothing when it has no body tag.
std::optional<std::string> replaceBodyTag(const std::string& document, const std::string& tag);
std::string pictureTag(const std::string& name, const PictureAttributes& attributes);
// A text link; target empty for none.
std::string linkTag(const std::string& address, const std::string& target);
std::string linkButton(const std::string& address);
std::string inlineFrameTag(const InlineFrame& frame);

}
