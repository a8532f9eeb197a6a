/*
 * Turns a text into sound and plays it on a wave output that reports its end to this object as a
 * Qt event; each text gets a new output and a running number, so only the current text's event
 * closes it.
 */
#include "runwindow/statements/sound/speech_player.h"

#include "audio/speech.h"
#include "base/text_encoding.h"

namespace runwindow {

void SpeechPlayer::stop()
{
    if (m_output)
        m_output->reset();
}

void SpeechPlayer::speak(const base::Text& text, int mode)
{
    m_mode = mode;
    auto sound = audio::speak(base::toUtf8(text).bytes(), mode);
    // A failed synthesis leaves here before the current output is touched; only the mode has
    // changed.
    if (!sound)
        return;
    m_sound = std::move(*sound);
    // A fresh output for every text: the done events of the one before are told apart by their number.
    stop();
    m_output.reset();
    ++m_text;
    const std::uint16_t blockAlign = std::uint16_t(2 * m_sound.channels);
    const audio::WaveFormat format { 1, std::uint16_t(m_sound.channels), std::uint32_t(m_sound.rate),
        std::uint32_t(m_sound.rate) * blockAlign, blockAlign, 16, 0 };
    // The null output is tried only after the device fails to open. If both fail, m_output stays
    // empty and speaking() answers false.
    for (const auto kind : { audio::WaveOutput::Kind::Device, audio::WaveOutput::Kind::Null }) {
        m_output = audio::WaveOutput::create(kind);
        if (m_output->open(format, this))
            break;
        m_output.reset();
    }
    if (m_output)
        m_output->write(m_text, reinterpret_cast<const std::uint8_t*>(m_sound.values.data()),
            std::uint32_t(m_sound.values.size() * 2));
}

bool SpeechPlayer::event(QEvent* event)
{
    if (event->type() == audio::WaveDoneEvent::eventType()) {
        if (m_output && static_cast<audio::WaveDoneEvent*>(event)->header() == m_text)
            m_output->close();
        return true;
    }
    return QObject::event(event);
}

}
