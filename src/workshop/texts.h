#pragma once

// Interface texts and the questions the workshop asks, through the system's
// own dialogs.

#include "common/user_messages.h"

#include <optional>
#include <string>

namespace workshop {

// The numbers of the interface texts the workshop shows.
enum Text {
    Close = 2,
    ExportText = 3,
    KivPrograms = 15,
    CreateTheme = 23,
    Delete = 25,
    Script = 27,
    CodeSources = 28,
    Resources = 29,
    Rename = 37,
    StoreText = 39,
    Store = 40,
    ExecutionImpossible = 80,
    NewTheme = 108,
    EndedOnError = 110,
    NotFound = 112,
    ArchiveCreated = 117,
    ArchiveExtracted = 119,
    Updated = 120,
    GroupExists = 122,
    FileTooLarge = 127,
    ChooseTheme = 128,
    Import = 139,
    Reload = 144,
    Clean = 151,
    Update = 152,
    Restore = 153,
    FileExists = 183,
    Reset = 184,
    Icon = 187,
    Edition = 212,
    Title = 324,
    Error = 359,
    Create = 382,
    Name = 551,
    Language = 557,
    Search = 563,
    TinyC = 657,
    Help = 658,
    Compile = 659,
    Include = 660,
    CreateProject = 661,
    CompileSucceeded = 662,
    CompileFailed = 663,
};

// Interface text n as it stands, and capitalised as captions show it.
using common::languageText;
base::Text captionText(int n);

// Frmopt1 with the action's caption and "Annuler": true when the action was chosen.
bool confirmAction(base::TextView caption);

// Frmrequete asking once; the validated text without its blanks at both ends,
// nothing when it was closed otherwise.
std::optional<base::Text> askText(base::TextView label, base::TextView initial = {});

// fmsgbox with interface text n, or with a text as it stands.
void showLanguageText(int n);
void showMessage(base::TextView text);

}
