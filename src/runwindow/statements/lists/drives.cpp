/*
 * Answers questions about drives through QStorageInfo, taking a volume's root path as the drive's
 * name. Nothing is cached, so a volume mounted between two calls shows up in the second.
 */
#include "runwindow/statements/lists/drives.h"

#include "forms/control.h"

#include <QStorageInfo>

#include <algorithm>

namespace runwindow {

std::vector<base::Text> machineDrives()
{
    std::vector<base::Text> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            drives.push_back(qttext::fromQString(volume.rootPath()));
    // unique drops only neighbours that are equal, so the sort must come first: "/", "/home", "/"
    // becomes "/", "/home".
    std::sort(drives.begin(), drives.end());
    drives.erase(std::unique(drives.begin(), drives.end()), drives.end());
    return drives;
}

base::Text driveOf(base::TextView path)
{
    if (path.empty())
        return {};
    const QStorageInfo volume(qttext::toQString(path));
    return volume.isValid() ? qttext::fromQString(volume.rootPath()) : base::Text();
}

base::Text volumeLabel(base::TextView path)
{
    if (path.empty())
        return {};
    const QStorageInfo volume(qttext::toQString(path));
    return volume.isValid() ? qttext::fromQString(volume.name()) : base::Text();
}

}
