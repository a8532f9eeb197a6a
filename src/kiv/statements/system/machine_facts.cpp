/*
 * Reads memory, language and volume facts from the system and turns a volume serial into a machine
 * number. The functions share no changing state and report failure by value: 0 for memory and
 * serial, an empty text for the language. A serial of 0 passed on to machineNumber selects the
 * fallback text, so an unknown volume still yields a number.
 */
#include "kiv/statements/system/machine_facts.h"

#include "base/leading_number.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include <sys/statvfs.h>
#include <unistd.h>

namespace kiv::machine {

namespace {

// Used when the volume has no serial number.
constexpr std::string_view fallbackSerialText = "5A1C3E97";

struct LanguageCode {
    std::string_view locale;
    std::string_view identifier;
};

// Country-specific forms first; a language alone takes its main country's code.
constexpr std::array<LanguageCode, 30> languageCodes { {
    { "fr_BE", "080c" }, { "fr_CA", "0c0c" }, { "fr_CH", "100c" }, { "fr_LU", "140c" }, { "fr", "040c" },
    { "en_GB", "0809" }, { "en_AU", "0c09" }, { "en_CA", "1009" }, { "en", "0409" },
    { "de_AT", "0c07" }, { "de_CH", "0807" }, { "de", "0407" },
    { "es_MX", "080a" }, { "es", "0c0a" }, { "it_CH", "0810" }, { "it", "0410" },
    { "pt_BR", "0416" }, { "pt", "0816" }, { "nl_BE", "0813" }, { "nl", "0413" },
    { "ca", "0403" }, { "da", "0406" }, { "fi", "040b" }, { "sv", "041d" }, { "nb", "0414" },
    { "pl", "0415" }, { "ru", "0419" }, { "ja", "0411" }, { "zh", "0804" }, { "ar", "0401" },
} };

// Follows the usual precedence of the locale variables; one that is set but empty counts as unset.
std::string userLocale()
{
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

} // namespace

std::uint64_t availableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    // The 13 characters of the label are cut off and the figure, in kB, becomes bytes: 2048 gives
    // 2097152.
    for (std::string line; std::getline(meminfo, line);)
        if (line.starts_with("MemAvailable:"))
            return static_cast<std::uint64_t>(std::max(0.0, base::leadingNumber(std::string_view(line).substr(13)))) * 1024;
    return 0;
}

std::string languageIdentifier()
{
    const std::string locale = userLocale();
    for (const auto& code : languageCodes) {
        const auto& l = code.locale;
        const bool language = l.size() == 2;
        // A two-letter entry must be followed by the end or a separator: "fr_FR.UTF-8" skips the
        // country forms and matches "fr", while "fil_PH" does not match "fi".
        if (locale.starts_with(l) && (!language || locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@'))
            return std::string(code.identifier);
    }
    return {};
}

std::uint32_t volumeSerial(const std::filesystem::path& path)
{
    struct statvfs facts {};
    if (::statvfs(path.c_str(), &facts) != 0)
        return 0;
    // Keeps the low 32 bits of the identifier.
    return static_cast<std::uint32_t>(facts.f_fsid);
}

std::int32_t machineNumber(std::uint32_t serial)
{
    std::string text;
    if (serial != 0) {
        static constexpr char digits[] = "0123456789ABCDEF";
        // Serial 0x1234 becomes "4321" and so 0x4321, which is 17185. At most eight digits arise,
        // so stoul cannot overflow.
        for (std::uint32_t v = serial; v != 0; v >>= 4)
            text += digits[v & 15]; // least significant digit first: the written text reversed
    } else {
        text = fallbackSerialText;
    }
    const auto value = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
    // A value that fits 16 bits is read as a signed 16-bit number: serial 0x1008 gives "8001",
    // hence -32767.
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(value);
    return static_cast<std::int32_t>(value);
}

} // namespace kiv::machine
