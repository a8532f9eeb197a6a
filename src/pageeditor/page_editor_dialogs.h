#pragma once

// The questions the page editor asks: confirmations, names and the kind of
// a new site, and its messages. The common dialogs answer them; tests give
// their own answers.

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
};

// The system's own dialogs.
class CommonPageEditorDialogs : public PageEditorDialogs {
public:
    bool confirm(const std::string& caption) override;
    int chooseSiteKind() override;
    std::optional<std::string> askName(const std::string& label, const std::string& initial) override;
    void showText(int n) override;
};

}
