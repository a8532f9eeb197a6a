#pragma once

// Settings that stand in for values the system would otherwise build in. They
// are read from "reglages.dat" in the install folder when it exists, one
// "Name = value" a line; names not given keep their defaults.

#include <string>

namespace base {

class InstallFolder;

struct SystemSettings {
    // MachineId when the install folder's volume has no serial number.
    std::string fallbackMachineId = "5061724839";
    // Key of protected documents when MachineId is empty.
    std::string defaultDocumentKey = "TRENDLYKOP";
    // Key of the script's text cipher at the start of every run.
    std::string cipherKey = "BRODIK";
    // Key the file cipher statement chooses with its option C and 0.
    std::string defaultFileCipherKey = "TRUMAL";
    // The local web server's program; empty takes apache2 from the search
    // path, else /usr/sbin/apache2.
    std::string webServerProgram;
};

SystemSettings loadSystemSettings(const InstallFolder& folder);

}
