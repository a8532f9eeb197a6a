#pragma once
// What the CD archiving statement keeps: the progress bar of disc jobs, the
// disc information, the ISO project and reader, the last folder listings of
// the reader, and the worker of the job in progress.

#include "disc/cd_info.h"
#include "disc/data_writer.h"
#include "disc/image_converter.h"
#include "disc/iso_burner.h"
#include "disc/iso_project.h"
#include "disc/iso_reader.h"
#include "disc/track_grabber.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kiv {

struct DiscProgressBar {
    std::int16_t element = 0; // the bar's element number plus 1; 0 for no bar
    std::int16_t array = 0;   // 1 for the sheet array, any other value for the fixed one
};

struct DiscState {
    DiscProgressBar bar;
    std::unique_ptr<disc::FL_CDInfo> discInfo;

    // The run window's event-receiving members; each holds a worker only while its job runs,
    // except the project and the reader, which serve later options too.
    std::shared_ptr<disc::FL_ISO9660Writer> cISO;
    std::unique_ptr<disc::FL_CDDataWriter> cISOCD;
    std::unique_ptr<disc::FL_CDISOWriter> cISOCD2;
    std::unique_ptr<disc::IsoReader> cRISO;
    std::unique_ptr<disc::FL_ImageConverter> cConv;
    std::unique_ptr<disc::FL_TrackGrabber> cGrab;

    // Indices 1 to n; index 0 holds nothing. Kept from one run to the next.
    std::vector<std::string> isoFileList { std::string() };
    std::vector<std::string> isoFolderList { std::string() };

    void endOfRun()
    {
        discInfo.reset();
        cISO.reset();
        cISOCD.reset();
        cISOCD2.reset();
        cRISO.reset();
        cConv.reset();
        cGrab.reset();
    }
};

} // namespace kiv
