/*
 * Answers questions about the platform, user, language and network from the environment and system
 * calls, and passes on requests to end the session. Most queries fall back to a fixed or empty
 * value on failure, so callers get no error to handle. SessionControl holds the only lasting state
 * that can change: the runner that starts programs and the log-off handler.
 */
#include "base/system_facts.h"

#include "base/process.h"
#include "base/text.h"

#include <array>
#include <cstdlib>
#include <map>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <unistd.h>

namespace base {

bool isWindowsNT()
{
    return true;
}

std::string windowsVersionName()
{
    return {};
}

std::string languageNameOfLocale(std::string_view locale)
{
    static const std::map<std::string, std::string, std::less<>> names {
        { "bg", "Bulgarian" }, { "ca", "Catalan" }, { "zh", "Chinese" }, { "cs", "Czech" },
        { "da", "Danish" }, { "de", "German" }, { "el", "Greek" }, { "es", "Spanish" },
        { "fi", "Finnish" }, { "fr", "French" }, { "he", "Hebrew" }, { "iw", "Hebrew" },
        { "hu", "Hungarian" }, { "is", "Icelandic" }, { "it", "Italian" }, { "ja", "Japanese" },
        { "ko", "Korean" }, { "nl", "Dutch" }, { "no", "Norwegian" }, { "nb", "Norwegian" },
        { "nn", "Norwegian" }, { "pl", "Polish" }, { "pt", "Portuguese" }, { "ro", "Romanian" },
        { "ru", "Russian" }, { "hr", "Croatian" }, { "sk", "Slovak" }, { "sq", "Albanian" },
        { "sv", "Swedish" }, { "th", "Thai" }, { "tr", "Turkish" }, { "id", "Indonesian" },
        { "uk", "Ukrainian" }, { "be", "Belarusian" }, { "sl", "Slovenian" }, { "et", "Estonian" },
        { "lv", "Latvian" }, { "lt", "Lithuanian" }, { "fa", "Farsi" }, { "vi", "Vietnamese" },
        { "eu", "Basque" }, { "af", "Afrikaans" }, { "fo", "Faeroese" }, { "sr", "Serbian" },
    };
    // Cuts the territory, encoding and modifier, so "pt_BR.UTF-8" and "pt-BR" both look up "pt".
    // Without a separator the whole name is used; "C" is not in the table and gives English.
    const auto end = locale.find_first_of("_.@-");
    const auto language = lowerCase(locale.substr(0, end));
    const auto found = names.find(language);
    return found != names.end() ? found->second : "English";
}

std::string systemLanguageName()
{
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        // An empty variable counts as unset. The first one with a value decides, even if its
        // language is unknown and ends as English.
        if (const char* value = std::getenv(variable); value && *value)
            return languageNameOfLocale(value);
    }
    return "English";
}

std::string userName()
{
    passwd entry {};
    passwd* found = nullptr;
    std::string buffer(16384, '\0');
    // The call can return 0 with found null when the user has no entry, so both are tested.
    // pw_name points into buffer, and returning a std::string copies it before the buffer goes.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return "Inconnu";
}

SessionControl::SessionControl(Runner runner)
    : m_runner(runner ? std::move(runner) : Runner([](const std::vector<std::string>& arguments) {
        return startDetached(arguments);
    }))
{
}

bool SessionControl::end(SessionEnd how, bool)
{
    switch (how) {
    case SessionEnd::ShutDown:
    case SessionEnd::PowerOff:
        return m_runner({ "systemctl", "poweroff" });
    case SessionEnd::Reboot:
        return m_runner({ "systemctl", "reboot" });
    case SessionEnd::LogOff:
        // Until a handler is installed, logging off reports false; calling an empty std::function
        // would throw.
        if (!m_logOff)
            return false;
        m_logOff();
        return true;
    }
    return false;
}

std::string hostName()
{
    std::array<char, 256> name {};
    // One byte less is offered than the array holds, so the last stays zero and ends the text even
    // if a long name is cut without a terminator.
    if (::gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return name.data();
}

std::string hostAddress()
{
    std::string address = "127.0.0.1";
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return address;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface entry may have no address at all, so the pointer is tested before its
        // family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        std::array<char, INET_ADDRSTRLEN> text {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text.data(), text.size())) {
            address = text.data();
            // Leaves the loop rather than the function, so the list is freed on this path too; the
            // address has already been copied out.
            break;
        }
    }
    ::freeifaddrs(list);
    return address;
}

}
