/*
 * Turns folder contents into the lists a user picks from and works out which stretch of a list
 * fits one page. Both listing functions judge the cleaned-up name but build the path from the
 * entry as read, so the disk check doesn't depend on trimming or lower-casing. Names that are
 * skipped don't count towards MaxListedEntries.
 */
#include "gadget/program_choice.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "editor/display_names.h"
#include "editor/program_lists.h"

#include <algorithm>

namespace gadget {

namespace fs = std::filesystem;

base::Text desktopFolderName(int index)
{
    return base::Text(index <= 0 ? "projets" : "projet" + std::to_string(index));
}

std::vector<base::Text> listThemes(const fs::path& desktopFolder)
{
    std::vector<base::Text> themes;
    for (const base::Text& entry : editor::listFolderNames(desktopFolder)) {
        if (static_cast<int>(themes.size()) >= MaxListedEntries)
            break;
        const base::Text name = base::lowerCase(base::trimBlanks(entry));
        if (name.starts_with("bank-") || name.ends_with("-rla") || name == "." || name == "..")
            continue;
        if (!editor::isListableFolder(desktopFolder / base::fileNamePath(entry)))
            continue;
        themes.push_back(common::CapitalizeFirst(name));
    }
    return themes;
}

std::vector<base::Text> listPrograms(const fs::path& folder)
{
    std::vector<base::Text> programs;
    std::error_code error;
    for (const base::Text& entry : editor::listFolderNames(folder)) {
        if (static_cast<int>(programs.size()) >= MaxListedEntries)
            break;
        const base::Text name = base::trimBlanks(entry);
        if (!editor::hasProgramExtension(name) || editor::isPackedPackageName(name))
            continue;
        if (!fs::is_regular_file(folder / base::fileNamePath(entry), error))
            continue;
        programs.emplace_back(editor::themeProgramDisplayName(name));
    }
    return programs;
}

// Entry 0 comes on top of count, so with 10 rows a count of 10 already needs a second page and
// shows the toolbar. For count 25, page 1 shows 10 to 19 and page 2 shows 20 to 25 without
// forward.
Page listPage(int count, int page, int rows)
{
    Page view;
    view.first = page * rows;
    view.last = std::min(view.first + rows - 1, count);
    view.toolbarShown = count >= rows;
    view.backShown = page > 0;
    view.forwardShown = view.first + rows - 1 < count;
    return view;
}

}
