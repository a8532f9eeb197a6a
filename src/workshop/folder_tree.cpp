/*
 * Turns a two-level folder into the groups and entries of a tree, and turns entry keys back into
 * relative paths. Groups are added first, then their keys are read back to find each folder's
 * files. Keys are upper case in the form "GROUP:FILE", so code that goes from a key to a file must
 * look it up without regard to case.
 */
#include "workshop/folder_tree.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "workshop/toolbox_tree.h"
#include "workshop/workshop_state.h"

namespace workshop {

// "logo.png" gives "Logo"; a name of four characters or fewer, such as "a.js", gives an empty
// caption.
std::string entryCaption(const std::string& fileName)
{
    return common::CapitalizeFirst(base::TextView(fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string())).bytes();
}

bool isTypedName(const std::string& name)
{
    return !base::trimBlanks(base::TextView(name)).empty() && base::isBareName(base::TextView(name));
}

std::string fillFolderTree(ToolboxTree& tree, const std::filesystem::path& root, FolderTreeKind kind)
{
    const bool models = kind == FolderTreeKind::SourceModels;
    for (const auto& folder : listFolders(root)) {
        const std::string name = base::trimBlanks(base::TextView(folder)).bytes();
        tree.addGroup(base::upperCase(name), common::CapitalizeFirst(base::TextView(models ? name : base::lowerCase(name))).bytes(), -1);
    }
    if (tree.groupCount() == 0)
        return {};
    for (int group = 1; group <= tree.groupCount(); ++group) {
        const std::string key = base::trimBlanks(base::TextView(tree.groupKey(group))).bytes();
        if (key.empty())
            continue;
        const auto folder = base::entryPath(root, base::TextView(base::lowerCase(key)));
        for (const auto& file : listFiles(folder, models ? "*.txt" : "*.*")) {
            const std::string name = base::trimBlanks(base::TextView(file)).bytes();
            // For "file.txt" in folder "menus", SourceModels gives the key "MENUS:FILE" and
            // Resources gives "MENUS:FILE.TXT".
            const std::string part = models ? base::trimBlanks(base::TextView(name.substr(0, name.size() >= 4 ? name.size() - 4 : 0))).bytes() : name;
            tree.addEntry(group, key + ":" + base::upperCase(part), models ? common::CapitalizeFirst(base::TextView(part)).bytes() : entryCaption(name), 1);
        }
    }
    return tree.groupKey(1);
}

std::string entryRelativePath(std::string key)
{
    for (char& c : key)
        if (c == ':')
            c = '/';
    return key;
}

}
