/*
 * Turns the name stored in a record's field into the paths of the files it stands for, and makes
 * new names for such files. attachmentFiles checks the value, adds the extension of the field kind
 * and lets Database place the result under its root. newObjectName works from the clock and a
 * random number and does not look at existing files.
 */
#include "database/attachments.h"

#include "database/catalogue.h"
#include "database/database.h"

#include "base/bare_name.h"
#include "base/number_text.h"

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace database {

std::string attachmentExtension(std::int16_t fieldType)
{
    switch (fieldType) {
    case TextDocumentField: return ".txt";
    case RichTextField: return ".rtf";
    case PictureField: return ".jpg";
    case MicroBasesField:
    case MicroArrayField: return ".mic";
    case VarTableField: return ".vat";
    default: return "";
    }
}

std::vector<std::filesystem::path> attachmentFiles(const Database& database, int b, int t, std::int16_t fieldType, base::TextView value)
{
    const base::Text name = kiv::trimSpaces(base::Text(value));
    // Kinds below TextDocumentField hold plain text or numbers, so their values name no file.
    if (fieldType < TextDocumentField || name.empty() || !base::isBareName(name))
        return {};
    const std::vector<base::Text> fileNames = fieldType == SubTableField
        ? std::vector<base::Text> { name + ".tbl", name + ".dtl" }
        : std::vector<base::Text> { name + base::TextView(attachmentExtension(fieldType)) };
    std::vector<std::filesystem::path> files;
    // attachmentFile can answer with an empty path, which is left out, so a sub-table may yield
    // fewer than two.
    for (const base::Text& fileName : fileNames)
        if (auto file = database.attachmentFile(b, t, fileName); !file.empty())
            files.push_back(std::move(file));
    return files;
}

base::Text newObjectName(const std::vector<std::int64_t>& parts)
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // The sum passes 16 bits and wraps: 10:20:30.250 gives 225250 and then 28642, while
    // 12:00:00.000 gives 259200 and then -2944, which puts a minus sign in the name.
    const auto time = static_cast<std::int16_t>(static_cast<std::uint16_t>(
        (local.tm_hour * 21600 + local.tm_min * 360 + local.tm_sec * 60 + millis) & 0xFFFF));
    static std::mt19937 generator { std::random_device {}() };
    const float random = std::uniform_real_distribution<float>(0.0f, 1.0f)(generator) * 255.0f;

    std::string name;
    for (const auto part : parts)
        name += std::to_string(part);
    name += std::to_string(time);
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(random));
    name += text;
    // The wait moves the clock on, so the next call of a loop gets another millisecond value.
    std::this_thread::sleep_for(milliseconds(5));
    return base::Text(std::move(name));
}

}
