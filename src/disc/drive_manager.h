#pragma once

// The front door to the optical drives: the transport choice, the list of
// drives, drive ids, speed, tray and lock. It keeps no state of its own:
// every member acts on the one transport.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace disc {

class FL_Manager {
public:
    bool Init(bool forceAspi);
    void Goodbye();
    // The drives, then one empty entry: no drive gives a single empty entry.
    std::vector<std::string> GetCDVDROMs();
    bool SetCDRomSpeed(const std::string& drive, std::int32_t readSpeed, std::int32_t writeSpeed);
    bool ASPISupport();
    bool SPTISupport();
    std::int16_t CurrentInterface();
    bool IsCDVDDrive(std::string_view drive);
    std::string DrvChr2DrvID(std::string_view drive);
    std::string DrvID2DrvChr(std::string_view drive);
    bool TestUnitReady(const std::string& drive);
    bool LoadDrive(const std::string& drive);
    bool UnLoadDrive(const std::string& drive);
    bool LockDrive(const std::string& drive);
    bool UnLockDrive(const std::string& drive);
};

// The shared drive manager of the run window, the disc statements and the
// audio tools; empty between runs.
extern std::unique_ptr<FL_Manager> DriveManager;

}
