#pragma once

// The CD audio device of the tools, driven by command strings ("open cdaudio",
// "status cdaudio media present", "play cdaudio from 3", ...). It plays a
// track by reading its sectors from the first CD drive and streaming them to
// the sound output; without a sound device the sound plays into nothing.

#include "audio/wave_output.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

namespace cdtools {

class CdAudioDevice : public QObject {
public:
    explicit CdAudioDevice(audio::WaveOutput::Kind output = audio::WaveOutput::Kind::Null);
    ~CdAudioDevice() override;

    // Carries out one command; false when it failed. reply() then holds its answer.
    bool send(const std::string& command);
    const std::string& reply() const { return m_reply; }

    // The track playing (0 when none) and the sectors of it sent to the output.
    int playingTrack() const { return m_track; }
    std::int32_t sectorsPlayed() const { return m_next - m_start; }

protected:
    bool event(QEvent* event) override;

private:
    std::string drive() const;
    bool play(int track);
    void stop();
    void feed();

    std::unique_ptr<audio::WaveOutput> m_output;
    audio::WaveOutput::Kind m_kind;
    bool m_open = false;
    bool m_tmsf = false;
    std::string m_reply;
    std::string m_drive;
    int m_track = 0;
    std::int32_t m_start = 0;
    std::int32_t m_next = 0;
    std::int32_t m_end = 0;
    int m_queued = 0;
    QTimer m_feeder;
};

}
