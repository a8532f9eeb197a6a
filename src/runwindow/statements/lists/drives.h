#pragma once

// The drives of this machine as the drive lists show them: the mount points, in order.

#include "base/text_encoding.h"

#include <vector>

namespace runwindow {

// The mount points of the mounted, ready volumes, sorted; read again on each call.
std::vector<base::Text> machineDrives();
// The drive of a path: the mount point that holds it; "" when the path does not exist.
base::Text driveOf(base::TextView path);
// The label of the volume mounted at the drive of a path; "" when it has none.
base::Text volumeLabel(base::TextView path);

}
