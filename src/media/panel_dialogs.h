#pragma once

// The modal questions and messages of the media centre and the desktop
// organiser, so that a panel can be driven without a person in front of it.

#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string>

namespace media {

class PanelDialogs {
public:
    virtual ~PanelDialogs() = default;

    // Interface text n in the message box.
    virtual void showLanguageText(int n) = 0;
    // A message of the media centre's own in the message box.
    virtual void showMessage(base::TextView text) = 0;
    // Two buttons (the choice dialog's layout 0): true for the first.
    virtual bool confirm(base::TextView firstButton, base::TextView secondButton) = 0;
    // Three buttons (layout 2): 6, 7 or 8 for the button pressed, 0 when closed.
    virtual int chooseOfThree(base::TextView first, base::TextView second, base::TextView third) = 0;
    // A text to enter; nullopt when not validated with Enter.
    virtual std::optional<base::Text> ask(base::TextView label, base::TextView initial) = 0;
    // A folder chosen from start; nullopt when the chooser was not accepted.
    virtual std::optional<base::Text> chooseFolder(base::TextView start) = 0;
    // A file of the pattern chosen from start; nullopt when none was.
    virtual std::optional<std::filesystem::path> chooseFile(base::TextView start, base::TextView pattern) = 0;
};

// The dialogs as the common dialogs of the system.
class CommonDialogs : public PanelDialogs {
public:
    explicit CommonDialogs(std::filesystem::path installFolder) : m_installFolder(std::move(installFolder)) { }

    void showLanguageText(int n) override;
    void showMessage(base::TextView text) override;
    bool confirm(base::TextView firstButton, base::TextView secondButton) override;
    int chooseOfThree(base::TextView first, base::TextView second, base::TextView third) override;
    std::optional<base::Text> ask(base::TextView label, base::TextView initial) override;
    std::optional<base::Text> chooseFolder(base::TextView start) override;
    std::optional<std::filesystem::path> chooseFile(base::TextView start, base::TextView pattern) override;

private:
    std::filesystem::path m_installFolder;
};

}
