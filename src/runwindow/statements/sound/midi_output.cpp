/*
 * Keeps the single MIDI output and packs its short messages: status plus channel in the low byte,
 * the data bytes from bits 8 and 16. Everything goes through send, which records the message even
 * when no synthesiser exists.
 */
#include "runwindow/statements/sound/midi_output.h"

#include "common/message_box.h"
#include "common/user_messages.h"

#include <chrono>
#include <thread>

namespace runwindow {

namespace {

constexpr int errorText = 111;

void pause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}

MidiOutput& midiOutput()
{
    static MidiOutput output;
    return output;
}

void MidiOutput::switchOutput(int mode)
{
    if (mode != 1) {
        if (open) {
            synth.reset();
            open = false;
        }
        return;
    }
    // The old synthesiser is released before the new one is opened.
    synth.reset();
    base::Text error;
    synth = audio::MidiSynth::open(output, error);
    if (!synth) {
        common::fmsgbox& box = common::fmsgbox::instance();
        box.lemes = common::languageText(errorText) + " Ouverture device MIDI : " + error;
        box.Show();
        open = false;
        return;
    }
    // Works before open is set because send tests synth, not open.
    controlChange(32, 0, 0);
    programChange(0, 0);
    open = true;
}

void MidiOutput::send(std::uint32_t message)
{
    lastMessage = message;
    if (synth)
        synth->send(message);
}

void MidiOutput::controlChange(int controller, int value, int channel)
{
    // Controller 7, value 100, channel 1 gives 0x6407B1.
    send(std::uint32_t(0xB0 + channel) | std::uint32_t(controller) << 8 | std::uint32_t(value) << 16);
    pause();
}

void MidiOutput::programChange(int program, int channel)
{
    send(std::uint32_t(0xC0 + channel) | std::uint32_t(program) << 8);
    pause();
}

void MidiOutput::releaseNote(int c)
{
    // The table holds index + 1, so adding 20 matches the index + 21 sent by noteOn: index 39 is
    // held as 40 and released as note 60. An empty channel sends note 20, below the playable
    // range.
    send(std::uint32_t(0x80 + c) | std::uint32_t(channelNotes[c] + 20) << 8);
    channelNotes[c] = 0;
}

}
