#include "kiv/statements/shared/package_folder.h"

#include "kiv/engine/engine.h"

#include "base/text.h"

namespace kiv {

std::optional<std::string> packageFolderText(const Engine& engine)
{
    const std::string running = base::trimBlanks(engine.RunningProgramPath);
    if (running.size() < 4)
        return std::nullopt;
    return running.substr(0, running.size() - 4) + "-rla";
}

} // namespace kiv
