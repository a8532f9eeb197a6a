#include "runwindow/statements/lists/folder_listing.h"

#include "kiv/engine/script_path.h"

#include "forms/control.h"

#include <QDir>

namespace runwindow {

namespace {

std::vector<std::string> names(const std::filesystem::path& folder, const QStringList& filters, QDir::Filters kinds)
{
    std::vector<std::string> found;
    const QDir dir(qttext::pathToQString(folder));
    if (folder.empty() || !dir.exists())
        return found;
    for (const QString& name : dir.entryList(filters, kinds | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        found.push_back(qttext::fromQString(name).bytes());
    return found;
}

}

std::vector<std::string> subFolders(const std::filesystem::path& folder)
{
    return names(folder, {}, QDir::Dirs);
}

std::vector<std::string> matchingFiles(const std::filesystem::path& folder, const std::string& pattern)
{
    const QString filter = qttext::toQString(base::TextView(pattern));
    return names(folder, { filter == QLatin1String("*.*") ? QStringLiteral("*") : filter }, QDir::Files);
}

}
