#include "editor/display_names.h"

#include "base/text.h"
#include "common/user_messages.h"

#include <algorithm>

namespace editor {

std::string removeAll(std::string_view text, std::string_view part)
{
    std::string result(text);
    if (part.empty())
        return result;
    for (auto at = result.find(part); at != std::string::npos; at = result.find(part, at))
        result.erase(at, part.size());
    return result;
}

static bool endsWithIgnoringCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && base::equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool isPackedPackageName(std::string_view fileName)
{
    return endsWithIgnoringCase(base::trimBlanks(fileName).bytes(), "-rla.bin");
}

bool hasProgramExtension(std::string_view fileName)
{
    return endsWithIgnoringCase(fileName, ".bin");
}

std::string bankProgramDisplayName(std::string_view fileName)
{
    return common::CapitalizeFirst(base::TextView(removeAll(base::lowerCase(base::trimBlanks(fileName)).bytes(), ".bin"))).bytes();
}

std::string themeProgramDisplayName(std::string_view fileName)
{
    const auto name = base::trimBlanks(fileName).bytes();
    return common::CapitalizeFirst(std::string_view(name).substr(0, name.size() >= 4 ? name.size() - 4 : 0)).bytes();
}

std::string webDisplayName(std::string_view name, std::string_view suffix)
{
    auto shown = removeAll(base::lowerCase(base::trimBlanks(name)).bytes(), suffix);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return common::CapitalizeFirst(base::TextView(shown)).bytes();
}

std::string webStoredName(std::string_view shownName)
{
    std::string stored(shownName);
    std::replace(stored.begin(), stored.end(), ' ', '_');
    return stored;
}

}
