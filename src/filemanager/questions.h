#pragma once

// The questions the file and library windows ask, through the common dialogs.

#include "base/text_encoding.h"

#include <optional>
#include <string>

namespace filemanager {

// True when the user presses the action button; the other is "Annuler".
bool confirm(base::TextView action);
// The trimmed name typed under the label text n; nothing when cancelled.
std::optional<base::Text> askName(int label, base::TextView initial);
// Shows the language text n.
void showText(int n);
// Shows text (Windows-1252).
void showMessage(base::TextView text);

}
