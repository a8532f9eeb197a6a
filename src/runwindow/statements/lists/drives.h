#pragma once

// The drives of this machine as the drive lists show them: the mount points, in order.

#include <string>
#include <string_view>
#include <vector>

namespace runwindow {

// The mount points of the mounted, ready volumes, sorted; read again on each call.
std::vector<std::string> machineDrives();
// The drive of a path: the mount point that holds it; "" when the path does not exist.
std::string driveOf(std::string_view path);
// The label of the volume mounted at the drive of a path; "" when it has none.
std::string volumeLabel(std::string_view path);

}
