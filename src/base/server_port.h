#pragma once

// The port of the local web server. Its one setting is the Listen line of the
// install folder's server configuration ("web/conf/httpd.conf"); every
// address of the system's own server comes from it. A new configuration takes
// the first free port from FirstUserPort, a port a user who is not root may
// open.

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

constexpr int FirstUserPort = 8080;

enum class PortState {
    Free,
    Taken,      // another program listens on it
    Forbidden,  // this process may not open it (a port below 1024 for a user)
};

// Whether this process may listen on the loopback address at port now.
PortState loopbackPortState(int port);
// The first free loopback port from `from` up; 0 when there is none.
int firstFreeLoopbackPort(int from);

// The port of the first Listen line of a configuration text; 0 when it has none.
int listenPortOf(std::string_view configuration);
// The configuration with its first Listen line on the loopback address at port
// (added when it has none) and without further Listen lines.
std::string withListenPort(std::string_view configuration, int port);

std::filesystem::path serverConfigurationOf(const std::filesystem::path& webFolder);
// The port the configuration of webFolder names; 0 when it names none.
int configuredPort(const std::filesystem::path& webFolder);
// Writes port into the configuration of webFolder; false when it cannot.
bool setConfiguredPort(const std::filesystem::path& webFolder, int port);

}
