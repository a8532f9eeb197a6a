#include "disc/disc_identification.h"

#include "disc/addresses.h"
#include "disc/bytes.h"
#include "disc/disc_helpers.h"
#include "disc/mmc_commands.h"
#include "disc/transport.h"
#include "disc/waiting.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace disc {

namespace {

struct Atip {
    std::uint8_t reply[28] = {};
    bool ok;
    explicit Atip(const std::string& drive) { ok = ReadTOC(drive, 4, true, 0, reply, 28); }
};

struct DiscInformation {
    std::uint8_t reply[30] = {};
    bool ok;
    explicit DiscInformation(const std::string& drive) { ok = ReadDiscInfo(drive, reply, 30); }
};

std::int32_t lbaOf(const std::uint8_t* msf)
{
    return MSF2LBA(msf[0], msf[1], msf[2], false);
}

bool mediaEvent(const std::string& drive, std::uint8_t reply[9])
{
    return GetEventStatus(drive, 0x10, { reply, 9 }, 8) && be16(reply) != 0;
}

}

bool IsMediumPresent(const std::string& drive)
{
    std::uint8_t reply[9] = {};
    if (!mediaEvent(drive, reply))
        return TestUnitReadyWait(drive);
    return TestBit(reply[5], 1);
}

std::int32_t IsTrayOpen(const std::string& drive)
{
    if (TestUnitReadyWait(drive))
        return 0;
    const clsCDROM& transport = DriveTransport();
    if (transport.LastASC() != 0x3A)
        return 0;
    if (transport.LastASCQ() == 0x01)
        return 0;
    if (transport.LastASCQ() == 0x02)
        return -1;
    if (transport.LastASCQ() != 0x00)
        return 0;
    std::uint8_t reply[9] = {};
    if (!mediaEvent(drive, reply))
        return -1;
    return TestBit(reply[5], 0) ? 1 : 0;
}

bool IsDVDMedium(const std::string& drive)
{
    std::vector<std::uint8_t> reply(513, 0);
    return ReadDVDStructure(drive, 0, 0, 0, reply, 512) && be16(reply.data()) != 0;
}

MediaTypeCode GetDVDMediaType(const std::string& drive)
{
    std::vector<std::uint8_t> reply(2051, 0);
    if (!ReadDVDStructure(drive, 0, 0, 0, reply, 2051))
        return 0;
    switch (reply[4] >> 4) {
    case 0: return 4;
    case 1: return 7;
    case 2: return 5;
    case 3: return 6;
    case 9: return 9;
    case 10: return 8;
    default: return -1;
    }
}

MediaTypeCode GetMediaTypeCode(const std::string& drive)
{
    MediaTypeCode code = 0;
    const DiscInformation info(drive);
    const Atip atip(drive);
    if (!atip.ok) {
        const bool closed = info.reply[21] == 0xFF && info.reply[22] == 0xFF && info.reply[23] == 0xFF;
        code = closed ? 0 : 3;
    } else {
        const std::uint8_t* leadIn = atip.reply + 8;
        const bool none = (leadIn[0] | leadIn[1] | leadIn[2]) == 0 || (leadIn[0] & leadIn[1] & leadIn[2]) == 0xFF;
        if (!none)
            code = TestBit(atip.reply[6], 6) ? 2 : 1;
    }
    if (IsDVDMedium(drive)) {
        code = GetDVDMediaType(drive);
        if (code == -1) {
            std::vector<std::uint8_t> configuration(513, 0);
            if (GetConfiguration(drive, 0, 2, configuration, 512)) {
                switch (be16(&configuration[6])) {
                case 0x08: code = 0; break;
                case 0x09: code = 1; break;
                case 0x0A: code = 2; break;
                case 0x10: code = 4; break;
                case 0x11: code = 5; break;
                case 0x12: code = 7; break;
                case 0x13:
                case 0x14: code = 6; break;
                case 0x1A: code = 9; break;
                case 0x1B: code = 8; break;
                default: code = 3; break;
                }
            }
        }
    }
    return code;
}

std::string GetDiscManufacturer(const std::string& drive)
{
    const Atip atip(drive);
    return DiscManufacturerOf(atip.reply[8], atip.reply[9], atip.reply[10]);
}

DiscInfoRecord CollectDiscInfo(const std::string& drive)
{
    DiscInfoRecord record;
    const DiscInformation info(drive);
    const Atip atip(drive);
    for (int i = 0; i < 3; ++i) {
        record.LeadInTime[i] = atip.reply[8 + i];
        record.LeadOutTime[i] = atip.reply[12 + i];
    }
    record.LeadInLBA = lbaOf(record.LeadInTime);
    record.LeadOutLBA = lbaOf(record.LeadOutTime);
    const std::uint8_t status = info.reply[2];
    record.MediaStatus = status & 0x03;
    static constexpr std::int32_t SessionStates[4] = { 0, 1, 3, 2 };
    record.LastSessionState = SessionStates[(status >> 2) & 0x03];
    record.MediaType = GetMediaTypeCode(drive);
    switch (info.reply[8]) {
    case 0x00: record.CDRWType = 0; break;
    case 0x10: record.CDRWType = 1; break;
    case 0x20: record.CDRWType = 2; break;
    default: record.CDRWType = 3; break;
    }
    record.Erasable = TestBit(status, 4);
    record.CDRWVendor = GetDiscManufacturer(drive);
    record.Sessions = info.reply[4];
    record.Tracks = info.reply[6];
    const std::int64_t capacity = std::int64_t(record.LeadOutLBA) * 2048;
    record.Capacity = capacity < 0 ? 0 : std::int32_t(std::min<std::int64_t>(capacity, INT32_MAX));
    record.Size = ReadCapacity(drive);
    return record;
}

std::int32_t GetSectorMode(const std::string& drive, std::int32_t lba)
{
    std::vector<std::uint8_t> sector(2352, 0);
    if (!ReadCD(drive, lba, 1, sector, 2351, 0xF8, 0))
        return -1;
    static constexpr std::uint8_t Sync[12] = { 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0 };
    for (int i = 0; i < 12; ++i)
        if (sector[std::size_t(i)] != Sync[i])
            return 0;
    if (sector[15] == 1)
        return 1;
    if (sector[15] == 2)
        return std::equal(&sector[16], &sector[20], &sector[20]) ? 3 : 2;
    return 0;
}

bool GetTrackFromTOC(const std::string& drive, std::uint8_t track, TocTrackEntry& entry)
{
    std::vector<std::uint8_t> toc(2819, 0);
    if (!ReadTOC(drive, 2, true, 1, toc, 2819))
        return false;
    const std::size_t count = std::min<std::size_t>(be16(toc.data()) / 11, (toc.size() - 4) / 11);
    int lastTrack = -1;
    std::int32_t leadOut = 0;
    auto descriptor = [&](std::size_t i) { return &toc[4 + i * 11]; };
    for (std::size_t i = 0; i < count; ++i) {
        pumpEvents();
        const std::uint8_t* d = descriptor(i);
        if (d[3] == 0xA1)
            lastTrack = d[8];
        if (d[3] == 0xA2)
            leadOut = lbaOf(d + 8);
        if (d[3] != track)
            continue;
        entry.Track = track;
        entry.Session = d[0];
        entry.TrackStart = lbaOf(d + 8);
        if (track == lastTrack) {
            entry.TrackEnd = leadOut;
            entry.LastTrackInSession = true;
        } else if (i + 1 < count) {
            entry.TrackEnd = lbaOf(descriptor(i + 1) + 8);
        }
        entry.TrackLength = entry.TrackEnd - entry.TrackStart;
        entry.TrackMode = GetSectorMode(drive, entry.TrackStart);
        break;
    }
    return true;
}

}
