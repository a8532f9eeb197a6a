#pragma once
// What the engine needs of the system around it, given at start.

#include "base/keyword_table.h"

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
};

} // namespace kiv
