#pragma once
// What the engine needs of the run window. The run window implements it; the
// engine reaches controls only through it, by control-array name and element.

#include <optional>
#include <string>
#include <string_view>

namespace kiv {

class ScriptWindow {
public:
    virtual ~ScriptWindow() = default;

    // A text property ("Caption", "Text") of an element of a control array;
    // nothing when the element or the property does not exist.
    virtual std::optional<std::string> controlText(std::string_view array, int element, std::string_view property) = 0;
    // False when the element or the property does not exist.
    virtual bool setControlText(std::string_view array, int element, std::string_view property, std::string_view text) = 0;
    // The message panel in its message state: the message line shows the text, the panel's
    // buttons, input line and progress bar are hidden.
    virtual void showMessagePanel(std::string_view text) = 0;
};

} // namespace kiv
