#pragma once

// The disc in a drive as a whole, and one track of it; each filled by its
// GetInfo and kept until the next.

#include "disc/addresses.h"

#include <cstdint>
#include <string>

namespace disc {

class FL_CDInfo {
public:
    std::int32_t Capacity = 0;
    std::int32_t Size = 0;
    std::string CDRWVendor;
    bool Erasable = false;
    std::int16_t Tracks = 0;
    std::int16_t Sessions = 0;
    FL_MSF LeadInMSF;
    FL_MSF LeadOutMSF;
    std::int32_t LastSessionState = 0;
    std::int32_t MediaStatus = 0;
    std::int32_t CDRWType = 0;
    std::int32_t MediaType = 0;

    bool GetInfo(const std::string& drive);
};

class FL_TrackInfo {
public:
    std::int32_t TrackMode = 0;
    bool LastTrackInSession = false;
    std::int16_t Session = 0;
    std::int16_t Track = 0;
    std::int32_t mode() const { return TrackMode; }
    FL_MSF TrackStart;
    FL_MSF TrackEnd;
    FL_MSF TrackLength;

    bool GetInfo(const std::string& drive, std::int16_t track);
};

}
