#pragma once
// What the engine needs of the system around it, given at start.

#include "base/keyword_table.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kiv {

// The keyword names as the system ships them.
inline const base::KeywordTable& builtInKeywords()
{
    static const base::KeywordTable builtIn;
    return builtIn;
}

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Interface text n (1 to 664) in the user's language.
    virtual std::string languageText(int number) const = 0;
    // The key the script cipher starts each run with (a setting).
    virtual std::string defaultCipherKey() const = 0;
    // The key CRYPTER C 0 puts into CipherKey (a setting).
    virtual std::string defaultFileCipherKey() const { return {}; }
    // Tells the user that a statement refused in restricted mode stopped the run.
    virtual void tellScriptNotAllowed() const {}
    // The keyword names the system compiles and lists with (renamed ones included).
    virtual const base::KeywordTable& keywordTable() const { return builtInKeywords(); }

    // Replaces interface text n in memory, until the texts are reloaded.
    virtual void setLanguageText(int /*number*/, const std::string& /*text*/) const {}
    // The interface texts written to, or read back from, the language file.
    virtual bool saveLanguageTexts(const std::filesystem::path& /*file*/) const { return false; }
    virtual bool reloadLanguageTexts(const std::filesystem::path& /*file*/) const { return false; }

    // The desktop folder of the running desktop.
    virtual std::string currentDesktopFolder() const { return {}; }
    // The start bar's place (edge 1 top, 2 right, 3 bottom, 4 left; pixels) and the screen.
    struct ScreenFacts {
        int taskbarEdge = 3, taskbarLeft = 0, taskbarTop = 0, taskbarWidth = 0, taskbarHeight = 0;
        bool desktopAboveTaskbar = true; // the desktop window stops above the start bar
        int screenWidthPixels = 0, desktopHeightPixels = 0;
    };
    virtual ScreenFacts screenFacts() const { return {}; }

    // Ends the session: 0 shut down, 1 restart, 2 log off.
    virtual void endSession(int /*how*/) const {}
};

} // namespace kiv
