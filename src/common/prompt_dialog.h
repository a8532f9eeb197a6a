#pragma once

// Frmrequete: the one-line prompt, optionally masked and optionally asking
// for the text twice (password entry). It closes only when the entry is
// validated with Enter.

#include "base/text_encoding.h"

#include <cstdint>
#include <optional>

namespace common {

struct PromptEntry {
    bool masked = false; // the typed characters show as '*'
    bool twice = false;  // the text is asked for twice
};

class Frmrequete {
public:
    static Frmrequete& instance();

    base::Text legende1;   // in: the prompt, shown as given
    base::Text leno;       // in: the text the box or boxes start with
    base::Text pas;        // in: masking character; empty for none
    std::int16_t cod = 0;  // in: not 0 asks for the text twice; out: 1 when validated
    base::Text Chaine;     // out: the validated text, blanks at both ends removed

    // Shows the prompt modally; returns when it has closed.
    void Show();

    // Shows the prompt with caption over boxes starting with initial; the
    // validated text, or nothing when it closed without validation.
    static std::optional<base::Text> ask(base::TextView caption, base::TextView initial, PromptEntry entry = {});
};

}
