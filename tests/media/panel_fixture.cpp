/*
 * Puts together a media panel over a scratch install folder, so that what the panel does outwardly
 * ends up in fields a test can read. The constructor prepares the folders and their list files
 * first and creates the panel last, with callbacks that count power-offs, record opened tools and
 * turn prints into a PDF. Those callbacks hold the fixture's own address, so it must stay where it
 * was built while the panel lives.
 */
#include "panel_fixture.h"

#include "base/file_operations.h"
#include "base/install_folder.h"
#include "support/test_output.h"

#include <QPrinter>
#include <QSignalSpy>

#include <fstream>

#include <gtest/gtest.h>

namespace media::test {

namespace fs = std::filesystem;

void writeFolderList(const fs::path& file, const fs::path& folder, const std::string& name)
{
    std::ofstream(file, std::ios::binary) << base::fileNameText(folder).bytes() << "\r\n" << name << "\r\n";
}

PanelFixture::PanelFixture(const std::string& name, MediaPlayer::Output output)
    : install(qaros::test::scratchFolder(name))
    , music(install / "musique")
    , video(install / "video")
    , pictures(install / "image")
{
    base::setDeletableRoots({ install });
    for (const auto& folder : { music, video, pictures, install / "media" / "son" })
        fs::create_directories(folder);
    writeFolderList(install / "adrmp3.dat", music, "Musique");
    writeFolderList(install / "adrvideo.dat", video, "Video");
    writeFolderList(install / "adrimage.dat", pictures, "Images");
    MediaContext context;
    context.installFolder = install;
    context.dialogs = &dialogs;
    context.output = output;
    context.powerOff = [this] { ++powerOffs; };
    context.openTool = [this](const std::string& tool, base::TextView input) {
        toolsOpened.push_back(tool);
        toolInputs.emplace_back(input);
        // An unset toolRun gives false without a call, yet the tool and its input are recorded by
        // then.
        return toolRun && toolRun(tool, input);
    };
    context.printerTarget = [this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(printed.string()));
    };
    panel = std::make_unique<MediaPanel>(context);
    panel->resize(1200, 700);
}


void waitForEnd(MediaPlayer& player)
{
    QSignalSpy ended(&player, &MediaPlayer::ended);
    // wait() counts signals emitted during the wait only, so a player that has already stopped
    // must be accepted first.
    ASSERT_TRUE(player.playState() == MediaPlayer::Stopped || ended.wait(3000));
}
}
