#include "base/system_settings.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"

#include <utility>

namespace base {

SystemSettings loadSystemSettings(const InstallFolder& folder)
{
    SystemSettings settings;
    std::string bytes;
    if (!readWholeFile(*folder.find("reglages.dat"), bytes))
        return settings;
    const std::pair<const char*, std::string*> names[] = {
        { "FallbackMachineId", &settings.fallbackMachineId },
        { "DefaultDocumentKey", &settings.defaultDocumentKey },
        { "CipherKey", &settings.cipherKey },
        { "DefaultFileCipherKey", &settings.defaultFileCipherKey },
        { "WebServerProgram", &settings.webServerProgram },
    };
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string_view line(bytes.data() + start, end - start);
        const auto equals = line.find('=');
        if (equals != std::string_view::npos) {
            const auto name = trimBlanks(line.substr(0, equals));
            for (const auto& [known, target] : names) {
                if (equalsIgnoringCase(name, known))
                    *target = trimBlanks(line.substr(equals + 1)).bytes(); // a setting file's field
            }
        }
        start = end + 1;
    }
    return settings;
}

}
