// INFOSKIV: the install folder, the version, the temp folder, restricted mode
// and the interface texts.

#include "kiv/statements/system/system_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/file_operations.h"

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
    const auto temp = engine.InstallFolder / "temp";
    switch (option) {
    case 'A':
        if (const auto target = in.textVariable())
            in.storeText(*target, pathText(engine.InstallFolder) + "/");
        break;
    case 'B':
        in.storeNumber(systemVersion);
        break;
    case 'D':
        if (const auto target = in.textVariable()) {
            std::error_code error;
            std::filesystem::create_directories(temp, error);
            in.storeText(*target, pathText(temp));
        }
        break;
    case 'E':
        if (!refusedInRestrictedMode(engine)) {
            std::error_code error;
            if (std::filesystem::is_directory(temp, error))
                base::emptyFolder(temp);
        }
        break;
    case 'F':
        in.storeNumber(engine.RestrictedMode == 1 ? 1 : 0);
        break;
    case 'G':
        engine.RestrictedMode = 1;
        break;
    case 'H': {
        const auto n = in.whole(1, lastLanguageText);
        const auto target = in.textVariable();
        if (target)
            in.storeText(*target, engine.host() ? engine.host()->languageText(static_cast<int>(*n)) : std::string());
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
