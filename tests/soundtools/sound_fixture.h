#pragma once

// What the sound tools' tests share: an install folder and a music folder of
// their own, MP3 files made by sox and lame, the encoder of the host window,
// the null sound output, and the dialogs answered as a user answers them.

#include "audio/sound_slots.h"

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace soundtools::test {

struct SoundFolders {
    SoundFolders(const char* name);
    ~SoundFolders();

    // A stereo MP3 of a tone, made by sox and lame.
    std::filesystem::path makeMp3(const std::string& name, double seconds, int hertz = 440) const;

    std::filesystem::path root;
    std::filesystem::path install;
    std::filesystem::path music;
};

// Answers the next choice dialog with its first button.
void confirmNext();
// Closes the next message box, whose text comes back in text.
void closeNextMessage(std::string* text = nullptr);
// A left drag on a pane of a wave viewer from x to x.
void dragOn(QWidget& pane, Qt::MouseButton button, int from, int to);
// The pictures of the upper and lower pane of the viewer.
QWidget& pane(QWidget& viewer, int n);
// The sound's values without the spare one.
std::vector<std::int16_t> valuesOf(const audio::Samples& sound);
// What the window shows, saved under the tests' output folder.
QImage capture(QWidget& window, const char* pngName);
// sample_rate and channels of the first stream as ffprobe reads them.
std::string probed(const std::filesystem::path& file);

}
