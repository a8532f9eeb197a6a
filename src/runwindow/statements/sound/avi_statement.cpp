/*
 * Records the picture of one frame into an AVI file, step by step over several statements. The
 * writer, the frame number and the counters live in a single shared recording, which open fills,
 * addFrame extends and both option C and closeAviRecording end. The frame's image is fetched
 * afresh for each addition, so the video shows what the frame holds at that moment.
 */
#include "runwindow/statements/sound/avi_statement.h"

// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "base/number_text.h"
#include "kiv/engine/script_path.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "forms/picture_box.h"
#include "gfx/avi_writer.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sound/avi_codec_dialog.h"

namespace runwindow {

namespace {

struct AviRecording {
    gfx::AviWriter writer;
    int picture = 0;
    std::int32_t nextPosition = 0;
    std::int32_t failedWrites = 0;
};

AviRecording& recording()
{
    // Created on first use and kept until the program ends, which lets a recording outlive the
    // statement that opened it.
    static AviRecording state;
    return state;
}

QImage frameImage(StatementHost& host, int picture)
{
    forms::PictureBox* frame = pictureFrame(host, picture);
    // A missing frame gives a null image, which open tests for.
    return frame ? frame->surface().image() : QImage();
}

void open(StatementIo& io, StatementHost& host)
{
    AviRecording& r = recording();
    const auto v = io.numbers(2, true);
    if (!v)
        return;
    r.picture = kiv::wholeInRange((*v)[0], 0, 24);
    const int rate = kiv::wholeInRange((*v)[1], 1, 80);
    const auto folderText = io.text();
    if (!folderText)
        return;
    const auto nameText = io.text();
    if (!nameText)
        return;
    // Tested before the counters are reset, so a refused open leaves the running recording's
    // counts intact.
    if (r.writer.isOpen()) {
        io.storeNumber(0);
        return;
    }
    base::Text name = kiv::trimSpaces(*nameText);
    if (base::lowerCase(name.size() >= 4 ? name.substr(name.size() - 4) : name) != ".avi")
        name += ".avi";
    const base::Text folder = kiv::trimSpaces(*folderText);
    // Folder "clips" and name "test" give "clips/test.avi"; an empty folder gives "test.avi"
    // without a leading slash.
    const std::filesystem::path file = io.filePath(folder.empty() ? name : folder + "/" + name);
    r.nextPosition = 0;
    r.failedWrites = 0;
    const QImage first = frameImage(host, r.picture);
    bool opened = false;
    // The user is asked for a codec only when there is a picture to record. Cancelling leaves
    // opened false, so 0 is stored.
    if (!first.isNull()) {
        if (const auto codec = chooseAviCodec(&host.windowControl()))
            opened = r.writer.open(file, rate, first, *codec);
    }
    if (opened)
        r.nextPosition = 1;
    io.storeNumber(opened ? 1 : 0);
}

void addFrame(StatementIo& io, StatementHost& host)
{
    AviRecording& r = recording();
    if (!r.writer.isOpen()) {
        io.storeNumber(0);
        return;
    }
    if (r.writer.addFrame(frameImage(host, r.picture)))
        ++r.nextPosition;
    else
        ++r.failedWrites;
    // Stores 1 whenever a recording is open, even if this picture was not written; failed writes
    // show only in the count from option E.
    io.storeNumber(1);
}

}

void closeAviRecording()
{
    recording().writer.close();
}

void execAvi(StatementIo& io, StatementHost& host)
{
    AviRecording& r = recording();
    const char option = io.option();
    // Options D and E only report state, so they stay available in restricted mode.
    if ((option == 'A' || option == 'B' || option == 'C') && io.refusedInRestrictedMode())
        return;
    switch (option) {
    case 'A': open(io, host); break;
    case 'B': addFrame(io, host); break;
    case 'C': {
        // Read before close, because the result tells whether there was a recording to end.
        const bool wasOpen = r.writer.isOpen();
        r.writer.close();
        io.storeNumber(wasOpen ? 1 : 0);
        break;
    }
    // Open is reported as -1 here, while A, B and C store 1 for success.
    case 'D': io.storeNumber(r.writer.isOpen() ? -1 : 0); break;
    case 'E':
        // Both values are 0 without an open recording, although the counters themselves keep their
        // last values until the next open.
        if (io.storeNumber(r.writer.isOpen() ? r.nextPosition : 0))
            io.storeNumber(r.writer.isOpen() ? r.failedWrites : 0);
        break;
    default: break;
    }
}

}
