#pragma once

// The configuration of the local web server. The install folder ships two
// templates, "web\conf\httpd.dat" and "web\php\php.dat", in which "????"
// stands for the install folder; each start writes the configuration files
// that are missing from them (both, when the start writes its files again),
// makes the folders "web\htdocs" and "web\logs" they name, and deletes the
// server's two logs.

#include <string>
#include <string_view>

namespace base {

class InstallFolder;
class StartWrites;

// Every "????" of text replaced by folder, left to right.
std::string replaceInstallMarker(std::string_view text, std::string_view folder);

// Prepares the server's files unless another web root is used; answers the
// web folder (LocalWebFolder), or empty when the local server is not used.
std::string prepareWebServerFiles(const InstallFolder& folder, std::string_view iisWebRoot, StartWrites& writes);

}
