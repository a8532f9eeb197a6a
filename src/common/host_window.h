#pragma once

// frmTol, the hidden host window loaded at start-up: the tray icon and its
// menu, the shared image lists, the one file-compression service and the MP3
// encoding with its progress routed to the window that asked for it.

#include "base/compression.h"
#include "common/image_list.h"
#include "controls/picture_source.h"
#include "forms/form.h"

#include <QIcon>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QMenu;

namespace forms {
class PictureBox;
}

namespace common {

// Set to 1 by start-up before it loads the host window; below 1 the window
// loads without tray icon or menu captions. The encoder works either way.
inline std::int16_t HostWindowEnabled = 0;
// The tray icon's tip, set by start-up.
inline std::string VersionTitle;
// The product title and the year, shown by the run window's desktop look; set by start-up.
inline std::string WindowTitle;
// Which window shows the progress of an MP3 encoding: 0 the run window, 1 to 4
// the audio tools. The callers set it before encodemp3 and back to 0 after.
inline std::int16_t Mp3ProgressTarget = 0;

// The file-compression service as its callers drive it: set the source and
// the target, then compress or expand. The target is complete when the call
// returns; a failed call leaves an existing target as it was.
struct CompressionControl {
    std::filesystem::path SourceFile;
    std::filesystem::path TargetFile;

    // Expanding stops at ExpandLimit bytes, so a stream without end fills no disk.
    static constexpr std::uintmax_t ExpandLimit = std::uintmax_t(1) << 32;

    base::CompressionResult Compress() const { return base::compressFile(SourceFile, TargetFile); }
    base::CompressionResult Expand() const { return base::expandFile(SourceFile, TargetFile, ExpandLimit); }
};

// A WAV-to-MP3 encoder. Encode reports its progress (samples done, total
// samples, cancel) while it works and returns true when mp3 is complete.
class Mp3Encoder {
public:
    using Progress = std::function<void(std::int32_t done, std::int32_t total, bool& cancel)>;
    virtual ~Mp3Encoder() = default;
    virtual bool Encode(const std::filesystem::path& wav, const std::filesystem::path& mp3, const Progress& progress) = 0;
};

class frmTol : public forms::Form {
    Q_OBJECT

public:
    // The single instance, created and loaded on first use.
    static frmTol& instance();
    // Starts reading the pictures of the image lists on another thread, for
    // the window's load to find them read.
    static void readPicturesAhead();
    // Unloads the window (the tray icon goes with it); the next instance()
    // loads a new one.
    static void Unload();

    static constexpr int SmallIconCount = 120;
    static constexpr int LargeIconCount = 150;

    ImageList ImageList1; // 120 icons of 16 px
    ImageList ImageList3; // 150 icons of 32 px
    ImageList ImageL;     // filled by the windows that use it
    forms::PictureBox* Picture20 = nullptr; // hidden, white, 170 x 170 pixels
    CompressionControl zlibIF1;
    QIcon Image100;       // the tray icon's picture
    QMenu* mnupopup = nullptr;
    QAction* Titre = nullptr;
    QAction* ivisible = nullptr;

    bool EncodingFlag = false;

    // Encodes the WAV file source into the MP3 file cible. cible is replaced
    // only by a complete new file; false (and nothing touched) when source is
    // missing, there is no encoder or the encoding fails.
    bool encodemp3(const std::filesystem::path& source, const std::filesystem::path& cible);

    // Opens the tray menu at the mouse.
    void RButtonDown();

    // Hides the desktop while the gadget window, shown modally by
    // showGadgetWindow, is open; then shows the desktop and resets it.
    void ainvisible(QWidget& desktop, const std::function<void()>& showGadgetWindow, const std::function<void()>& razlpa0);

    // The encoder's progress: shown on the bar Mp3ProgressTarget names.
    void EncoderProgress(std::int32_t done, std::int32_t total, bool& cancel);
    static int EncodingPercent(std::int32_t done, std::int32_t total);

    // The encoder; the system's MP3 encoder unless another is installed.
    void setEncoder(std::unique_ptr<Mp3Encoder> encoder) { m_encoder = std::move(encoder); }
    // The progress bar of a window for Mp3ProgressTarget target (0 to 4).
    void setProgressDisplay(std::int16_t target, std::function<void(int percent)> show);

private:
    frmTol();
    ~frmTol() override;
    void Load();

    std::unique_ptr<Mp3Encoder> m_encoder;
    std::array<std::function<void(int)>, 5> m_progressDisplays;
};

// Picture n of the host window's large icons, for the items of the tools' lists.
QIcon largeIcon(int n);
// The host window's large icons as the pictures of a list control.
controls::PictureSource largeIconPictures();

}
