/*
 * Finds loopback ports that can be bound and keeps the port setting in the web server's
 * configuration text. Both the reading and the rewriting walk the text through forEachLine and
 * recognise the setting with isListenLine, so they agree on which line counts. The functions that
 * take a folder wrap these text functions with a read of the whole file and, for a change, a
 * replacing write. No state is kept between calls.
 */
#include "base/server_port.h"

#include "base/replacing_file.h"
#include "base/text.h"

#include <cerrno>
#include <charconv>
#include <algorithm>
#include <cstdint>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace base {

namespace fs = std::filesystem;

namespace {

constexpr int LastPort = 65535;

struct Line {
    std::string_view text;   // without its line end
    std::string_view ending; // "\r\n", "\n" or none
};

// Calls visit for each line, with text and ending as views into the caller's buffer. The two
// joined give back the exact input, so a rewrite keeps mixed line ends: "a\r\nb" yields "a" with
// "\r\n", then "b" with an empty ending.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit)
{
    std::size_t start = 0;
    while (start < text.size()) {
        auto next = text.find('\n', start);
        next = next == std::string_view::npos ? text.size() : next + 1;
        std::string_view line = text.substr(start, next - start);
        std::size_t ending = line.ends_with("\r\n") ? 2 : line.ends_with('\n') ? 1 : 0;
        visit(Line { line.substr(0, line.size() - ending), line.substr(line.size() - ending) });
        start = next;
    }
}

// The blank after the word is required, so "ListenBacklog 511" and a commented "# Listen 80" do
// not match. listenPortOf relies on this when it cuts off six characters.
bool isListenLine(std::string_view line)
{
    const Text word = lowerCase(trimBlanks(line));
    return word.starts_with("listen ") || word.starts_with("listen\t");
}

std::string listenLine(int port)
{
    return "Listen 127.0.0.1:" + std::to_string(port);
}

}

PortState loopbackPortState(int port)
{
    if (port <= 0 || port > LastPort)
        return PortState::Forbidden;
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return PortState::Taken;
    // On Linux this lets the bind succeed while old connections of a stopped server linger on the
    // port; a socket still listening there makes it fail all the same.
    const int reuse = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Saved before close, which may change errno.
    const int error = errno;
    close(probe);
    if (bound)
        return PortState::Free;
    return error == EACCES || error == EPERM ? PortState::Forbidden : PortState::Taken;
}

int firstFreeLoopbackPort(int from)
{
    for (int port = std::max(from, 1); port <= LastPort; ++port) {
        if (loopbackPortState(port) == PortState::Free)
            return port;
    }
    return 0;
}

int listenPortOf(std::string_view configuration)
{
    int port = 0;
    bool found = false;
    forEachLine(configuration, [&](const Line& line) {
        if (found || !isListenLine(line.text))
            return;
        // Set before the number is parsed: the first Listen line decides alone, and an invalid
        // port there gives 0 even when a later line holds a good one.
        found = true;
        const std::string value = trimBlanks(trimBlanks(line.text).substr(6)).bytes(); // a field of the configuration
        const auto colon = value.rfind(':');
        const std::string digits = colon == std::string::npos ? value : value.substr(colon + 1);
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size() && number > 0 && number <= LastPort)
            port = number;
    });
    return port;
}

std::string withListenPort(std::string_view configuration, int port)
{
    std::string result;
    bool replaced = false;
    forEachLine(configuration, [&](const Line& line) {
        if (!isListenLine(line.text)) {
            result += line.text;
            result += line.ending;
        } else if (!replaced) {
            // The new line takes over the old line's ending. Later Listen lines fall through both
            // branches and vanish together with their endings.
            result += listenLine(port);
            result += line.ending;
            replaced = true;
        }
    });
    if (!replaced) {
        // An unfinished last line is closed first, or the setting would be glued to it.
        if (!result.empty() && !result.ends_with('\n'))
            result += "\r\n";
        result += listenLine(port) + "\r\n";
    }
    return result;
}

fs::path serverConfigurationOf(const fs::path& webFolder)
{
    return webFolder / "conf" / "httpd.conf";
}

int configuredPort(const fs::path& webFolder)
{
    std::string configuration;
    if (webFolder.empty() || !readWholeFile(serverConfigurationOf(webFolder), configuration))
        return 0;
    return listenPortOf(configuration);
}

bool setConfiguredPort(const fs::path& webFolder, int port)
{
    std::string configuration;
    if (webFolder.empty() || !readWholeFile(serverConfigurationOf(webFolder), configuration))
        return false;
    return writeWholeFile(serverConfigurationOf(webFolder), withListenPort(configuration, port));
}

}
