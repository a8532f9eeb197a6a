#pragma once

// What a drive is and can do: the capabilities page (2Ah), the CD
// parameters page (0Dh), the power condition page (1Ah), the write modes it
// accepts and its physical interface.

#include <cstdint>
#include <string>
#include <vector>

namespace disc {

struct DriveSpeeds {
    std::int16_t ReadSpeedMax = 0;
    std::int16_t WriteSpeedMax = 0;
    std::int16_t ReadSpeedCur = 0;
    std::int16_t WriteSpeedCur = 0;
};

struct DriveCapabilities {
    bool CDRRead = false, CDRWRead = false, DVDRRead = false, DVDROMRead = false, DVDRAMRead = false;
    bool RWSubcodes = false, RWDeinterleaved = false, RWInLeadIn = false, C2Pointers = false;
    bool ISRCRead = false, UPCRead = false, BarCodeRead = false;
    bool Mode2Form1 = false, Mode2Form2 = false, MultiSessionRead = false, CDDACommands = false;
    bool CDRWrite = false, CDRWWrite = false, DVDRWrite = false, DVDRAMWrite = false;
    bool TestWrite = false, BufferUnderrunFree = false;
    bool Raw96Write = false, Raw16Write = false, SAOWrite = false, TAOWrite = false;
    bool Raw96Test = false, Raw16Test = false, SAOTest = false, TAOTest = false;
    DriveSpeeds Speeds;
    bool AnalogAudioPlayback = false;
    bool JitterEffectCorrection = false;
    std::int32_t BufferSizeKB = 0;
    bool Lockable = false;
    std::int32_t LoadingMechanism = 0;
    std::int32_t PhysicalInterface = 0;
};

DriveCapabilities GetDriveCapabilities(const std::string& drive);
DriveSpeeds GetDriveSpeeds(const std::string& drive);
// Write speeds in KB/s, bit 15 set on those with a rotation control value.
bool ListWriteSpeeds(const std::string& drive, std::vector<std::int16_t>& list);
bool IsDriveLocked(const std::string& drive);
std::int16_t GetInactivityTimerCode(const std::string& drive);
std::int32_t GetIdleTimer(const std::string& drive);
std::int32_t GetStandbyTimer(const std::string& drive);
std::int32_t GetPhysicalInterface(const std::string& drive);

// 177 KB/s steps of four up to four below maximum / 176, then maximum.
std::vector<std::int16_t> SpeedStepsUpTo(std::int32_t maximum);

}
