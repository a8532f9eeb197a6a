/*
 * Fills the disc and track objects from the drive once it reports ready; if it does not, the
 * earlier values stay. Block addresses and lengths are kept as minutes, seconds and frames through
 * setLBA.
 */
#include "disc/cd_info.h"

#include "disc/disc_identification.h"
#include "disc/mmc_commands.h"

#include <climits>

namespace disc {

bool FL_CDInfo::GetInfo(const std::string& drive)
{
    if (!TestUnitReadyWait(drive))
        return false;
    const DiscInfoRecord record = CollectDiscInfo(drive);
    CDRWType = record.CDRWType;
    MediaType = record.MediaType;
    MediaStatus = record.MediaStatus;
    LastSessionState = record.LastSessionState;
    Capacity = record.Capacity;
    // A recorded size past 32 bits (a large DVD) is held at the largest value.
    Size = record.Size > double(INT32_MAX) ? INT32_MAX : std::int32_t(record.Size);
    LeadInMSF.setLBA(record.LeadInLBA);
    LeadOutMSF.setLBA(record.LeadOutLBA);
    Sessions = record.Sessions;
    Tracks = record.Tracks;
    Erasable = record.Erasable;
    CDRWVendor = record.CDRWVendor;
    return true;
}

bool FL_TrackInfo::GetInfo(const std::string& drive, std::int16_t track)
{
    if (!TestUnitReadyWait(drive))
        return false;
    // The range is tested before the number is narrowed to eight bits, where 257 would turn into
    // track 1.
    if (track < 1 || track > 100)
        return false;
    TocTrackEntry entry;
    // The fields are overwritten even when the read fails, so they count only if the result is
    // true.
    const bool read = GetTrackFromTOC(drive, std::uint8_t(track), entry);
    TrackMode = entry.TrackMode;
    TrackEnd.setLBA(entry.TrackEnd);
    TrackStart.setLBA(entry.TrackStart);
    TrackLength.setLBA(entry.TrackLength);
    Session = entry.Session;
    LastTrackInSession = entry.LastTrackInSession;
    Track = entry.Track;
    return read;
}

}
