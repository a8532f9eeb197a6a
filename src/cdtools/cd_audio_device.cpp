/*
 * Turns command strings into playback: send() parses a command, keeps the open and time-format
 * state and leaves any answer in m_reply. A track plays only after "open" and then "set ... time
 * format tmsf"; play() looks it up in the table of contents and feed() keeps the output supplied
 * from a timer. Finished buffers come back as events that lower m_queued, which makes room for
 * feed() to read on. stop() is the common way out for commands, the end of a track and
 * destruction.
 */
#include "cdtools/cd_audio_device.h"

#include "disc/disc_identification.h"
#include "disc/drive_manager.h"
#include "disc/mmc_commands.h"

#include <sstream>
#include <vector>

namespace cdtools {

namespace {

// 20 sectors of 2352 bytes make 47040 bytes, about 0.27 s at 176400 bytes per second, so eight
// buffers bridge roughly 2.1 s of slow reading.
constexpr std::int32_t SectorsPerBuffer = 20;
constexpr int BuffersAhead = 8;

audio::WaveFormat cdFormat()
{
    audio::WaveFormat format;
    format.formatTag = 1;
    format.channels = 2;
    format.samplesPerSec = 44100;
    format.avgBytesPerSec = 44100 * 4;
    format.blockAlign = 4;
    format.bitsPerSample = 16;
    return format;
}

}

CdAudioDevice::CdAudioDevice(audio::WaveOutput::Kind output)
    : m_kind(output)
{
    m_feeder.setInterval(20);
    connect(&m_feeder, &QTimer::timeout, this, [this] { feed(); });
}

CdAudioDevice::~CdAudioDevice()
{
    stop();
}

std::string CdAudioDevice::drive() const
{
    // The system's CD audio device is the first CD drive.
    disc::FL_Manager manager;
    const auto drives = manager.GetCDVDROMs();
    return drives.empty() ? std::string() : drives.front();
}

bool CdAudioDevice::send(const std::string& command)
{
    m_reply.clear();
    std::istringstream words(command);
    std::string verb, device, what;
    words >> verb >> device;
    if (device != "cdaudio")
        return false;
    if (verb == "open") {
        m_drive = drive();
        m_open = !m_drive.empty();
        return m_open;
    }
    if (verb == "close") {
        stop();
        m_open = false;
        m_tmsf = false;
        return true;
    }
    // "close" is handled above, so it succeeds even when nothing is open; the commands below need
    // a drive.
    if (!m_open)
        return false;
    // The rest keeps its leading blank, hence the blank at the start of the compared strings.
    std::string rest;
    std::getline(words, rest);
    if (verb == "status") {
        if (rest == " media present") {
            m_reply = disc::IsMediumPresent(m_drive) && disc::TestUnitReadyWait(m_drive) ? "true" : "false";
            return true;
        }
        if (rest == " number of tracks") {
            int tracks = 0;
            for (int t = 1; t <= 99; ++t) {
                disc::TocTrackEntry entry;
                if (!disc::GetTrackFromTOC(m_drive, std::uint8_t(t), entry) || entry.Track != t)
                    break;
                tracks = t;
            }
            m_reply = std::to_string(tracks);
            return true;
        }
        return false;
    }
    if (verb == "set") {
        m_tmsf = rest.find("time format tmsf") != std::string::npos;
        return m_tmsf;
    }
    if (verb == "stop") {
        stop();
        return true;
    }
    if (verb == "play") {
        std::istringstream from(rest);
        std::string word;
        int track = 0;
        from >> word >> track;
        return word == "from" && m_tmsf && play(track);
    }
    return false;
}

bool CdAudioDevice::play(int track)
{
    // Runs before the checks, so a refused track still ends the one playing.
    stop();
    disc::TocTrackEntry entry;
    if (track < 1 || track > 99 || !disc::GetTrackFromTOC(m_drive, std::uint8_t(track), entry) || entry.Track != track
        || entry.TrackMode != 0)
        return false;
    m_output = audio::WaveOutput::create(m_kind);
    if (!m_output->open(cdFormat(), this)) {
        m_output = audio::WaveOutput::create(audio::WaveOutput::Kind::Null);
        if (!m_output->open(cdFormat(), this))
            return false;
    }
    m_track = track;
    m_start = m_next = entry.TrackStart;
    m_end = entry.TrackEnd;
    m_queued = 0;
    feed();
    m_feeder.start();
    return true;
}

void CdAudioDevice::feed()
{
    std::vector<std::uint8_t> buffer(std::size_t(SectorsPerBuffer * 2352));
    while (m_output && m_queued < BuffersAhead && m_next < m_end) {
        // The last buffer may be shorter: 50 sectors go out as 20, 20 and 10.
        const std::int32_t count = std::min(SectorsPerBuffer, m_end - m_next);
        const std::int32_t bytes = count * 2352;
        if (!disc::ReadCD(m_drive, m_next, count, buffer, bytes - 1, 0x10, 0)) {
            // A failed read becomes the end of the track, so buffers already queued still play
            // out.
            m_end = m_next;
            break;
        }
        m_output->write(m_next, buffer.data(), std::uint32_t(bytes));
        ++m_queued;
        m_next += count;
    }
    // Waits for the queue to drain, because stop() resets the output.
    if (m_next >= m_end && m_queued == 0)
        stop();
}

bool CdAudioDevice::event(QEvent* event)
{
    if (event->type() == audio::WaveDoneEvent::eventType()) {
        // An event handled after stop() has zeroed the count must not take it below zero.
        m_queued = std::max(0, m_queued - 1);
        return true;
    }
    return QObject::event(event);
}

void CdAudioDevice::stop()
{
    m_feeder.stop();
    if (m_output) {
        m_output->reset();
        m_output->close();
        m_output.reset();
    }
    m_track = 0;
    m_queued = 0;
}

}
