#pragma once

// What is in a drive: medium and tray state, the kind of disc, its state,
// capacity and maker (from the ATIP lead-in time), and where each track lies.

#include <cstdint>
#include <string>

namespace disc {

// Medium codes: -1 a DVD of unknown kind, 0 CD-ROM, 1 CD-R, 2 CD-RW, 3 other,
// 4 DVD-ROM, 5 DVD-R, 6 DVD-RW, 7 DVD-RAM, 8 DVD+R, 9 DVD+RW.
using MediaTypeCode = std::int32_t;

struct DiscInfoRecord {
    std::int32_t Capacity = 0;
    std::uint8_t LeadInTime[3] = {};
    std::int32_t LeadInLBA = 0;
    std::uint8_t LeadOutTime[3] = {};
    std::int32_t LeadOutLBA = 0;
    std::int32_t MediaStatus = 0;
    std::int32_t LastSessionState = 0;
    MediaTypeCode MediaType = 0;
    std::int32_t CDRWType = 0;
    bool Erasable = false;
    std::uint8_t Tracks = 0;
    std::uint8_t Sessions = 0;
    double Size = 0;
    std::string CDRWVendor;
};

struct TocTrackEntry {
    std::uint8_t Track = 0;
    std::uint8_t Session = 0;
    std::int32_t TrackMode = 0;
    std::int32_t TrackStart = 0;
    std::int32_t TrackEnd = 0;
    std::int32_t TrackLength = 0;
    bool LastTrackInSession = false;
};

bool IsMediumPresent(const std::string& drive);
// 0 closed; any other value open.
std::int32_t IsTrayOpen(const std::string& drive);
DiscInfoRecord CollectDiscInfo(const std::string& drive);
MediaTypeCode GetMediaTypeCode(const std::string& drive);
bool IsDVDMedium(const std::string& drive);
MediaTypeCode GetDVDMediaType(const std::string& drive);
std::string GetDiscManufacturer(const std::string& drive);
// The maker of a disc whose ATIP lead-in starts at m:s:f, "Unbekannt" when unknown.
std::string DiscManufacturerOf(int m, int s, int f);
std::int32_t GetSectorMode(const std::string& drive, std::int32_t lba);
bool GetTrackFromTOC(const std::string& drive, std::uint8_t track, TocTrackEntry& entry);

}
