#pragma once

// The run window's speaker: speaks a text through the speech synthesiser and
// plays it on the wave output (the null output when there is no sound
// device) while the program goes on.

#include "audio/pcm.h"
#include "audio/wave_output.h"
#include "base/text_encoding.h"

#include <QObject>

#include <memory>
#include <string>

namespace runwindow {

class SpeechPlayer : public QObject {
public:
    // Speaks the Windows-1252 text in mode 1 or 2; a new text cuts the one before.
    void speak(const base::Text& text, int mode);
    void stop();
    // True while a text is being spoken.
    bool speaking() const { return m_output && m_output->isOpen(); }
    int mode() const { return m_mode; }
    // The last text spoken, as sound.
    const audio::Pcm& lastSpoken() const { return m_sound; }

protected:
    bool event(QEvent* event) override;

private:
    int m_mode = 1;
    int m_text = 0;
    audio::Pcm m_sound;
    std::unique_ptr<audio::WaveOutput> m_output;
};

}
