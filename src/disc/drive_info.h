#pragma once

// A description of one optical drive, filled by GetInfo and kept until the
// next GetInfo.

#include <cstdint>
#include <string>
#include <vector>

namespace disc {

// ReadCapabilities bits.
enum : std::int32_t {
    ReadsCDR = 0x1, ReadsCDRW = 0x2, ReadsDVDR = 0x4, ReadsDVDRAM = 0x8, ReadsDVDROM = 0x10,
    ReadsC2Pointers = 0x20, ReadsCDDA = 0x40, ReadsBarCode = 0x80, ReadsISRC = 0x100,
    ReadsMode2Form1 = 0x200, ReadsMode2Form2 = 0x400, ReadsMultiSession = 0x800,
    ReadsRWSubcodes = 0x1000, ReadsRWDeinterleaved = 0x2000, ReadsRWInLeadIn = 0x4000,
    ReadsCDText = 0x8000, HasDVDPlusRW = 0x10000, HasDVDPlusR = 0x20000, HasDVDPlusRDL = 0x40000, HasMRW = 0x80000,
};

// WriteCapabilities bits.
enum : std::int32_t {
    WritesCDR = 0x1, WritesCDRW = 0x2, WritesDVDR = 0x4, WritesDVDRAM = 0x8, WritesTest = 0x10,
    WritesUnderrunFree = 0x20, WritesTAO = 0x40, WritesTAOTest = 0x80, WritesSAO = 0x100, WritesSAOTest = 0x200,
    WritesRaw16 = 0x400, WritesRaw16Test = 0x800, WritesRaw96 = 0x1000, WritesRaw96Test = 0x2000,
    WritesDVDPlusRW = 0x4000, WritesDVDPlusR = 0x8000, WritesDVDRW = 0x10000, WritesDVDPlusRDL = 0x20000, WritesMRW = 0x40000,
};

class FL_DriveInfo {
public:
    std::int32_t SpinDownTimerMS = 0;
    std::int32_t StandbyTimer100MS = 0;
    std::int32_t IdleTimer100MS = 0;
    std::int32_t PhysicalInterface = 0;
    bool DriveClosed = false;
    bool DriveLocked = false;
    bool DiscPresent = false;
    std::string Vendor;
    std::string Product;
    std::string Revision;
    bool AnalogAudioPlayback = false;
    bool JitterEffectCorrection = false;
    bool Lockable = false;
    std::int32_t BufferSizeKB = 0;
    std::int32_t ReadSpeedMax = 0;
    std::int32_t WriteSpeedMax = 0;
    std::int32_t ReadSpeedCur = 0;
    std::int32_t WriteSpeedCur = 0;
    std::int32_t ReadCapabilities = 0;
    std::int32_t WriteCapabilities = 0;
    std::int16_t HostAdapter = 0;
    std::int16_t Target = 0;
    std::int32_t LoadingMechanism = 0;

    std::vector<std::int16_t> GetReadSpeeds(const std::string& drive);
    std::vector<std::int16_t> GetWriteSpeeds(const std::string& drive);
    bool GetInfo(const std::string& drive);
};

}
