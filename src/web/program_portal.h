#pragma once

// The program portal: a program that a page offers is downloaded from the
// page's own folder, checked as a program file, compiled block by block and
// run in the run window. A page that is not one of the local web server's
// own sites gets its program run restricted.

#include "base/text_encoding.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace base {
class KeywordTable;
}

namespace kiv {
class DownloadService;
}

namespace editor {
class ProgramEngine;
class ProgramRunner;
}

namespace web {

// Interface texts of the portal.
inline constexpr int DownloadFailedText = 349; // "Echec du telechargement"
inline constexpr int LoadFailedText = 350;     // "Echec lors du chargement"
inline constexpr int MemoryFullText = 366;
inline constexpr int ProgramErrorText = 113;   // "Erreur dans le programme"
inline constexpr int VersionText = 134;        // "Incompatibilité de version detecté"
inline constexpr int RestrictedOnText = 347;   // "KIV Securisé"
inline constexpr int RestrictedOffText = 348;  // "KIV Natif"

struct PortalServices {
    std::filesystem::path installFolder;
    const base::KeywordTable* keywords = nullptr;
    editor::ProgramEngine* engine = nullptr;
    editor::ProgramRunner* runner = nullptr;
    kiv::DownloadService* downloads = nullptr;
    // Shows interface text n to the user.
    std::function<void(int n)> showText;
    // Shows (true) or hides the busy animation in place of the web view.
    std::function<void(bool)> showBusy;
    // True for a page of the local web server's own sites.
    std::function<bool(std::string_view pageAddress)> isLocalSite;
    // The text of an interface text number, for the run window's caption.
    std::function<base::Text(int n)> languageText;
};

struct PortalRun {
    int text = 0;         // the interface text shown, 0 for none
    bool ran = false;     // the run window ran the program
    bool restricted = false;
    int runError = 0;     // the error the run ended with
};

// The address of the listed program beside the page: the page's folder as it
// is written, the name in lower case with "_" for blanks, ".bin".
base::Text portalProgramAddress(base::TextView pageAddress, base::TextView listedName);

// Downloads, checks, compiles and runs the listed program of the page;
// restrictedSwitch is the browser's restricted-mode switch.
PortalRun runPortalProgram(const PortalServices& services, base::TextView pageAddress, base::TextView listedName, int restrictedSwitch);

}
