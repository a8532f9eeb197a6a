#pragma once

// The one drive command transport: carries MMC command blocks to the optical
// drives and keeps the sense of the last command carried out.
//
// Drive ids are device names ("/dev/sr0"); a mount point of a drive's disc
// stands for the drive. The transport kinds keep their numbers: 1 is the
// ASPI layer, which Linux does not have (it is never usable), 2 is the
// pass-through, here SG_IO.

#include "disc/drive_bus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace disc {

enum TransportKind { TransportAspi = 1, TransportPassThrough = 2 };

// Data directions of ExecCMD.
constexpr int SRB_DIR_IN = 8;
constexpr int SRB_DIR_OUT = 16;

// INQUIRY name parts of CDROMGetName.
constexpr int NameVendor = 1;
constexpr int NameProduct = 2;
constexpr int NameRevision = 4;

class clsCDROM {
public:
    explicit clsCDROM(std::unique_ptr<DriveBus> bus);

    // Replaces the bus (tests put a software drive here); closes the old one.
    void setBus(std::unique_ptr<DriveBus> bus);
    DriveBus& bus() { return *m_bus; }

    std::string CDROMGetName(const std::string& drive, int flags);
    bool IsCDROM(std::string_view drive);

    int LastSK() const { return m_lastSK; }
    int LastASC() const { return m_lastASC; }
    int LastASCQ() const { return m_lastASCQ; }

    bool ChooseInterface(bool forceAspi);
    int CurrentInterface() const { return m_aspiInUse ? TransportAspi : TransportPassThrough; }
    bool InterfaceAvailable(int kind);

    // Sends cmd[0 .. cmdLen-1] with buffer as the data (bufLen bytes, from
    // the drive when eDir is SRB_DIR_IN, to it otherwise). True on good
    // status. wfe waits without a time-out (9999 s); timeout 0 means 10 s.
    bool ExecCMD(const std::string& drive, const std::uint8_t* cmd, int cmdLen, bool wfe, int eDir,
        std::uint8_t* buffer, std::uint32_t bufLen, int timeout);

    std::string DrvIDFromDrvChr(std::string_view drive);
    std::string DrvChrFromDrvID(std::string_view drive) const { return std::string(drive); }
    // Host adapter (port) and target as two character codes; empty when
    // the address cannot be read.
    std::string HAIDFromDrvChr(std::string_view drive);

    void Goodbye();

private:
    bool ProbeAspi() const { return false; }
    bool ProbeSpti();

    std::unique_ptr<DriveBus> m_bus;
    bool m_aspiInUse = false;
    int m_lastSK = 0;
    int m_lastASC = 0;
    int m_lastASCQ = 0;
};

// The process-wide transport, on the SG_IO bus until a test replaces it.
clsCDROM& DriveTransport();

}
