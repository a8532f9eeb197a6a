// INFOSKIV: the install folder, the version, the machine number, the temp
// folder, restricted mode, the interface texts, the desktop folder and the
// screen.

#include "kiv/statements/system/system_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/system/machine_facts.h"

#include "base/file_operations.h"
#include "base/text.h"

#include <system_error>

namespace kiv {

namespace {
constexpr int systemVersion = 339;
constexpr int lastLanguageText = 664;
}

void execInfoskiv(Engine& engine)
{
    StatementOperands in(engine);
    const char option = in.option();
    // Only the path is built here; nothing on disk changes until option D or E.
    const auto temp = engine.InstallFolder / "temp";
    switch (option) {
    case 'A':
        if (const auto target = in.textVariable())
            in.storeText(*target, base::TextView(pathText(engine.InstallFolder) + "/"));
        break;
    case 'B':
        in.storeNumber(systemVersion);
        break;
    // The number comes from the file system that holds the install folder, so moving the
    // installation to another volume can change it.
    case 'C':
        if (!refusedInRestrictedMode(engine))
            in.storeNumber(machine::machineNumber(machine::volumeSerial(engine.InstallFolder)));
        break;
    case 'D':
        // A failure to create the folder is ignored: the target receives the path either way.
        if (const auto target = in.textVariable()) {
            std::error_code error;
            std::filesystem::create_directories(temp, error);
            in.storeText(*target, base::TextView(pathText(temp)));
        }
        break;
    case 'E':
        if (!refusedInRestrictedMode(engine)) {
            std::error_code error;
            // A missing temp folder is left missing. One that exists is emptied, then created
            // again if the emptying took the folder itself away.
            if (std::filesystem::is_directory(temp, error)) {
                base::emptyFolder(temp);
                std::filesystem::create_directories(temp, error);
            }
        }
        break;
    case 'F':
        in.storeNumber(engine.RestrictedMode == 1 ? 1 : 0);
        break;
    // No option here sets the mode back, and C, E and J ask refusedInRestrictedMode before they
    // act.
    case 'G':
        engine.RestrictedMode = 1;
        break;
    case 'H': {
        const auto n = in.whole(1, lastLanguageText);
        const auto target = in.textVariable();
        // Testing target alone covers n as well, provided the operand reader gives no later
        // operand once one has failed; n is dereferenced on that ground.
        if (target)
            in.storeText(*target, base::TextView(engine.host() ? engine.host()->languageText(static_cast<int>(*n)) : std::string()));
        break;
    }
    case 'I': {
        const auto n = in.whole(1, lastLanguageText);
        const auto text = in.trimmedText();
        // An empty text changes nothing, so a program cannot blank an interface text through this
        // option.
        if (text && !text->empty() && engine.host())
            engine.host()->setLanguageText(static_cast<int>(*n), text->bytes());
        break;
    }
    case 'J': {
        if (refusedInRestrictedMode(engine))
            return;
        const auto m = in.whole(0, 1);
        if (!m || !engine.host())
            return;
        const auto file = engine.InstallFolder / "lang.dat";
        // 1 writes the current texts to the file, 0 reads them back from it.
        if (*m == 1)
            engine.host()->saveLanguageTexts(file);
        else
            engine.host()->reloadLanguageTexts(file);
        break;
    }
    case 'K':
        if (const auto target = in.textVariable()) {
            const bool ours = base::lowerCase(engine.RunningProgramPath).find(base::lowerCase(pathText(engine.InstallFolder))) != std::string::npos;
            // The target is stored in every case: it gets an empty text when there is no host or
            // when the running program's path does not contain the install folder's, letter case
            // aside.
            in.storeText(*target, base::TextView(ours && engine.host() ? engine.host()->currentDesktopFolder() : std::string()));
        }
        break;
    case 'L': {
        const auto facts = engine.host() ? engine.host()->screenFacts() : EngineHost::ScreenFacts {};
        // The numbers go out in operand order, and the first store that fails ends the chain.
        // Without a host they come from a default ScreenFacts.
        if (in.storeNumber(facts.desktopAboveTaskbar ? 1 : 0) && in.storeNumber(facts.screenWidthPixels))
            in.storeNumber(facts.desktopHeightPixels);
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
