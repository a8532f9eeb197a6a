#pragma once

// What the transport needs of the machine's optical drives: which devices
// there are, a way to carry one command block to one of them, and each
// drive's SCSI address. The Linux bus speaks SG_IO to /dev/sr*; tests put a
// software drive in its place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace disc {

struct ScsiRequest {
    const std::uint8_t* cdb = nullptr;
    int cdbLength = 0;
    bool dataIn = true;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    int timeoutSeconds = 10;
};

struct ScsiReply {
    int status = 0;              // SCSI status byte; 0 is good, -1 a host or driver error
    bool transportError = false; // the request never reached the drive
    int senseKey = 0;
    int asc = 0;
    int ascq = 0;
};

struct ScsiAddress {
    int port = 0;
    int target = 0;
};

class DriveBus {
public:
    virtual ~DriveBus() = default;

    // The device names of the optical drives, in order.
    virtual std::vector<std::string> drives() = 0;

    // The drive that a text names: a device name, or a mount point of a
    // drive's disc. Empty when the text names no optical drive.
    virtual std::string driveOf(std::string_view text) = 0;

    // Carries one command to a drive opened on first use. False when there is
    // no open device for the drive; a request the device refused comes back
    // with transportError set.
    virtual bool execute(const std::string& drive, const ScsiRequest& request, ScsiReply& reply) = 0;

    virtual std::optional<ScsiAddress> address(const std::string& drive) = 0;

    // Closes every device kept open; the next command opens them again.
    virtual void closeAll() = 0;
};

}
