#pragma once

// An install folder under a path with capitals and accents, as a home folder such as /home/Marie.

#include "base/install_folder.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace runwindow::test {

struct CapitalFolder {
    std::filesystem::path top = std::filesystem::temp_directory_path() / ("Marie \u00c9lo\u00efse-" + std::to_string(getpid()));
    std::filesystem::path path = top / "Qaros";
    CapitalFolder()
    {
        std::filesystem::remove_all(top);
        std::filesystem::create_directories(path);
    }
    ~CapitalFolder() { std::filesystem::remove_all(top); }
    CapitalFolder(const CapitalFolder&) = delete;
    CapitalFolder& operator=(const CapitalFolder&) = delete;
    // A file's path on disk.
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    // The same path as a program writes it (Windows-1252).
    std::string text(const std::string& name) const { return base::fileNameText(path / name).bytes(); }
};

}
