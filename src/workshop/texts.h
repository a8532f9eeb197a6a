#pragma once

// Interface texts and the questions the workshop asks, through the system's
// own dialogs.

#include <optional>
#include <string>

namespace workshop {

// Interface text n as it stands, and capitalised as captions show it.
std::string languageText(int n);
std::string captionText(int n);

// Frmopt1 with the action's caption and "Annuler": true when the action was chosen.
bool confirmAction(const std::string& caption);

// Frmrequete asking once; the validated text without its blanks at both ends,
// nothing when it was closed otherwise.
std::optional<std::string> askText(const std::string& label, const std::string& initial = {});

// fmsgbox with interface text n, or with a text as it stands.
void showLanguageText(int n);
void showMessage(const std::string& text);

}
