#pragma once

// The questions the documents panel asks, shown modally: the common prompt, choice, colour and
// picture dialogs and the message box. Texts are the interface's own (Windows-1252).

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace documents {

class PanelDialogs {
public:
    virtual ~PanelDialogs() = default;

    // A line to enter; nullopt when not validated. twice asks for it twice (a new password).
    virtual std::optional<base::Text> prompt(base::TextView label, base::TextView initial, bool masked, bool twice) = 0;
    // Buttons of the choice dialog in layout typ; the code of the one pressed (6 and up), 0 when closed.
    virtual int choose(int typ, base::TextView button2, base::TextView button3, base::TextView button5) = 0;
    // A colour (red in the low byte) built from start; nullopt when not confirmed.
    virtual std::optional<std::uint32_t> chooseColour(std::uint32_t start) = 0;
    // A picture file chosen from folder; nullopt when not confirmed.
    virtual std::optional<std::filesystem::path> choosePicture(const std::filesystem::path& folder, base::TextView patterns) = 0;
    // Interface text n in the message box.
    virtual void showText(int n) = 0;
};

// The system's common dialogs.
class CommonPanelDialogs : public PanelDialogs {
public:
    explicit CommonPanelDialogs(std::filesystem::path installFolder);

    std::optional<base::Text> prompt(base::TextView label, base::TextView initial, bool masked, bool twice) override;
    int choose(int typ, base::TextView button2, base::TextView button3, base::TextView button5) override;
    std::optional<std::uint32_t> chooseColour(std::uint32_t start) override;
    std::optional<std::filesystem::path> choosePicture(const std::filesystem::path& folder, base::TextView patterns) override;
    void showText(int n) override;

private:
    std::filesystem::path m_installFolder;
};

}
