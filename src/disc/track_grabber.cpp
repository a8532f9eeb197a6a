/*
 * Copies one track in chunks of up to 20 sectors, as 16-bit stereo audio or as data sectors. Both
 * copies wait for the drive, look the track up in the TOC, check its kind and narrow the range
 * before they enter a loop that reads, writes and reports. Audio can pass through a rate converter
 * and goes to a plain file or to AudioData; data goes to a replacing file that is committed at the
 * end.
 */
#include "disc/track_grabber.h"

#include "disc/bytes.h"
#include "disc/disc_identification.h"
#include "disc/mmc_commands.h"
#include "base/rate_converter.h"
#include "base/replacing_file.h"
#include "disc/waiting.h"

#include <cmath>
#include <fstream>
#include <memory>

namespace disc {

namespace {

constexpr std::int32_t ChunkSectors = 20;

// Half-open: end is the first sector after the range, so end - start is its length.
struct Range {
    std::int32_t start = 0;
    std::int32_t end = 0;
};

// Both offsets count from the track's start, so the end is set before the start moves. A track
// 1000..5000 with relStart 100 and relEnd 300 gives 1100..1300. An offset that does not fit is
// ignored: relStart 400 with relEnd 300 gives 1000..1300. A relStart equal to the length leaves an
// empty range, and the copy loops do not run.
Range narrowed(const TocTrackEntry& entry, std::int32_t relStart, std::int32_t relEnd)
{
    Range range { entry.TrackStart, entry.TrackEnd };
    // Summed in 64 bits so that a huge relEnd cannot overflow.
    if (relEnd >= 1 && std::int64_t(range.start) + relEnd <= range.end)
        range.end = range.start + relEnd;
    if (relStart >= 0 && relStart <= range.end - range.start)
        range.start += relStart;
    return range;
}

// The range is checked before the number is cut to 8 bits, otherwise 257 would be looked up as
// track 1.
bool findTrack(const std::string& drive, std::int16_t track, TocTrackEntry& entry)
{
    return track >= 1 && track <= 100 && GetTrackFromTOC(drive, std::uint8_t(track), entry) && entry.Track == track;
}

// next is the first sector not yet copied: for 1100..1300 and next 1120, 20 of 200 sectors give
// 10. The range must not be empty, which holds because the callers sit inside the copy loops.
std::int16_t rangePercent(const Range& range, std::int32_t next)
{
    return std::int16_t(std::nearbyint(double(next - range.start) * 100.0 / double(range.end - range.start)));
}

// A 44-byte header for 16-bit stereo PCM. The RIFF size leaves out the file's first 8 bytes, hence
// 36 more than the audio. A sample pair takes 4 bytes, so 44100 Hz gives 176400 bytes per second.
Bytes wavHeader(std::uint32_t sampleRate, std::uint32_t dataBytes)
{
    Bytes header(44, 0);
    std::copy_n("RIFF", 4, header.begin());
    putLe32(&header[4], dataBytes + 36);
    std::copy_n("WAVEfmt ", 8, header.begin() + 8);
    putLe32(&header[16], 16);
    putLe16(&header[20], 1);
    putLe16(&header[22], 2);
    putLe32(&header[24], sampleRate);
    putLe32(&header[28], sampleRate * 4);
    putLe16(&header[32], 4);
    putLe16(&header[34], 16);
    std::copy_n("data", 4, header.begin() + 36);
    putLe32(&header[40], dataBytes);
    return header;
}

std::vector<std::int16_t> valuesOf(const std::uint8_t* bytes, std::size_t count)
{
    std::vector<std::int16_t> values(count / 2);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::int16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return values;
}

}

// The converter is made before the drive is touched, and the file is opened only after the track
// is accepted, so a refused track leaves an existing file as it was.
std::int32_t FL_TrackGrabber::AudioTrackToWAV(const std::string& drive, std::int16_t track, const std::string& file,
    bool writeWavHeader, std::int32_t sampleRate, std::int32_t relStart, std::int32_t relEnd)
{
    Bytes buffer(std::size_t(ChunkSectors * AudioSectorSize), 0);
    std::unique_ptr<base::RateConverter> rate;
    if (sampleRate != 44100) {
        rate = std::make_unique<base::RateConverter>(44100, sampleRate);
        if (!rate->ok())
            return NoRateConverter;
    }
    if (!TestUnitReadyWait(drive))
        return NotReady;
    TocTrackEntry entry;
    if (!findTrack(drive, track, entry))
        return NoSuchTrack;
    if (entry.TrackMode != 0)
        return WrongTrackKind;
    const Range range = narrowed(entry, relStart, relEnd);

    std::ofstream out;
    if (!file.empty()) {
        out.open(file, std::ios::binary | std::ios::trunc);
        if (!out)
            return FileNotWritten;
    }
    // Written with the track's whole length first and set right once the audio is there.
    std::uint32_t written = 0;
    // Captures by reference, so it sees the bytes written up to the moment it is called. A
    // cancelled copy or a failed read thus still gets a header that fits the shorter audio.
    const auto finish = [&](std::int32_t result) {
        if (out.is_open() && writeWavHeader) {
            const Bytes header = wavHeader(std::uint32_t(sampleRate), written);
            out.seekp(0);
            out.write(reinterpret_cast<const char*>(header.data()), 44);
        }
        return result;
    };
    if (writeWavHeader) {
        Bytes header = wavHeader(std::uint32_t(sampleRate), std::uint32_t(entry.TrackLength) * AudioSectorSize);
        if (out.is_open()) {
            if (!out.write(reinterpret_cast<const char*>(header.data()), 44))
                return FileNotWritten;
        } else if (AudioData) {
            std::vector<std::int16_t> values = valuesOf(header.data(), header.size());
            AudioData(values);
        }
    }

    for (std::int32_t lba = range.start; lba < range.end;) {
        const std::int32_t count = std::min(ChunkSectors, range.end - lba);
        const bool last = lba + count >= range.end;
        const std::int32_t bytes = count * AudioSectorSize;
        if (!ReadCD(drive, lba, count, buffer, bytes - 1, 0x10, 0))
            return finish(ReadFailed);
        std::vector<std::int16_t> values = valuesOf(buffer.data(), std::size_t(bytes));
        if (rate)
            values = rate->convert(values.data(), values.size() / 2, last);
        if (out.is_open()) {
            const Bytes output = base::toLittleEndianBytes(values);
            if (!out.write(reinterpret_cast<const char*>(output.data()), std::streamsize(output.size())))
                return finish(FileNotWritten);
            // Counted after conversion, since the header must give the bytes in the file rather
            // than those read.
            written += std::uint32_t(output.size());
        } else if (AudioData) {
            AudioData(values);
        }
        bool cancel = false;
        if (Progress)
            Progress(rangePercent(range, lba + count), track, range.start, range.end, cancel);
        if (cancel)
            return finish(Cancelled);
        lba += count;
    }
    return finish(Copied);
}

std::int32_t FL_TrackGrabber::DataTrackToISO(const std::string& drive, std::int16_t track, const std::string& file,
    std::int32_t relStart, std::int32_t relEnd)
{
    base::ReplacingFile out(file);
    return DataTrackToISO(drive, track, out, relStart, relEnd);
}

std::int32_t FL_TrackGrabber::DataTrackToISO(const std::string& drive, std::int16_t track, base::ReplacingFile& out,
    std::int32_t relStart, std::int32_t relEnd)
{
    Bytes buffer(std::size_t(ChunkSectors * DataSectorSize), 0);
    if (!TestUnitReadyWait(drive))
        return NotReady;
    TocTrackEntry entry;
    if (!findTrack(drive, track, entry))
        return NoSuchTrack;
    if (entry.TrackMode != 1)
        return WrongTrackKind;
    const Range range = narrowed(entry, relStart, relEnd);
    // Tested after the drive and the track, so their results take precedence over a file that
    // could not be opened.
    if (!out.isOpen())
        return FileNotWritten;
    for (std::int32_t lba = range.start; lba < range.end;) {
        pumpEvents();
        const std::int32_t count = std::min(ChunkSectors, range.end - lba);
        const std::int32_t bytes = count * DataSectorSize;
        if (!Read10(drive, lba, buffer, bytes, count))
            return ReadFailed;
        if (!out.write(std::string_view(reinterpret_cast<const char*>(buffer.data()), std::size_t(bytes))))
            return ReadFailed;
        lba += count;
        bool cancel = false;
        if (Progress)
            Progress(rangePercent(range, lba), track, range.start, range.end, cancel);
        if (cancel)
            return out.commit() ? Cancelled : FileNotWritten;
    }
    return out.commit() ? Copied : FileNotWritten;
}

}
