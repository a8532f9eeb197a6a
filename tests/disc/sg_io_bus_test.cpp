#include "disc/sg_io_bus.h"

#include <gtest/gtest.h>

using namespace disc;

// Only optical drives are ever opened: any other path, device or not, gets no
// command.
TEST(SgIoBus, NamesThatAreNoOpticalDriveReachNothing)
{
    SgIoBus bus;
    for (const char* text : { "/", "/dev/null", "/dev/zero", "/tmp", "sda", "", "/dev/sr99" })
        EXPECT_EQ(bus.driveOf(text), "") << text;
    const std::uint8_t unitReady[6] = {};
    ScsiRequest request;
    request.cdb = unitReady;
    request.cdbLength = 6;
    ScsiReply reply;
    EXPECT_FALSE(bus.execute("/dev/null", request, reply));
    EXPECT_FALSE(bus.address("/dev/null").has_value());
    for (const std::string& drive : bus.drives())
        EXPECT_EQ(drive.rfind("/dev/sr", 0), 0u) << drive;
}
