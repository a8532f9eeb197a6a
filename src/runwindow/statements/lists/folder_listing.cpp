/*
 * Lists the names in a folder, without their paths, for subFolders and matchingFiles. Both go
 * through names, which differs for them only in the filters and the kind of entry.
 */
#include "runwindow/statements/lists/folder_listing.h"

#include "kiv/engine/script_path.h"

#include "forms/control.h"

#include <QDir>

namespace runwindow {

namespace {

std::vector<base::Text> names(const std::filesystem::path& folder, const QStringList& filters, QDir::Filters kinds)
{
    std::vector<base::Text> found;
    const QDir dir(qttext::pathToQString(folder));
    // QDir takes an empty path as the current directory, so it is turned away here.
    if (folder.empty() || !dir.exists())
        return found;
    for (const QString& name : dir.entryList(filters, kinds | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        found.push_back(qttext::fromQString(name));
    return found;
}

}

std::vector<base::Text> subFolders(const std::filesystem::path& folder)
{
    return names(folder, {}, QDir::Dirs);
}

std::vector<base::Text> matchingFiles(const std::filesystem::path& folder, base::TextView pattern)
{
    const QString filter = qttext::toQString(pattern);
    // As a QDir wildcard "*.*" asks for a dot; "*" also finds names such as "README".
    return names(folder, { filter == QLatin1String("*.*") ? QStringLiteral("*") : filter }, QDir::Files);
}

}
