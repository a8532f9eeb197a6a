#include "disc/drive_pages.h"

#include "disc/bytes.h"
#include "disc/disc_helpers.h"
#include "disc/mmc_commands.h"
#include "disc/waiting.h"
#include "disc/write_params.h"

namespace disc {

namespace {

// Reply byte of page byte k: the 8-byte mode parameter header comes first.
constexpr int Page = 8;

// Page 2Ah as read with an allocation of 33 bytes, or more to reach the
// current write speed of newer drives.
struct CapabilitiesPage {
    std::uint8_t reply[40] = {};
    explicit CapabilitiesPage(const std::string& drive, int highestIndex = 32)
    {
        ok = ModeSense10(drive, 0x2A, reply, highestIndex, true, true);
    }
    std::uint8_t byte(int k) const { return reply[Page + k]; }
    bool bit(int k, int b) const { return TestBit(byte(k), b); }
    bool ok = false;
};

std::int32_t loadingMechanism(std::uint8_t field)
{
    switch (field) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 4:
    case 5: return 3;
    default: return 4;
    }
}

std::int32_t powerTimer(const std::string& drive, int offset)
{
    std::uint8_t reply[20] = {};
    if (!ModeSense10(drive, 0x1A, reply, 19, true, true))
        return 0;
    return std::int32_t(be32(reply + Page + offset));
}

}

std::vector<std::int16_t> SpeedStepsUpTo(std::int32_t maximum)
{
    const std::int32_t steps = maximum / 176;
    std::vector<std::int16_t> list;
    if (steps <= 0)
        return { 0 };
    for (std::int32_t k = 4; k <= steps - 4; k += 4)
        list.push_back(std::int16_t(177 * k));
    list.push_back(std::int16_t(maximum));
    return list;
}

DriveSpeeds GetDriveSpeeds(const std::string& drive)
{
    const CapabilitiesPage page(drive, 39);
    DriveSpeeds speeds;
    speeds.ReadSpeedMax = std::int16_t(be16(page.reply + Page + 8));
    speeds.WriteSpeedMax = std::int16_t(be16(page.reply + Page + 18));
    speeds.ReadSpeedCur = std::int16_t(be16(page.reply + Page + 14));
    // The current write speed of MMC-3 and later, else the field of older drives.
    std::int32_t current = std::int32_t(be16(page.reply + Page + 28));
    if (current == 0)
        current = std::int32_t(be16(page.reply + Page + 20));
    speeds.WriteSpeedCur = std::int16_t(current);
    return speeds;
}

DriveCapabilities GetDriveCapabilities(const std::string& drive)
{
    const CapabilitiesPage page(drive);
    DriveCapabilities c;
    c.CDRRead = page.bit(2, 0);
    c.CDRWRead = page.bit(2, 1);
    c.DVDRRead = page.bit(2, 4);
    c.DVDROMRead = page.bit(2, 3);
    c.DVDRAMRead = page.bit(2, 5);
    c.RWSubcodes = page.bit(5, 2);
    c.RWDeinterleaved = page.bit(5, 3);
    c.RWInLeadIn = page.bit(7, 5);
    c.C2Pointers = page.bit(5, 4);
    c.ISRCRead = page.bit(5, 5);
    c.UPCRead = page.bit(5, 6);
    c.BarCodeRead = page.bit(5, 7);
    c.Mode2Form1 = page.bit(4, 4);
    c.Mode2Form2 = page.bit(4, 5);
    c.MultiSessionRead = page.bit(4, 6);
    c.CDDACommands = page.bit(5, 0);
    c.CDRWrite = page.bit(3, 0);
    c.CDRWWrite = page.bit(3, 1);
    c.DVDRWrite = page.bit(3, 4);
    c.DVDRAMWrite = page.bit(3, 5);
    c.TestWrite = page.bit(3, 2);
    c.BufferUnderrunFree = page.bit(4, 7);
    c.BufferSizeKB = std::int32_t(be16(page.reply + Page + 12));
    c.Lockable = page.bit(6, 0);
    c.LoadingMechanism = loadingMechanism(page.byte(6) >> 5);

    auto probe = [&](std::uint8_t writeType, std::uint8_t blockType, bool test) {
        return SendWriteParamsPage(drive, test, false, 150, writeType, 0, blockType, false);
    };
    c.TAOWrite = probe(1, 0, false);
    c.TAOTest = probe(1, 0, true);
    c.SAOWrite = probe(2, 8, false);
    c.SAOTest = probe(2, 8, true);
    c.Raw16Write = probe(3, 1, false);
    c.Raw16Test = probe(3, 1, true);
    c.Raw96Write = probe(3, 3, false);
    c.Raw96Test = probe(3, 3, true);

    c.Speeds = GetDriveSpeeds(drive);
    c.PhysicalInterface = GetPhysicalInterface(drive);
    c.AnalogAudioPlayback = page.bit(4, 0);
    c.JitterEffectCorrection = page.bit(5, 1);
    return c;
}

bool ListWriteSpeeds(const std::string& drive, std::vector<std::int16_t>& list)
{
    std::vector<std::uint8_t> first(513, 0);
    if (!ModeSense10(drive, 0x2A, first, 512, true, true))
        return false;
    const std::uint32_t length = be16(first.data());
    std::vector<std::uint8_t> reply(length + 2, 0);
    if (!ModeSense10(drive, 0x2A, reply, std::int32_t(length) + 1, true, true))
        return false;
    const std::uint32_t count = length > 38 ? be16(&reply[38]) : 0;
    if (count == 0) {
        list = SpeedStepsUpTo(GetDriveSpeeds(drive).WriteSpeedMax);
        return true;
    }
    // Descriptors the reply does not hold stay empty entries.
    std::vector<std::int16_t> speeds(count + 1, 0);
    for (std::uint32_t i = 1; i <= count && 36 + 4 * std::size_t(i) + 4 <= reply.size(); ++i) {
        const std::size_t at = 36 + 4 * i;
        std::uint16_t speed = std::uint16_t(be16(&reply[at + 2]));
        if (reply[at + 1] & 0x07)
            speed |= 0x8000;
        speeds[i - 1] = std::int16_t(speed);
    }
    pumpEvents();
    speeds[count] = GetDriveSpeeds(drive).WriteSpeedMax;
    list = std::move(speeds);
    return true;
}

bool IsDriveLocked(const std::string& drive)
{
    const CapabilitiesPage page(drive);
    return !page.ok || page.bit(6, 1);
}

std::int16_t GetInactivityTimerCode(const std::string& drive)
{
    std::uint8_t reply[256] = {};
    ModeSense10(drive, 0x0D, reply, 255, true, true);
    return reply[Page + 3];
}

std::int32_t GetIdleTimer(const std::string& drive)
{
    return powerTimer(drive, 4);
}

std::int32_t GetStandbyTimer(const std::string& drive)
{
    return powerTimer(drive, 8);
}

std::int32_t GetPhysicalInterface(const std::string& drive)
{
    std::uint8_t reply[16] = {};
    GetConfiguration(drive, 1, 2, reply, 15);
    const std::int32_t standard = std::int32_t(be32(reply + 12));
    std::int32_t code = 4;
    switch (standard) {
    case 1: code = 0; break;
    case 2:
    case 7: code = 1; break;
    case 3:
    case 4:
    case 6: code = 2; break;
    case 8: code = 3; break;
    default: code = 4; break;
    }
    if (code == 4) {
        std::uint8_t inquiry[57] = {};
        if (Inquiry(drive, inquiry) && inquiry[5] == 0)
            code = 1;
    }
    return code;
}

}
