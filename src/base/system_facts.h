#pragma once

// What the system asks of the machine it runs on, and ending the session.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The version of the platform as the system's programs know it. Linux is
// none of the versions they know: code 255 and the empty name.
inline constexpr int WindowsVersionCode = 255;
bool isWindowsNT();
std::string windowsVersionName();

// The English name of the language of a locale name ("fr_CA.UTF-8" gives
// "French"); "English" for every language without a name of its own.
std::string languageNameOfLocale(std::string_view locale);

// The language of the user's locale: LC_ALL, else LC_MESSAGES, else LANG.
std::string systemLanguageName();

// The name of the user the process runs as; "Inconnu" when it cannot be read.
std::string userName();

// The machine's host name; empty when it cannot be read.
std::string hostName();
// The first IPv4 address of an interface that is up and not the loopback,
// as dotted text; "127.0.0.1" when there is none.
std::string hostAddress();

enum class SessionEnd { ShutDown, PowerOff, Reboot, LogOff };

// Ends the session. Shutting down and restarting ask the system's service
// manager through an argument list; they are never forced, whatever the
// caller asks, so applications that refuse keep their work. Logging off ends
// the Qaros session through the handler that the desktop installs.
class SessionControl {
public:
    using Runner = std::function<bool(const std::vector<std::string>&)>;

    // runner starts a program from its arguments (by default detached).
    explicit SessionControl(Runner runner = {});

    void setLogOffHandler(std::function<void()> handler) { m_logOff = std::move(handler); }

    // False when the request could not be made.
    bool end(SessionEnd how, bool force);

private:
    Runner m_runner;
    std::function<void()> m_logOff;
};

}
