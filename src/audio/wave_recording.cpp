#include "audio/wave_recording.h"

#include "audio/wave_input.h"
#include "audio/wav_file.h"

#include <QCoreApplication>
#include <QTime>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace audio {

namespace {

constexpr std::int32_t SecondsPerDay = 86400;

struct Recording {
    std::unique_ptr<RecordingDevice> input;
    std::vector<std::uint8_t> bytes;

    void takeRecorded()
    {
        const std::vector<std::uint8_t> more = input->take();
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
};

Recording& recording()
{
    static Recording state;
    return state;
}

std::int32_t secondsSinceMidnight()
{
    return std::int32_t(std::lround(QTime::currentTime().msecsSinceStartOfDay() / 1000.0));
}

void save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::int16_t> values(bytes.size() / 4 * 2); // whole frames only
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::int16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    writeEditorWav(path, values.data(), values.size());
}

}

base::Text recordingTimeText(std::int32_t elapsedSeconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", int(elapsedSeconds / 60), int(elapsedSeconds % 60));
    return base::Text(text);
}

void UpdateRecordingStatus()
{
    Recording& r = recording();
    // A recording that runs across midnight keeps counting up.
    const std::int32_t elapsed = ((secondsSinceMidnight() - RecordingStartTime) % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
    RecordingTimeText = recordingTimeText(elapsed);
    if (!r.input || !r.input->answers()) {
        RecordingActive = 0;
        return;
    }
    r.takeRecorded();
}

void RecordWaveMci(const std::filesystem::path& path)
{
    Recording& r = recording();
    if (r.input) // one recording at a time
        return;
    auto input = createWaveInput(recordingInput());
    if (!input->open())
        return;
    r.input = std::move(input);
    r.bytes.clear();
    WaveFormat format;
    format.formatTag = 1;
    format.channels = 2;
    format.samplesPerSec = 44100;
    format.avgBytesPerSec = 176400;
    format.blockAlign = 4;
    format.bitsPerSample = 16;
    if (r.input->setFormat(format) && r.input->start()) {
        RecordingActive = -1;
        RecordingStartTime = secondsSinceMidnight();
        // The loop sleeps until a message or the next status tick comes.
        QTimer tick;
        tick.start(50);
        while (RecordingActive != 0) {
            UpdateRecordingStatus();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (r.input->answers())
            r.takeRecorded();
        save(path, r.bytes);
    }
    r.input->close();
    r.input.reset();
    std::vector<std::uint8_t>().swap(r.bytes);
}

}
