#include "base/web_config.h"

#include "base/data_folders.h"
#include "base/install_folder.h"
#include "base/path_checks.h"
#include "base/replacing_file.h"
#include "base/server_port.h"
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

// The configuration written from its template, or empty when it stays as it is.
std::string fromTemplate(const InstallFolder& folder, std::string_view templateName,
    std::string_view configurationName, std::string_view installFolderText, const StartWrites& writes)
{
    std::string bytes;
    if ((pathExists(*folder.find(configurationName)) && !writes.writeAgain()) || !readWholeFile(*folder.find(templateName), bytes))
        return {};
    return replaceInstallMarker(trimBlanks(TextView(bytes)).bytes(), installFolderText) + "\r\n";
}

// The server finds a file whatever the letter case of the request, so that
// sites whose names were lower-cased by older archives keep their links.
constexpr std::string_view CaseOnlySpelling = "<IfFile /usr/lib/apache2/modules/mod_speling.so>\r\n"
                                              "    LoadModule speling_module /usr/lib/apache2/modules/mod_speling.so\r\n"
                                              "</IfFile>\r\n"
                                              "<IfModule speling_module>\r\n"
                                              "    CheckSpelling On\r\n"
                                              "    CheckCaseOnly On\r\n"
                                              "</IfModule>\r\n";

std::string withCaseOnlySpelling(std::string configuration)
{
    if (lowerCase(configuration).find("speling_module") != std::string::npos)
        return configuration;
    if (!configuration.empty() && !configuration.ends_with('\n'))
        configuration += "\r\n";
    return configuration += CaseOnlySpelling;
}

// A new server configuration listens on the first free user port; a written
// one on a port this process may not open (the old default, 80) moves to it.
// Both find files whatever their letter case.
void writeServerConfiguration(const InstallFolder& folder, std::string_view installFolderText, StartWrites& writes)
{
    std::string configuration = fromTemplate(folder, "web\\conf\\httpd.dat", "web\\conf\\httpd.conf", installFolderText, writes);
    const bool fromItsTemplate = !configuration.empty();
    if (!fromItsTemplate && !readWholeFile(*folder.find("web\\conf\\httpd.conf"), configuration))
        return;
    std::string written = withCaseOnlySpelling(configuration);
    const int port = listenPortOf(written);
    const int userPort = port == 0 || (!fromItsTemplate && loopbackPortState(port) != PortState::Forbidden) ? 0 : firstFreeLoopbackPort(FirstUserPort);
    if (userPort != 0)
        written = withListenPort(written, userPort);
    if (fromItsTemplate || written != configuration)
        writes.write(*folder.path("web\\conf\\httpd.conf"), written);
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
    const std::string installFolderText = pathUtf8(folder.root().lexically_normal()).bytes();
    if (fitsInConfiguration(installFolderText)) {
        writeServerConfiguration(folder, installFolderText, writes);
        if (const auto php = fromTemplate(folder, "web\\php\\php.dat", "web\\php\\php.ini", installFolderText, writes); !php.empty())
            writes.write(*folder.path("web\\php\\php.ini"), php);
    }
    fs::remove(*folder.find("web\\logs\\access.log"), error);
    fs::remove(*folder.find("web\\logs\\error.log"), error);
    return fileNameText(web).bytes();
}

}
