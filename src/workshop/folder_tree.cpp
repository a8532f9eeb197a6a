#include "workshop/folder_tree.h"

#include "base/bare_name.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "workshop/toolbox_tree.h"
#include "workshop/workshop_state.h"

namespace workshop {

base::Text entryCaption(const base::Text& fileName)
{
    return common::CapitalizeFirst(fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : base::Text());
}

bool isTypedName(const base::Text& name)
{
    return !base::trimBlanks(name).empty() && base::isBareName(name);
}

base::Text fillFolderTree(ToolboxTree& tree, const std::filesystem::path& root, FolderTreeKind kind)
{
    const bool models = kind == FolderTreeKind::SourceModels;
    for (const auto& folder : listFolders(root)) {
        const base::Text name = base::trimBlanks(folder);
        tree.addGroup(base::upperCase(name), common::CapitalizeFirst(models ? name : base::lowerCase(name)), -1);
    }
    if (tree.groupCount() == 0)
        return {};
    for (int group = 1; group <= tree.groupCount(); ++group) {
        const base::Text key = base::trimBlanks(tree.groupKey(group));
        if (key.empty())
            continue;
        const auto folder = base::entryPath(root, base::lowerCase(key));
        for (const auto& file : listFiles(folder, models ? "*.txt" : "*.*")) {
            const base::Text name = base::trimBlanks(file);
            const base::Text part = models ? base::trimBlanks(name.substr(0, name.size() >= 4 ? name.size() - 4 : 0)) : name;
            tree.addEntry(group, key + ":" + base::upperCase(part), models ? common::CapitalizeFirst(part) : entryCaption(name), 1);
        }
    }
    return tree.groupKey(1);
}

base::Text entryRelativePath(base::Text key)
{
    for (char& c : key)
        if (c == ':')
            c = '/';
    return key;
}

}
