#include "disc/drive_info.h"

#include "disc/disc_helpers.h"
#include "disc/disc_identification.h"
#include "disc/drive_manager.h"
#include "disc/drive_pages.h"
#include "disc/mmc_commands.h"
#include "disc/transport.h"

#include <array>

namespace disc {

namespace {

constexpr std::array<std::int32_t, 16> SpinDownMilliseconds {
    -1, 125, 250, 500, 1000, 2000, 4000, 8000, 16000, 32000, 60000, 120000, 240000, 480000, 960000, 1920000,
};

// Byte 9 (low byte of the feature reported) and byte 12 (descriptor byte 4)
// of a GET CONFIGURATION answer for one feature.
struct FeatureAnswer {
    std::uint8_t reply[16] = {};
    FeatureAnswer(const std::string& drive, std::uint8_t feature) { GetConfiguration(drive, feature, 2, reply, 15); }
    bool reported(std::uint8_t feature) const { return reply[9] == feature; }
    bool bit(int b) const { return TestBit(reply[12], b); }
};

}

bool FL_DriveInfo::GetInfo(const std::string& drive)
{
    const std::string letter = FL_Manager().DrvID2DrvChr(drive);
    const std::string address = DriveTransport().HAIDFromDrvChr(letter);
    if (address.empty())
        return false;
    HostAdapter = std::uint8_t(address.front());
    Target = std::uint8_t(address.back());

    clsCDROM& transport = DriveTransport();
    Vendor = transport.CDROMGetName(drive, NameVendor);
    Product = transport.CDROMGetName(drive, NameProduct);
    Revision = transport.CDROMGetName(drive, NameRevision);

    DiscPresent = IsMediumPresent(drive);
    DriveClosed = IsTrayOpen(drive) == 0;
    DriveLocked = IsDriveLocked(drive);

    IdleTimer100MS = GetIdleTimer(drive);
    StandbyTimer100MS = GetStandbyTimer(drive);
    const std::int16_t code = GetInactivityTimerCode(drive);
    if (code >= 0 && code < std::int16_t(SpinDownMilliseconds.size()))
        SpinDownTimerMS = SpinDownMilliseconds[std::size_t(code)];

    const FeatureAnswer cdRead(drive, 0x1E);
    const FeatureAnswer dvdPlusRW(drive, 0x2A);
    const FeatureAnswer dvdPlusR(drive, 0x2B);
    const FeatureAnswer dvdMinusRW(drive, 0x2F);
    const FeatureAnswer dvdPlusRDL(drive, 0x3B);
    const FeatureAnswer mrw(drive, 0x28);

    const DriveCapabilities c = GetDriveCapabilities(drive);
    AnalogAudioPlayback = c.AnalogAudioPlayback;
    BufferSizeKB = c.BufferSizeKB;
    JitterEffectCorrection = c.JitterEffectCorrection;
    LoadingMechanism = c.LoadingMechanism;
    PhysicalInterface = c.PhysicalInterface;
    Lockable = c.Lockable;
    ReadSpeedMax = c.Speeds.ReadSpeedMax;
    WriteSpeedMax = c.Speeds.WriteSpeedMax;
    ReadSpeedCur = c.Speeds.ReadSpeedCur;
    WriteSpeedCur = c.Speeds.WriteSpeedCur;

    auto bits = [](std::initializer_list<std::pair<bool, std::int32_t>> sources) {
        std::int32_t value = 0;
        for (const auto& [set, bit] : sources)
            if (set)
                value |= bit;
        return value;
    };
    ReadCapabilities = bits({
        { c.CDRRead, ReadsCDR }, { c.CDRWRead, ReadsCDRW }, { c.DVDRRead, ReadsDVDR }, { c.DVDRAMRead, ReadsDVDRAM },
        { c.DVDROMRead, ReadsDVDROM }, { c.C2Pointers, ReadsC2Pointers }, { c.CDDACommands, ReadsCDDA },
        { c.BarCodeRead, ReadsBarCode }, { c.ISRCRead, ReadsISRC }, { c.Mode2Form1, ReadsMode2Form1 },
        { c.Mode2Form2, ReadsMode2Form2 }, { c.MultiSessionRead, ReadsMultiSession }, { c.RWSubcodes, ReadsRWSubcodes },
        { c.RWDeinterleaved, ReadsRWDeinterleaved }, { c.RWInLeadIn, ReadsRWInLeadIn }, { cdRead.bit(0), ReadsCDText },
        { dvdPlusRW.reported(0x2A), HasDVDPlusRW }, { dvdPlusR.reported(0x2B), HasDVDPlusR },
        { dvdPlusRDL.reported(0x3B), HasDVDPlusRDL }, { mrw.reported(0x28), HasMRW },
    });
    WriteCapabilities = bits({
        { c.CDRWrite, WritesCDR }, { c.CDRWWrite, WritesCDRW }, { c.DVDRWrite, WritesDVDR }, { c.DVDRAMWrite, WritesDVDRAM },
        { c.TestWrite, WritesTest }, { c.BufferUnderrunFree, WritesUnderrunFree }, { c.TAOWrite, WritesTAO },
        { c.TAOTest, WritesTAOTest }, { c.SAOWrite, WritesSAO }, { c.SAOTest, WritesSAOTest },
        { c.Raw16Write, WritesRaw16 }, { c.Raw16Test, WritesRaw16Test }, { c.Raw96Write, WritesRaw96 },
        { c.Raw96Test, WritesRaw96Test }, { dvdPlusRW.bit(0), WritesDVDPlusRW }, { dvdPlusR.bit(0), WritesDVDPlusR },
        { dvdMinusRW.bit(1), WritesDVDRW }, { dvdPlusRDL.bit(0), WritesDVDPlusRDL }, { mrw.bit(0), WritesMRW },
    });
    return true;
}

std::vector<std::int16_t> FL_DriveInfo::GetReadSpeeds(const std::string& drive)
{
    return SpeedStepsUpTo(GetDriveSpeeds(drive).ReadSpeedMax);
}

std::vector<std::int16_t> FL_DriveInfo::GetWriteSpeeds(const std::string& drive)
{
    std::vector<std::int16_t> speeds;
    ListWriteSpeeds(drive, speeds);
    for (std::int16_t& speed : speeds)
        speed = std::int16_t(speed & 0x7FFF);
    return speeds;
}

}
