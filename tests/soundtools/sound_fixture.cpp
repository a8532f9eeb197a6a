/*
 * Gives the sound tests scratch folders, MP3 files and a silent output, and helpers that answer
 * dialogs, drag in a pane and take pictures. SoundFolders changes settings shared by the whole
 * process and puts the output back on the device when destroyed, so it must outlive the windows a
 * test opens on its folders. The MP3 files and their probing rely on sox, lame and ffprobe, run
 * through the shell.
 */
#include "sound_fixture.h"

#include "audio/snd_ctrl.h"
#include "common/host_window.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "support/test_output.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace soundtools::test {

namespace fs = std::filesystem;

SoundFolders::SoundFolders(const char* name)
    : root(qaros::test::scratchFolder(name))
    , install(root / "qaros")
    , music(root / "musique")
{
    fs::create_directories(install / "temp");
    fs::create_directories(music);
    // Chosen before a test opens any window, so that no sound device is needed.
    audio::SndSetOutput(audio::WaveOutput::Kind::Null);
    common::HostWindowEnabled = 1;
    common::frmTol::instance();
}

// Playback is stopped and closed before the output kind changes, and the folders are deleted last,
// once nothing plays from them.
SoundFolders::~SoundFolders()
{
    audio::SndStop();
    audio::SndClose();
    audio::SndAttachWindow(nullptr);
    audio::SndSetOutput(audio::WaveOutput::Kind::Device);
    fs::remove_all(root);
}

// sox writes a 16-bit stereo WAV and lame encodes it only if that worked. Each call overwrites the
// same tone.wav. A failure is recorded in the test, but the path is returned all the same.
fs::path SoundFolders::makeMp3(const std::string& name, double seconds, int hertz) const
{
    const fs::path wav = root / "tone.wav";
    const fs::path mp3 = root / name;
    const std::string command = "sox -q -n -r 44100 -c 2 -b 16 '" + wav.string() + "' synth " + std::to_string(seconds) + " sine "
        + std::to_string(hertz) + " gain -6 && lame --quiet '" + wav.string() + "' '" + mp3.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return mp3;
}

void confirmNext()
{
    common::test::whenModal("Frmopt1", [](forms::Form& window) { common::test::click(*window.control("Command1")); });
}

// text is written when the dialog appears, not during this call, so the string must live until
// then. The caption is read before the click that closes the box.
void closeNextMessage(std::string* text)
{
    common::test::whenModal("fmsgbox", [text](forms::Form& window) {
        // The message is the caption of its one button.
        auto& button = static_cast<controls::FlatBtn&>(*window.control("Command1"));
        if (text)
            *text = button.caption().bytes();
        common::test::click(button);
    });
}

void dragOn(QWidget& pane, Qt::MouseButton button, int from, int to)
{
    QTest::mousePress(&pane, button, {}, QPoint(from, 10));
    // Built by hand so that the move carries the held button in its buttons state, as a drag does.
    QMouseEvent move(QEvent::MouseMove, QPointF(to, 10), pane.mapToGlobal(QPointF(to, 10)), Qt::NoButton, button, {});
    QApplication::sendEvent(&pane, &move);
    QTest::mouseRelease(&pane, button, {}, QPoint(to, 10));
}

// childAt returns null where there is no child, so the viewer must have a pane at heights 10 and
// 100.
QWidget& pane(QWidget& viewer, int n)
{
    return *viewer.childAt(10, n == 0 ? 10 : 100);
}

std::vector<std::int16_t> valuesOf(const audio::Samples& sound)
{
    return { sound.begin(), sound.begin() + audio::soundLength(sound) };
}

QImage capture(QWidget& window, const char* pngName)
{
    QTest::qWait(50);
    QImage shot = window.grab().toImage();
    // Under X the picture is cut from the screen itself, so it includes whatever lies over the
    // window there.
    if (QGuiApplication::platformName() == "xcb")
        shot = window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height()).toImage();
    shot.save(QString::fromStdString((qaros::test::outputFolder() / pngName).string()));
    return shot;
}

// Leaves probe.txt beside the file. The result keeps ffprobe's line end, as in "44100,2\n", and is
// empty when the command fails.
std::string probed(const fs::path& file)
{
    const fs::path out = file.parent_path() / "probe.txt";
    const std::string command = "ffprobe -v error -show_entries stream=sample_rate,channels -of csv=p=0 '" + file.string() + "' > '"
        + out.string() + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}
