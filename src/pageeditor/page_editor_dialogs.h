#pragma once

// The questions the page editor asks: confirmations, names and the kind of
// a new site, and its messages. The common dialogs answer them; tests give
// their own answers.

#include <cstdint>
#include <optional>
#include <string>

namespace pageeditor {

class PageEditorDialogs {
public:
    virtual ~PageEditorDialogs() = default;
    // A confirmation whose button carries caption; true when it was pressed.
    virtual bool confirm(const std::string& caption) = 0;
    // 6 blank site, 7 site from a model, anything else cancelled.
    virtual int chooseSiteKind() = 0;
    // A name; nothing when the entry was not validated.
    virtual std::optional<std::string> askName(const std::string& label, const std::string& initial) = 0;
    // Interface text n in the message box.
    virtual void showText(int n) = 0;
    // A colour chosen from initial, the chooser's memory kept in folder;
    // nothing when the chooser was closed without one.
    virtual std::optional<std::int32_t> chooseColour(const std::string& folder, std::int32_t initial)
    {
        (void)folder;
        (void)initial;
        return std::nullopt;
    }
    // The HTML of a paragraph built by the paragraph dialog, empty for none.
    virtual std::string paragraphHtml() { return {}; }
    // The character reference of a chosen special character, empty for none.
    virtual std::string specialCharacter() { return {}; }
};

// The system's own dialogs.
class CommonPageEditorDialogs : public PageEditorDialogs {
public:
    bool confirm(const std::string& caption) override;
    int chooseSiteKind() override;
    std::optional<std::string> askName(const std::string& label, const std::string& initial) override;
    void showText(int n) override;
    std::optional<std::int32_t> chooseColour(const std::string& folder, std::int32_t initial) override;
    std::string paragraphHtml() override;
    std::string specialCharacter() override;
};

}
