#pragma once

// The CD and DVD drives of the machine by what they can do.

#include <string>
#include <vector>

namespace media {

enum class DriveCapability { WritesCdR = 0, ReadsDvd = 1, Any = 2 };

// The drive ids of the drives that have the capability, in order.
std::vector<std::string> listOpticalDrives(int mode);

}
