#include "runwindow/statements/lists/drives.h"

#include "forms/control.h"

#include <QStorageInfo>

#include <algorithm>

namespace runwindow {

std::vector<std::string> machineDrives()
{
    std::vector<std::string> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            drives.push_back(qttext::fromQString(volume.rootPath()).bytes());
    std::sort(drives.begin(), drives.end());
    drives.erase(std::unique(drives.begin(), drives.end()), drives.end());
    return drives;
}

std::string driveOf(std::string_view path)
{
    if (path.empty())
        return {};
    const QStorageInfo volume(qttext::toQString(base::TextView(path)));
    return volume.isValid() ? qttext::fromQString(volume.rootPath()).bytes() : std::string();
}

std::string volumeLabel(std::string_view path)
{
    if (path.empty())
        return {};
    const QStorageInfo volume(qttext::toQString(base::TextView(path)));
    return volume.isValid() ? qttext::fromQString(volume.name()).bytes() : std::string();
}

}
