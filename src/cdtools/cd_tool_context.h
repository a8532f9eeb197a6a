#pragma once

// What the CD tools need of the desktop: the install folder, the dialogs they
// ask and tell through, and the sound output their playback uses.

#include "audio/wave_output.h"
#include "base/file_descriptor.h"
#include "tarvel/interfaces.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace media {
class PanelDialogs;
}

namespace controls {
class FlatBtn;
}

class QComboBox;
class QProgressBar;
class QWidget;

namespace cdtools {

struct CdToolContext {
    std::filesystem::path installFolder;
    media::PanelDialogs* dialogs = nullptr;
    audio::WaveOutput::Kind output = audio::WaveOutput::Kind::Device;
};

// The interface texts of the tools.
namespace text {
constexpr int Close = 2, Cancel = 18, Unknown = 81, Reload = 144, Listen = 564, Stop = 565, Burn = 591, Codec = 593,
              Erase = 596, EraseFailed = 597, Erased = 598, Unsuitable = 599, Rip = 600, RipDone = 601, RipFailed = 602,
              Artist = 603, Title = 604, NameTrack = 605, All = 606, NamesMissing = 607;
}

// The drive chosen in the drive list of the burner or of the ripper.
extern std::string AudioCdDriveId;

// The drives of the list: "id: vendor product revision [port:target]", the id kept as the item's data.
// writableOnly keeps the drives that write CD-R discs.
void fillDriveList(QComboBox& list, bool writableOnly);

// A flat button of the tools at a place given in twips.
controls::FlatBtn* makeToolButton(QWidget* parent, int text, int left, int top, int width, int height);

// The look every tool gives itself at load: progress bars white with a
// grey-blue bar; the decorated frame round the content, at a place in twips and
// behind the controls; the skin of the window's combo boxes (flat grey frames,
// the drop button of picture 116), kept by the window until it goes; and the
// rounded corners with their grey border.
void colourToolBar(QProgressBar& bar);
void addToolFrame(QWidget& window, int left, int top, int width, int height);
std::unique_ptr<tarvel::_clsRCMCombo> skinComboBoxes(QWidget& window, const std::filesystem::path& installFolder);
void roundToolWindow(QWidget& window);

// The folder "temp" of the install folder, made when missing and opened beneath
// the install folder, so that a folder swapped for a link leading outside is
// never followed; no descriptor when it cannot be opened.
base::FileDescriptor holdTemporaryFolder(const std::filesystem::path& installFolder);

}
