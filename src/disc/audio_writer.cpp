/*
 * Burns a list of sound files as audio tracks, one file at a time: CacheTrack converts the file to
 * a raw cache file, and WriteAudioToCD streams that to the drive, closes the track and goes on to
 * the next. Names enter the list through AddFile, which tests each file, or LoadProject, which
 * takes them untested. CacheTrack leaves the cache's length in m_cacheLength, the total for the
 * write progress, so it must run before the track is streamed. A failure ends the burn at once
 * with a result code, and later files are not tried.
 */
#include "disc/audio_writer.h"

#include "disc/bytes.h"
#include "disc/cd_info.h"
#include "disc/disc_helpers.h"
#include "disc/drive_info.h"
#include "disc/iso_burner.h"
#include "disc/mmc_commands.h"
#include "disc/pcm_stream.h"
#include "disc/track_writing.h"
#include "disc/waiting.h"
#include "disc/write_params.h"

#include "audio/mp3_decoder.h"
#include "audio/mp3_info.h"
#include "audio/wav_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace disc {

namespace {

constexpr std::size_t BlockSize = 4096;
constexpr int CodecMissingText = 593;

// The last three characters, in lower case, decide the kind: "Song.MP3" gives "mp3". A shorter
// name is used whole, so an empty one gives empty text.
std::string extensionOf(const std::string& file)
{
    std::string extension = file.size() >= 3 ? file.substr(file.size() - 3) : file;
    // tolower is undefined for negative values, which a plain char above 127 can have; hence the
    // unsigned cast.
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

std::optional<audio::WavLayout> wavLayoutOf(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!in || error)
        return std::nullopt;
    return audio::readWavLayout(in, std::int64_t(size));
}

std::int16_t sharePercent(double done, double total)
{
    // A total of 0 reports 0 instead of dividing by it. 4096 of 12288 bytes gives 33.
    return total > 0 ? std::int16_t(std::nearbyint(done / total * 100.0)) : std::int16_t(0);
}

}

FL_CDAudioWriter::FL_CDAudioWriter()
{
    setTempDir(GetSystemTempPath());
}

void FL_CDAudioWriter::setTempDir(const std::string& folder)
{
    m_tempDir = folder;
    // The empty test must come first, as back() on an empty string is undefined. The closing slash
    // lets cacheFileOf join folder and name directly.
    if (m_tempDir.empty() || m_tempDir.back() != '/')
        m_tempDir += '/';
}

bool FL_CDAudioWriter::AddFile(const std::string& file)
{
    const std::string extension = extensionOf(file);
    bool usable = false;
    if (extension == "mp3") {
        const audio::Mp3Info info = audio::readMp3Info(file);
        usable = info.duration > 0 && info.channels == 2;
    } else if (extension == "wav") {
        const auto layout = wavLayoutOf(file);
        usable = layout && layout->format.formatTag == 1 && layout->format.channels == 2
            && (layout->format.samplesPerSec == 22050 || layout->format.samplesPerSec == 44100);
    }
    // A file that fails its tests leaves the list as it was.
    if (usable)
        m_files.push_back(file);
    return usable;
}

void FL_CDAudioWriter::RemFile(std::int32_t index)
{
    if (index >= 0 && index < std::int32_t(m_files.size()))
        m_files.erase(m_files.begin() + index);
}

void FL_CDAudioWriter::MoveIndexDown(std::int32_t index)
{
    const std::int32_t count = std::int32_t(m_files.size());
    // This also covers the empty list, where count is 0 and no index passes.
    if (index < 0 || index >= count)
        return;
    std::swap(m_files[std::size_t(index)], m_files[std::size_t(index == 0 ? count - 1 : index - 1)]);
}

void FL_CDAudioWriter::MoveIndexUp(std::int32_t index)
{
    const std::int32_t count = std::int32_t(m_files.size());
    if (index < 0 || index >= count)
        return;
    std::swap(m_files[std::size_t(index)], m_files[std::size_t(index == count - 1 ? 0 : index + 1)]);
}

std::string FL_CDAudioWriter::File(std::int32_t index) const
{
    return index >= 0 && index < std::int32_t(m_files.size()) ? m_files[std::size_t(index)] : std::string();
}

std::int32_t FL_CDAudioWriter::TrackLength(std::int32_t index) const
{
    // An index out of range gives an empty name, which matches neither kind and so ends in 0.
    const std::string file = File(index);
    const std::string extension = extensionOf(file);
    if (extension == "wav")
        return GetWavDuration(file);
    if (extension == "mp3")
        return audio::readMp3Info(file).duration;
    return 0;
}

bool FL_CDAudioWriter::SaveProject(const std::string& file) const
{
    // The layout is the seven-letter mark, a 16-bit count, then each name behind its 16-bit
    // length, low byte first. One entry of six characters makes 7 + 2 + 2 + 6 + 2 = 19 bytes.
    Bytes bytes { 'F', 'L', 'A', 'U', 'D', 'I', 'O' };
    // LoadProject reads the count as a signed 16-bit number, so 32767 is the most it accepts.
    if (m_files.size() > 32767)
        return false;
    bytes.push_back(std::uint8_t(m_files.size() & 0xFF));
    bytes.push_back(std::uint8_t(m_files.size() >> 8));
    std::vector<std::string> strings = m_files;
    // One empty name follows the entries and is not in the count; LoadProject expects it and drops
    // it.
    strings.emplace_back();
    for (const std::string& text : strings) {
        if (text.size() > 65535)
            return false;
        bytes.push_back(std::uint8_t(text.size() & 0xFF));
        bytes.push_back(std::uint8_t(text.size() >> 8));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    // The file is opened only after all lengths have passed, so a refused list does not truncate
    // an existing project.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    return out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())) && out.flush();
}

bool FL_CDAudioWriter::LoadProject(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    char head[9] = {};
    if (!in.read(head, 9) || std::string(head, 7) != "FLAUDIO")
        return false;
    // The casts to unsigned keep a byte of 0x80 or more from spreading its sign over the other
    // byte.
    const std::int16_t count = std::int16_t(std::uint8_t(head[7]) | (std::uint8_t(head[8]) << 8));
    if (count < 0)
        return false;
    std::vector<std::string> strings;
    // "<=" reads one name more than the count, for the empty one SaveProject adds at the end.
    for (int i = 0; i <= count; ++i) {
        unsigned char length[2];
        if (!in.read(reinterpret_cast<char*>(length), 2))
            return false;
        std::string text(std::size_t(length[0] | (length[1] << 8)), '\0');
        if (!in.read(text.data(), std::streamsize(text.size())))
            return false;
        strings.push_back(std::move(text));
    }
    strings.pop_back();
    // The current list is replaced only here, so a damaged or short file leaves it untouched.
    m_files = std::move(strings);
    return true;
}

std::string FL_CDAudioWriter::cacheFileOf(const std::string& file) const
{
    // A file listed twice gets the same cache name twice. That works because WriteAudioToCD
    // finishes with one track's cache before it builds the next.
    return m_tempDir + GetFileNamePart(file) + ".tmp";
}

// A WAV is read and converted block by block, while an MP3 is decoded whole into memory first;
// both then go through the same loop, so progress is reported alike. A source without sound data
// skips the loop and leaves an empty cache file.
bool FL_CDAudioWriter::CacheTrack(const std::string& file, std::int16_t track)
{
    const std::string extension = extensionOf(file);
    std::ifstream in;
    std::int64_t rangeStart = 0;
    std::int64_t rangeLength = 0;
    WavToCdAudio wav;
    std::vector<std::uint8_t> decodedMp3;
    if (extension == "wav") {
        const auto layout = wavLayoutOf(file);
        if (!layout || !wav.Init(layout->format)) {
            if (ShowLanguageText)
                ShowLanguageText(CodecMissingText);
            return false;
        }
        rangeStart = layout->dataStart;
        rangeLength = layout->dataLength;
        in.open(file, std::ios::binary);
    } else if (extension == "mp3") {
        const auto pcm = audio::decodeMp3(file);
        if (!pcm)
            return false;
        const audio::Pcm cd = audio::toEditorFormat(*pcm);
        // An empty result from sound that was not empty counts as a failed conversion; an MP3 that
        // decodes to nothing passes.
        if (cd.values.empty() && !pcm->values.empty())
            return false;
        decodedMp3 = base::toLittleEndianBytes(cd.values);
        rangeLength = std::int64_t(decodedMp3.size());
    } else {
        return false;
    }

    const std::string cache = cacheFileOf(file);
    std::ofstream out(cache, std::ios::binary | std::ios::trunc);
    if (!out || (extension == "wav" && !in))
        return false;
    std::vector<std::uint8_t> block(BlockSize);
    for (std::int64_t done = 0; done < rangeLength;) {
        const std::size_t count = std::size_t(std::min<std::int64_t>(BlockSize, rangeLength - done));
        // The converter is told which block is the last. For 10000 bytes the blocks are 4096, 4096
        // and 1808, and the third sets the flag.
        const bool last = done + std::int64_t(count) >= rangeLength;
        if (extension == "wav") {
            in.seekg(std::streamoff(rangeStart + done));
            if (!in.read(reinterpret_cast<char*>(block.data()), std::streamsize(count)))
                return false;
            const std::vector<std::uint8_t> converted = wav.Decode(block.data(), count, last);
            out.write(reinterpret_cast<const char*>(converted.data()), std::streamsize(converted.size()));
        } else {
            out.write(reinterpret_cast<const char*>(decodedMp3.data() + done), std::streamsize(count));
        }
        if (!out)
            return false;
        // Progress counts source bytes, not converted ones, since Decode may return another number
        // of bytes than it was given.
        done += std::int64_t(count);
        if (CacheProgress)
            CacheProgress(sharePercent(double(done), double(rangeLength)), track);
        pumpEvents();
    }
    if (!out.flush())
        return false;
    out.close();
    std::error_code error;
    // The length is taken from the finished file, after flush and close, because the source length
    // need not equal it.
    m_cacheLength = std::int64_t(std::filesystem::file_size(cache, error));
    return !error;
}

std::int32_t FL_CDAudioWriter::WriteAudioToCD(const std::string& drive)
{
    FL_CDInfo disc;
    if (!disc.GetInfo(drive) || (disc.MediaType != 1 && disc.MediaType != 2))
        return NoSuitableMedium;
    // Audio asks for status 0, which is stricter than the data writer, where only 2 is refused.
    if (disc.MediaStatus != 0)
        return DiscNotBlank;

    FL_DriveInfo driveInfo;
    driveInfo.GetInfo(drive);
    const bool burnProofAvailable = driveInfo.WriteCapabilities & WritesUnderrunFree;

    for (std::size_t index = 0; index < m_files.size(); ++index) {
        const std::string file = m_files[index];
        const std::int16_t track = std::int16_t(index + 1);

        FL_WriteParams params;
        // The parameters are read, changed and sent again for every track, before its cache is
        // built.
        if (!params.GetData(drive))
            return WriteParamsFailed;
        params.ExtractData();
        params.setBURNProof(burnProofAvailable);
        params.setTestMode(false);
        params.setMultisession(0);
        params.setSessionFormat(0);
        params.setDataBlockType(0);
        params.setWriteType(1);
        params.setTrackMode(0);
        params.setCopy(false);
        params.setFixedPacket(false);
        params.setLinkSizeValid(false);
        params.setAudioPauseLength(150);
        params.setApplicationCode(0);
        params.setLinkSize(0);
        if (!params.SendData(drive))
            return WriteParamsFailed;

        std::uint8_t info[35] = {};
        if (!ReadTrackInfo(drive, 1, std::uint8_t(track), info, 35))
            return TrackInfoFailed;
        // In the MMC track information these four bytes are the next writable address, where this
        // track begins.
        const std::int32_t startLBA = std::int32_t(be32(info + 12));

        if (StartCaching)
            StartCaching();
        if (!CacheTrack(file, track))
            return SourceUnreadable;
        if (StartWriting)
            StartWriting();
        SourceChunks source(m_chunkSize, AudioSectorSize);
        const std::string cache = cacheFileOf(file);
        if (!source.open(cache))
            return SourceUnreadable;
        std::int32_t lba = startLBA;
        const WriteProgressAt progress = [&](std::int32_t at) {
            // Sectors are turned into bytes to match m_cacheLength: 100 sectors into a cache of
            // 470400 bytes are 235200 bytes, or 50 percent.
            if (WriteProgress)
                WriteProgress(sharePercent(double(at - startLBA) * AudioSectorSize, double(m_cacheLength)), track);
        };
        const StreamResult streamed = streamSource(drive, source, StreamForm { AudioSectorSize, false, false }, lba, progress);
        source.close();
        if (streamed != StreamResult::Written) {
            endFailedBurn(drive, EjectAfterWrite);
            // Results other than Written and ReadFailed are reported as a sector write failure.
            return streamed == StreamResult::ReadFailed ? SourceUnreadable : SectorWriteFailed;
        }
        std::error_code ignored;
        std::filesystem::remove(cache, ignored);
        // The drive's buffer is written out before the track is closed.
        SyncCache(drive);
        if (ClosingTrack)
            ClosingTrack(track);
        if (!CloseTrackSession(drive, 1, std::uint8_t(track)))
            return CloseTrackFailed;
    }

    if (ClosingSession)
        ClosingSession();
    // The session is closed once, after the last track; a track that fails returns before reaching
    // this.
    if (!CloseTrackSession(drive, 2, 0))
        return CloseSessionFailed;
    if (Finished)
        Finished();
    if (EjectAfterWrite)
        StartStopEject(drive);
    return WriteSucceeded;
}

}
