/*
 * Runs apache2 as a child process on a configuration written anew for each start. start checks the
 * web folder and the program, settles the port, writes the run files, launches the server and
 * waits for its process id file. Before each step m_failure is set to the reason that step would
 * fail for, so an early return already leaves the right one. The port is kept in the configuration
 * file and read again by port() at each use, so a changed port reaches the run configuration,
 * rootAddress and serves alike.
 */
#include "web/local_web_server.h"

#include "web/page_charset_filter.h"

#include "base/process.h"
#include "base/replacing_file.h"
#include "base/server_port.h"
#include "base/text.h"
#include "base/text_encoding.h"

#include <charconv>
#include <chrono>
#include <thread>
#include <system_error>

namespace web {

namespace fs = std::filesystem;

namespace {

// Limits both the wait for a started server and the wait for a stopping one.
constexpr int CommandTimeoutMs = 15000;

// The configuration with its Listen, PidFile and DefaultRuntimeDir lines
// replaced by the run's own.
std::string runConfigurationText(std::string_view configuration, int port, const fs::path& runFolder)
{
    std::string result;
    std::size_t start = 0;
    while (start < configuration.size()) {
        auto end = configuration.find('\n', start);
        if (end == std::string_view::npos)
            end = configuration.size();
        std::string_view line = configuration.substr(start, end - start);
        // Drops the carriage return of a CRLF file, so that each line is written with a plain
        // newline.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The whole first word is compared, in lower case: "  Listen 8080" gives "listen" and is
        // left out, while "ListenBacklog 511" is kept.
        const base::Text word = base::lowerCase(base::trimBlanks(line).substr(0, base::trimBlanks(line).find(' ')));
        if (word != "listen" && word != "pidfile" && word != "defaultruntimedir") {
            result += line;
            result += '\n';
        }
        start = end + 1;
    }
    result += "Listen 127.0.0.1:" + std::to_string(port) + "\n";
    // The server reads its paths as the file system's own bytes.
    result += "PidFile \"" + base::pathUtf8(runFolder / "httpd.pid").bytes() + "\"\n";
    result += "DefaultRuntimeDir \"" + base::pathUtf8(runFolder).bytes() + "\"\n";
    return result;
}

std::string hostOf(std::string_view address, int& port)
{
    port = 80;
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos || base::lowerCase(address.substr(0, scheme)) != "http")
        return {};
    std::string_view rest = address.substr(scheme + 3);
    // The path is cut off before the @ is looked for, so an @ in the path is not taken for the end
    // of a user name.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    const auto at = rest.rfind('@');
    if (at != std::string_view::npos)
        rest = rest.substr(at + 1);
    const auto colon = rest.rfind(':');
    if (colon != std::string_view::npos) {
        int value = 0;
        const auto digits = rest.substr(colon + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The number must fill all the text after the colon: "80a", nothing at all or an
        // overflowing value is refused.
        if (error != std::errc() || end != digits.data() + digits.size())
            return {};
        port = value;
        rest = rest.substr(0, colon);
    }
    return base::lowerCase(rest);
}

}

LocalWebServer::LocalWebServer(fs::path webFolder)
    : m_webFolder(std::move(webFolder))
{
}

int LocalWebServer::port() const
{
    const int configured = base::configuredPort(m_webFolder);
    return configured > 0 ? configured : base::FirstUserPort;
}

fs::path LocalWebServer::runConfiguration() const
{
    return m_webFolder / "run" / "httpd.conf";
}

bool LocalWebServer::writeRunConfiguration() const
{
    std::string configuration;
    if (!base::readWholeFile(base::serverConfigurationOf(m_webFolder), configuration))
        return false;
    std::error_code error;
    const fs::path runFolder = m_webFolder / "run";
    fs::create_directories(runFolder, error);
    fs::create_directories(m_webFolder / "logs", error);
    // Each run names the charset of the pages with the filter it writes beside its configuration.
    const fs::path filter = runFolder / "page_charset.lua";
    // The filter is written first, since the configuration refers to it; if that fails, the
    // configuration is not written.
    return base::writeWholeFile(filter, pageCharsetScript())
        && base::writeWholeFile(runConfiguration(), runConfigurationText(configuration, port(), runFolder) + pageCharsetConfiguration(filter));
}

bool LocalWebServer::start()
{
    // A call while the server runs leaves portLeft and lastFailure as the last start set them.
    if (running())
        return true;
    std::error_code error;
    const auto found = m_program.empty() ? base::findProgram("apache2") : std::nullopt;
    const fs::path server = !m_program.empty() ? m_program : found ? *found : fs::path("/usr/sbin/apache2");
    m_failure = StartFailure::NoWebFolder;
    if (m_webFolder.empty() || !fs::exists(base::serverConfigurationOf(m_webFolder), error))
        return false;
    m_failure = StartFailure::ServerMissing;
    if (!fs::exists(server, error))
        return false;
    m_portLeft = 0;
    // With 8080 taken the search begins at 8081; a forbidden port sends it to FirstUserPort
    // instead.
    if (const auto state = base::loopbackPortState(port()); state != base::PortState::Free) {
        m_failure = StartFailure::PortTaken;
        const int next = base::firstFreeLoopbackPort(state == base::PortState::Forbidden ? base::FirstUserPort : port() + 1);
        if (next == 0)
            return false;
        m_failure = StartFailure::NoWebFolder;
        // Read before the new port is stored, after which port() would return that one.
        const int left = port();
        if (!base::setConfiguredPort(m_webFolder, next))
            return false;
        m_portLeft = left;
    }
    m_failure = StartFailure::NoWebFolder;
    if (!writeRunConfiguration())
        return false;
    const fs::path pidFile = m_webFolder / "run" / "httpd.pid";
    // A file left by an earlier run would end the wait below before this server is ready.
    fs::remove(pidFile, error);
    m_failure = StartFailure::ServerEnded;
    // FOREGROUND keeps apache2 from detaching, so the child watched by running() and ended by
    // stop() is the server itself.
    if (!m_server.start({ base::pathUtf8(server).bytes(), "-f", base::pathUtf8(runConfiguration()).bytes(), "-D", "FOREGROUND" }))
        return false;
    // The server writes its process id once it listens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CommandTimeoutMs);
    while (m_server.running() && !fs::exists(pidFile, error) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The wait can end by the file, the server's end or the deadline, so both conditions are
    // tested again. A server that is merely slow is stopped too, so none runs on after a failed
    // start.
    if (!fs::exists(pidFile, error) || !m_server.running()) {
        m_server.stop();
        return false;
    }
    m_failure = StartFailure::None;
    return true;
}

void LocalWebServer::stop()
{
    m_server.stop(CommandTimeoutMs);
}

bool LocalWebServer::running()
{
    return m_server.running();
}

std::string LocalWebServer::rootAddress() const
{
    return "http://localhost:" + std::to_string(port()) + "/";
}

bool LocalWebServer::serves(std::string_view address)
{
    if (!running())
        return false;
    int addressPort = 0;
    const std::string host = hostOf(address, addressPort);
    if (addressPort != port())
        return false;
    return host == "localhost" || host == "127.0.0.1";
}

LocalWebServer& TheLocalWebServer()
{
    // Created at the first call with no web folder, so start fails with NoWebFolder until
    // setWebFolder has been called.
    static LocalWebServer server;
    return server;
}

}
