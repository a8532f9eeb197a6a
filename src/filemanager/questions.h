#pragma once

// The questions the file and library windows ask, through the common dialogs.

#include <optional>
#include <string>

namespace filemanager {

// True when the user presses the action button; the other is "Annuler".
bool confirm(const std::string& action);
// The trimmed name typed under the label text n; nothing when cancelled.
std::optional<std::string> askName(int label, const std::string& initial);
// Shows the language text n.
void showText(int n);
// Shows text (Windows-1252).
void showMessage(const std::string& text);

}
