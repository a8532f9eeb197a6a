#include "base/web_config.h"

#include "base/data_folders.h"
#include "base/install_folder.h"
#include "base/path_checks.h"
#include "base/replacing_file.h"
#include "base/start_writes.h"
#include "base/text.h"

#include <filesystem>
#include <system_error>

namespace base {

namespace fs = std::filesystem;

namespace {

// A folder name that a quoted configuration value can hold as it stands.
bool fitsInConfiguration(std::string_view folder)
{
    for (const char c : folder) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

void writeFromTemplate(const InstallFolder& folder, std::string_view templateName,
    std::string_view configurationName, std::string_view installFolderText, StartWrites& writes)
{
    if (pathExists(*folder.find(configurationName)) && !writes.writeAgain())
        return;
    std::string bytes;
    if (!readWholeFile(*folder.find(templateName), bytes))
        return;
    writes.write(*folder.path(configurationName), replaceInstallMarker(trimBlanks(bytes), installFolderText) + "\r\n");
}

}

std::string replaceInstallMarker(std::string_view text, std::string_view folder)
{
    constexpr std::string_view marker = "????";
    std::string result;
    size_t start = 0;
    for (size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, start)) {
        result += text.substr(start, at - start);
        result += folder;
        start = at + marker.size();
    }
    result += text.substr(start);
    return result;
}

std::string prepareWebServerFiles(const InstallFolder& folder, std::string_view iisWebRoot, StartWrites& writes)
{
    if (!iisWebRoot.empty())
        return {};
    const auto web = *folder.find("web");
    std::error_code error;
    if (!fs::is_directory(web, error))
        return {};

    // The folders the configuration names.
    createFolderIfMissing(folder, "web\\htdocs");
    createFolderIfMissing(folder, "web\\logs");

    // The server reads the paths as bytes of the file system's own names.
    const auto installFolderText = folder.root().lexically_normal().string();
    if (fitsInConfiguration(installFolderText)) {
        writeFromTemplate(folder, "web\\conf\\httpd.dat", "web\\conf\\httpd.conf", installFolderText, writes);
        writeFromTemplate(folder, "web\\php\\php.dat", "web\\php\\php.ini", installFolderText, writes);
    }
    fs::remove(*folder.find("web\\logs\\access.log"), error);
    fs::remove(*folder.find("web\\logs\\error.log"), error);
    return fileNameText(web);
}

}
