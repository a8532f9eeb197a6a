/*
 * Lists the drives the manager reports, filtered by a capability. Mode 2 takes them without
 * querying each drive; modes 0 and 1 fetch its info and test one bit, of the write or the read
 * capabilities. An unknown mode gives an empty list.
 */
#include "media/optical_drives.h"

#include "disc/drive_info.h"
#include "disc/drive_manager.h"

namespace media {

std::vector<std::string> listOpticalDrives(int mode)
{
    if (mode < 0 || mode > 2)
        return {};
    disc::FL_Manager manager;
    std::vector<std::string> found;
    for (const auto& drive : manager.GetCDVDROMs()) {
        if (drive.empty())
            continue;
        if (mode == int(DriveCapability::Any)) {
            found.push_back(drive);
            continue;
        }
        disc::FL_DriveInfo info;
        info.GetInfo(manager.DrvChr2DrvID(drive));
        const bool capable = mode == int(DriveCapability::WritesCdR) ? (info.WriteCapabilities & 1) != 0
                                                                      : (info.ReadCapabilities & 0x10) != 0;
        if (capable)
            found.push_back(drive);
    }
    return found;
}

}
