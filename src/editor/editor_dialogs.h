#pragma once

// The questions and messages of the program editor, shown modally.

#include "base/text_encoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace editor {

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // A message, as it stands.
    virtual void showMessage(base::TextView text) = 0;
    // Two buttons; true when the first was pressed.
    virtual bool choose(base::TextView firstButton, base::TextView secondButton) = 0;
    // A name to enter, starting from initial; nullopt when not validated.
    virtual std::optional<base::Text> askName(base::TextView caption, base::TextView initial) = 0;
    // The choice dialog in layout typ with the captions Bouton2, bouton3,
    // bouton5, bouton6, bouton7 in that order; the code of the button
    // pressed, 0 when closed without one.
    virtual std::int16_t chooseAmong(std::int16_t typ, const std::vector<base::Text>& captions)
    {
        (void)typ;
        (void)captions;
        return 0;
    }
};

// The dialogs as the system's own message box, choice dialog and prompt.
class SystemDialogs : public EditorDialogs {
public:
    void showMessage(base::TextView text) override;
    bool choose(base::TextView firstButton, base::TextView secondButton) override;
    std::optional<base::Text> askName(base::TextView caption, base::TextView initial) override;
    std::int16_t chooseAmong(std::int16_t typ, const std::vector<base::Text>& captions) override;
};

}
