#include "editor/display_names.h"

#include "base/text.h"
#include "common/user_messages.h"

#include <algorithm>

namespace editor {

base::Text removeAll(base::TextView text, base::TextView part)
{
    base::Text result(text);
    if (part.empty())
        return result;
    for (auto at = result.find(part); at != base::Text::npos; at = result.find(part, at))
        result.erase(at, part.size());
    return result;
}

static bool endsWithIgnoringCase(base::TextView text, base::TextView end)
{
    return text.size() >= end.size() && std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
               [](char a, char b) { return base::lowerCase(a) == base::lowerCase(b); });
}

bool isPackedPackageName(base::TextView fileName)
{
    return endsWithIgnoringCase(base::trimBlanks(base::Text(fileName)), "-rla.bin");
}

bool hasProgramExtension(base::TextView fileName)
{
    return endsWithIgnoringCase(fileName, ".bin");
}

base::Text bankProgramDisplayName(base::TextView fileName)
{
    return common::CapitalizeFirst(removeAll(base::lowerCase(base::trimBlanks(base::Text(fileName))), ".bin"));
}

base::Text themeProgramDisplayName(base::TextView fileName)
{
    const auto name = base::trimBlanks(base::Text(fileName));
    return common::CapitalizeFirst(name.substr(0, name.size() >= 4 ? name.size() - 4 : 0));
}

base::Text webDisplayName(base::TextView name, base::TextView suffix)
{
    auto shown = removeAll(base::lowerCase(base::trimBlanks(base::Text(name))), suffix);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return common::CapitalizeFirst(shown);
}

base::Text webStoredName(base::TextView shownName)
{
    base::Text stored(shownName);
    std::replace(stored.begin(), stored.end(), ' ', '_');
    return stored;
}

}
