#include "documents/document_tree.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "base/text_encoding.h"

namespace documents {

namespace fs = std::filesystem;

namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && sameName(text.substr(text.size() - end.size()), end);
}

}

bool isListedFolder(const fs::directory_entry& entry)
{
    std::error_code error;
    const std::string name = base::fileNameText(entry.path().filename()).bytes();
    if (name.empty() || name.front() == '.' || entry.is_symlink(error) || !entry.is_directory(error))
        return false;
    return (entry.status(error).permissions() & fs::perms::owner_write) != fs::perms::none;
}

std::vector<std::string> listedFolders(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        if (isListedFolder(entry))
            names.push_back(base::fileNameText(entry.path().filename()).bytes());
    }
    return names;
}

std::string capitalizeFirst(std::string_view name)
{
    std::string text = base::trimBlanks(name);
    if (!text.empty())
        text.front() = base::upperCase(text.front());
    return text;
}

std::string keyOf(std::string_view name)
{
    return base::upperCase(name);
}

bool sameName(std::string_view a, std::string_view b)
{
    return base::equalsIgnoringCase(a, b);
}

fs::path groupFolder(const fs::path& root, FolderMode mode, std::string_view group, std::string_view miscellany)
{
    if (mode == FolderMode::Favourites && sameName(group, miscellany))
        return root;
    return base::entryPath(root, group);
}

std::vector<TreeGroup> readDocumentTree(const fs::path& root, FolderMode mode, std::string_view miscellany)
{
    std::vector<TreeGroup> groups;
    for (const std::string& name : listedFolders(root)) {
        if (mode == FolderMode::Favourites && endsWithIgnoringCase(base::trimBlanks(name), "-rla"))
            continue;
        groups.push_back({ keyOf(name), capitalizeFirst(name), name, {} });
    }
    const std::string_view extension = mode == FolderMode::Library ? ".rtf" : ".bin";
    for (TreeGroup& group : groups) {
        if (base::trimBlanks(group.name).empty())
            continue;
        std::error_code error;
        for (fs::directory_iterator it(groupFolder(root, mode, group.name, miscellany), error), end; !error && it != end; it.increment(error)) {
            const auto& entry = *it;
            std::error_code entryError;
            const std::string file = base::fileNameText(entry.path().filename()).bytes();
            if (!entry.is_regular_file(entryError) || !endsWithIgnoringCase(file, extension) || endsWithIgnoringCase(file, "-rla.bin"))
                continue;
            const std::string name = base::trimBlanks(file.substr(0, file.size() - 4));
            group.entries.push_back({ group.key + ":" + keyOf(name), capitalizeFirst(name), name });
        }
    }
    return groups;
}

fs::path entryDocument(const fs::path& root, FolderMode mode, std::string_view group, std::string_view entry, std::string_view miscellany)
{
    if (mode == FolderMode::Library)
        return base::entryPath(base::entryPath(root, group), base::TextView(std::string(entry) + ".rtf"));
    return base::entryPath(groupFolder(root, mode, group, miscellany), base::TextView(std::string(entry) + "-rla")) / "Doc.rtf";
}

fs::path companionDocument(const fs::path& root, std::string_view group, std::string_view name)
{
    return base::entryPath(base::entryPath(root, group), base::TextView(std::string(name) + ".rtf"));
}

}
