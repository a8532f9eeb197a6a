/*
 * Holds the helpers the workshop's panels share: one converts a place in twips to pixels, two list
 * a folder's contents by name. The listings report no errors; a folder that cannot be opened gives
 * an empty list.
 */
#include "workshop/workshop_state.h"

#include "base/install_folder.h"

#include "base/folder_walk.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "forms/control.h"
#include "workshop/workshop_layout.h"

#include <QWidget>

#include <algorithm>

#include <unistd.h>

namespace workshop {

namespace fs = std::filesystem;

void place(QWidget* widget, const Twips& twips)
{
    // A small editor panel makes such sizes: a panelHeight of 1000 gives the documentation panel a
    // height of -440.
    if (twips.width < 0 || twips.height < 0)
        return;
    widget->setGeometry(twips.left / forms::twipsPerPixel, twips.top / forms::twipsPerPixel, twips.width / forms::twipsPerPixel,
        twips.height / forms::twipsPerPixel);
}

std::vector<base::Text> listFolders(const fs::path& folder)
{
    std::vector<base::Text> names;
    std::error_code error;
    // An error during the walk ends the loop and keeps the names found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const base::Text name = base::fileNameText(it->path().filename());
        std::error_code kind;
        // is_directory follows links, so is_symlink is asked as well to leave out a link to a
        // folder.
        if (name.empty() || name.front() == '.' || it->is_symlink(kind) || !it->is_directory(kind))
            continue;
        if (access(it->path().c_str(), W_OK) != 0)
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<base::Text> listFiles(const fs::path& folder, std::string_view mask)
{
    std::vector<base::Text> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const base::Text name = base::fileNameText(it->path().filename());
        std::error_code kind;
        if (name.empty() || name.front() == '.' || !it->is_regular_file(kind) || !base::matchesFileMask(name, mask))
            continue;
        names.push_back(name);
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

}
