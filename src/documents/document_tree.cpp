#include "documents/document_tree.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "base/text_encoding.h"

namespace documents {

namespace fs = std::filesystem;

namespace {

bool endsWithIgnoringCase(const base::Text& text, base::TextView end)
{
    const base::Text::size_type size = end.size();
    return text.size() >= size && sameName(text.substr(text.size() - size), end);
}

}

bool isListedFolder(const fs::directory_entry& entry)
{
    std::error_code error;
    const base::Text name = base::fileNameText(entry.path().filename());
    if (name.empty() || name.front() == '.' || entry.is_symlink(error) || !entry.is_directory(error))
        return false;
    return (entry.status(error).permissions() & fs::perms::owner_write) != fs::perms::none;
}

std::vector<base::Text> listedFolders(const fs::path& folder)
{
    std::vector<base::Text> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& entry = *it;
        if (isListedFolder(entry))
            names.push_back(base::fileNameText(entry.path().filename()));
    }
    return names;
}

base::Text capitalizeFirst(base::TextView name)
{
    base::Text text = base::trimBlanks(base::Text(name));
    if (!text.empty())
        text[0] = base::upperCase(text.front());
    return text;
}

base::Text keyOf(base::TextView name)
{
    return base::upperCase(base::Text(name));
}

bool sameName(base::TextView a, base::TextView b)
{
    return base::equalsIgnoringCase(base::Text(a), base::Text(b));
}

fs::path groupFolder(const fs::path& root, FolderMode mode, base::TextView group, base::TextView miscellany)
{
    if (mode == FolderMode::Favourites && sameName(group, miscellany))
        return root;
    return base::entryPath(root, group);
}

std::vector<TreeGroup> readDocumentTree(const fs::path& root, FolderMode mode, base::TextView miscellany)
{
    std::vector<TreeGroup> groups;
    for (const base::Text& name : listedFolders(root)) {
        if (mode == FolderMode::Favourites && endsWithIgnoringCase(base::trimBlanks(name), "-rla"))
            continue;
        groups.push_back({ keyOf(name), capitalizeFirst(name), name, {} });
    }
    const base::TextView extension = mode == FolderMode::Library ? ".rtf" : ".bin";
    for (TreeGroup& group : groups) {
        if (base::trimBlanks(group.name).empty())
            continue;
        std::error_code error;
        for (fs::directory_iterator it(groupFolder(root, mode, group.name, miscellany), error), end; !error && it != end; it.increment(error)) {
            const auto& entry = *it;
            std::error_code entryError;
            const base::Text file = base::fileNameText(entry.path().filename());
            if (!entry.is_regular_file(entryError) || !endsWithIgnoringCase(file, extension) || endsWithIgnoringCase(file, "-rla.bin"))
                continue;
            const base::Text name = base::trimBlanks(file.substr(0, file.size() - 4));
            group.entries.push_back({ group.key + ":" + keyOf(name), capitalizeFirst(name), name });
        }
    }
    return groups;
}

fs::path entryDocument(const fs::path& root, FolderMode mode, base::TextView group, base::TextView entry, base::TextView miscellany)
{
    if (mode == FolderMode::Library)
        return base::entryPath(base::entryPath(root, group), base::Text(entry) + ".rtf");
    return base::entryPath(groupFolder(root, mode, group, miscellany), base::Text(entry) + "-rla") / "Doc.rtf";
}

fs::path companionDocument(const fs::path& root, base::TextView group, base::TextView name)
{
    return base::entryPath(base::entryPath(root, group), base::Text(name) + ".rtf");
}

}
