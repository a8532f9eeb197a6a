#pragma once

#include <cstdint>

namespace disc {

// Results of the disc writers.
enum WriterResult : std::int32_t {
    WriteParamsFailed = 0,
    SectorWriteFailed = 1,
    SourceUnreadable = 2,
    CloseTrackFailed = 3,
    CloseSessionFailed = 4,
    NoSuitableMedium = 6,
    DiscNotBlank = 7,
    ImageBuildFailed = 8,
    TrackInfoFailed = 9,
    WriteSucceeded = 10,
};

}
