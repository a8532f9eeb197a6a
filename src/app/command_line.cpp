/*
 * Turns the program's arguments into a CommandLine that starts from the default folder and is
 * overwritten by each option read.
 */
#include "app/command_line.h"

#include <cstdlib>

namespace app {

std::filesystem::path defaultInstallFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "qaros";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "qaros";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    CommandLine line { defaultInstallFolder() };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The bound check sends a trailing --install-folder without a value to the usage error; a
        // repeated option leaves the last folder given.
        if (arguments[i] == "--install-folder" && i + 1 < arguments.size()) {
            line.installFolder = arguments[++i];
        } else {
            error = "usage: qaros [--install-folder DIR]";
            return std::nullopt;
        }
    }
    return line;
}

}
