#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    std::filesystem::path installFolder;
};

// The default install folder: $XDG_DATA_HOME/qaros, else ~/.local/share/qaros.
std::filesystem::path defaultInstallFolder();

// Reads "--install-folder DIR"; nullopt and a message in error on anything else.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);

}
