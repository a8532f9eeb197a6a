#include "disc/drive_manager.h"

#include "disc/drive_pages.h"
#include "disc/mmc_commands.h"
#include "disc/transport.h"

namespace disc {

std::unique_ptr<FL_Manager> DriveManager;

bool FL_Manager::Init(bool forceAspi) { return DriveTransport().ChooseInterface(forceAspi); }
void FL_Manager::Goodbye() { DriveTransport().Goodbye(); }

std::vector<std::string> FL_Manager::GetCDVDROMs()
{
    std::vector<std::string> list = DriveTransport().bus().drives();
    list.emplace_back();
    return list;
}

bool FL_Manager::SetCDRomSpeed(const std::string& drive, std::int32_t readSpeed, std::int32_t writeSpeed)
{
    TestUnitReadyWait(drive);
    std::vector<std::int16_t> speeds;
    ListWriteSpeeds(drive, speeds);
    bool rotationControl = false;
    for (const std::int16_t entry : speeds) {
        if ((std::uint16_t(entry) & 0x7FFF) == std::uint32_t(writeSpeed)) {
            rotationControl = std::uint16_t(entry) & 0x8000;
            break;
        }
    }
    return SetCDSpeed(drive, readSpeed, writeSpeed, rotationControl ? 1 : 0);
}

bool FL_Manager::ASPISupport() { return DriveTransport().InterfaceAvailable(TransportAspi); }
bool FL_Manager::SPTISupport() { return DriveTransport().InterfaceAvailable(TransportPassThrough); }
std::int16_t FL_Manager::CurrentInterface() { return std::int16_t(DriveTransport().CurrentInterface()); }
bool FL_Manager::IsCDVDDrive(std::string_view drive) { return DriveTransport().IsCDROM(drive); }
std::string FL_Manager::DrvChr2DrvID(std::string_view drive) { return DriveTransport().DrvIDFromDrvChr(drive); }
std::string FL_Manager::DrvID2DrvChr(std::string_view drive) { return DriveTransport().DrvChrFromDrvID(drive); }
bool FL_Manager::TestUnitReady(const std::string& drive) { return TestUnitReadyWait(drive); }
bool FL_Manager::LoadDrive(const std::string& drive) { return StartStopLoad(drive); }
bool FL_Manager::UnLoadDrive(const std::string& drive) { return StartStopEject(drive); }
bool FL_Manager::LockDrive(const std::string& drive) { return PreventRemoval(drive); }
bool FL_Manager::UnLockDrive(const std::string& drive) { return AllowRemoval(drive); }

}
