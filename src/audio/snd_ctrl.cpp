/*
 * Plays one WAV file at a time through a ring of five buffers, with all state in a single Player
 * shared by the functions. A window must be attached and then a file opened before SndPlay can
 * start. SndPlay opens an output and posts one done event per buffer to the window; the event
 * filter answers each by reading the next piece of the file and writing it to the output. Further
 * done events keep the ring turning until the data runs out or SndStop clears the playing flag.
 */
#include "audio/snd_ctrl.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

namespace audio {

namespace {

constexpr int BufferCount = 5;

// Refills the ring on the attached window's buffer-done events and lets the
// window have them afterwards.
class BufferDoneFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct Player {
    // Becomes null when the window is destroyed, so SndPlay then refuses instead of posting to a
    // dead object.
    QPointer<QObject> window;
    BufferDoneFilter filter;
    WaveOutput::Kind outputKind = WaveOutput::Kind::Device;
    std::unique_ptr<WaveOutput> device;

    std::ifstream file;
    bool fileOpen = false;
    bool playing = false;
    WavLayout layout;
    std::int64_t bufferBytes = 0;
    std::array<std::vector<std::uint8_t>, BufferCount> buffers;
    // Byte offset into the sound data at which playing began; the output's own position counts
    // from there.
    std::int64_t playBase = 0;

    std::int64_t filePosition()
    {
        // Reading up to the end of the file sets the fail bit, and tellg would then return -1.
        file.clear();
        return std::int64_t(file.tellg());
    }
    std::uint16_t blockAlign() const { return layout.format.blockAlign; }
};

Player& player()
{
    static Player state;
    return state;
}

void bufferDone(int header)
{
    Player& p = player();
    if (p.playing && p.device && header >= 1 && header <= BufferCount) {
        const std::int64_t remaining = p.layout.dataStart + p.layout.dataLength - p.filePosition();
        std::int64_t count = p.bufferBytes;
        // The last piece: with 1000 bytes left and buffers of 35280, count becomes 1000 and
        // playing ends, yet the piece is still written below. A file position past the data gives
        // 0, not a negative count.
        if (p.bufferBytes >= remaining) {
            count = std::max<std::int64_t>(remaining, 0);
            p.playing = false;
        }
        std::vector<std::uint8_t>& buffer = p.buffers[std::size_t(header - 1)];
        p.file.read(reinterpret_cast<char*>(buffer.data()), std::streamsize(count));
        const std::int64_t got = p.file.gcount();
        if (got < count)
            p.playing = false; // a failed read ends the sound with what was read
        p.device->write(header, buffer.data(), std::uint32_t(got));
        return;
    }
    // Done events that arrive when nothing is playing close the output instead of refilling it.
    if (p.device)
        p.device->close();
}

bool BufferDoneFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == WaveDoneEvent::eventType() && watched == player().window)
        bufferDone(static_cast<WaveDoneEvent*>(event)->header());
    return false;
}

}

void SndSetOutput(WaveOutput::Kind kind)
{
    player().outputKind = kind;
}

void SndAttachWindow(QObject* window)
{
    Player& p = player();
    // The one filter follows the attached window, so the old window must stop feeding the ring.
    if (p.window)
        p.window->removeEventFilter(&p.filter);
    p.window = window;
    if (window)
        window->installEventFilter(&p.filter);
    p.playing = false;
    // The new window needs a fresh SndOpenWav before it can play.
    p.fileOpen = false;
    p.playBase = 0;
}

void SndClose()
{
    Player& p = player();
    p.file.close();
    p.file.clear();
    p.fileOpen = false;
}

void SndOpenWav(const std::filesystem::path& path)
{
    SndClose();
    if (path.empty())
        return;
    Player& p = player();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    p.file.open(path, std::ios::binary);
    if (error || !p.file.is_open())
        return SndClose();
    const auto layout = readWavLayout(p.file, std::int64_t(size));
    if (!layout || layout->format.blockAlign == 0 || layout->format.channels == 0)
        return SndClose();
    p.layout = *layout;
    const WaveFormat& f = p.layout.format;
    // 16-bit stereo at 44100 Hz gives 4 x 44100 x 2 x 0.1 = 35280 bytes, or 0.2 seconds; the same
    // in mono gives 8820 bytes, or 0.1 seconds.
    std::int64_t bytes = std::llrint(double(f.blockAlign) * double(f.samplesPerSec) * double(f.channels) * 0.1);
    // Cut to whole blocks, so no buffer ends in the middle of a frame.
    bytes -= bytes % f.blockAlign;
    // Rejects a header whose rate gives an empty buffer or one above 64 MiB, before anything is
    // allocated.
    if (bytes <= 0 || bytes > (1 << 26))
        return SndClose();
    p.bufferBytes = bytes;
    for (auto& buffer : p.buffers)
        buffer.assign(std::size_t(bytes), 0);
    p.file.clear();
    p.file.seekg(p.layout.dataStart);
    p.fileOpen = true;
}

bool SndPlay()
{
    Player& p = player();
    // A second call must not post again, or more than one event per buffer would be going round.
    if (p.playing)
        return true;
    if (!p.fileOpen || !p.window)
        return false;
    if (!p.device || !p.device->isOpen())
        p.device = WaveOutput::create(p.outputKind);
    if (!p.device->isOpen() && !p.device->open(p.layout.format, p.window)) {
        // Without a sound device the sound plays into the null output at its own pace.
        if (p.outputKind != WaveOutput::Kind::Device)
            return false;
        p.device = WaveOutput::create(WaveOutput::Kind::Null);
        if (!p.device->open(p.layout.format, p.window))
            return false;
    }
    p.playing = true;
    // Taken before the first refill moves the file position. The events are posted, not sent, so
    // refilling starts only when the event loop runs.
    p.playBase = p.filePosition() - p.layout.dataStart;
    for (int header = 1; header <= BufferCount; ++header)
        QCoreApplication::postEvent(p.window, new WaveDoneEvent(header));
    return true;
}

void SndStop()
{
    Player& p = player();
    // Cleared first, so that done events for the returned buffers do not refill the ring.
    p.playing = false;
    // Must come before the reset: the file has been read ahead of what was heard, and the output's
    // position is what takes it back to the right frame.
    SndSeek(SndPosition());
    // The buffers come back at once; a stopped output is closed, so it no longer plays.
    if (p.device) {
        p.device->reset();
        p.device->close();
    }
}

void SndSeek(std::int32_t frame)
{
    Player& p = player();
    if (!p.fileOpen)
        return;
    const std::int64_t offset = std::int64_t(frame) * p.blockAlign();
    // Frames outside the sound, including the one just past its end, leave the position unchanged.
    if (offset < 0 || offset >= p.layout.dataLength)
        return;
    p.file.clear();
    p.file.seekg(p.layout.dataStart + offset);
}

std::int32_t SndPosition()
{
    Player& p = player();
    if (p.blockAlign() == 0)
        return 0;
    // The output's position wins while it has one: base 176400 plus 88200 played bytes, at 4 bytes
    // a block, is frame 66150. Otherwise the file position is used.
    if (p.device) {
        if (const auto played = p.device->position())
            return std::int32_t((p.playBase + *played) / p.blockAlign());
    }
    if (!p.fileOpen)
        return 0;
    return std::int32_t((p.filePosition() - p.layout.dataStart) / p.blockAlign());
}

std::int32_t SndLength()
{
    const Player& p = player();
    // The block size is 0 until a WAV file has been opened, which would make this divide by zero.
    return p.blockAlign() == 0 ? 0 : std::int32_t(p.layout.dataLength / p.blockAlign());
}

bool SndIsPlaying()
{
    const Player& p = player();
    // Asks the output rather than the playing flag, which already falls when the last piece is
    // read, while earlier buffers may still be sounding.
    return p.device && p.device->position().has_value();
}

}
