// MEMOIRE Q shows a bank in a text box of the run window; the end of a run
// (and MEMOIRE P) frees every bank and silences the notes still sounding.

#include "program_run.h"

#include "kiv/engine/script_window.h"
#include "kiv/statements/memory/memory_statements.h"

#include <map>

namespace {

using filetests::ProgramRun;

// The fixture's text boxes live in a map that both receives the dumps and supplies the old text
// they may follow. Programs fill a bank, then dump or free it, and the tests compare the boxes,
// the recorded MIDI messages and the engine's state after the run. The window and the MIDI output
// must be set before run().
class BankTextBoxes : public kiv::ScriptWindow {
public:
    std::optional<std::string> controlText(std::string_view array, int element, std::string_view) override
    {
        // A box not yet written is created empty here, so it answers an empty text and not
        // nullopt, as a loaded box would.
        return texts[{ std::string(array), element }];
    }
    bool setControlText(std::string_view array, int element, std::string_view, std::string_view text) override
    {
        texts[{ std::string(array), element }] = std::string(text);
        return true;
    }
    void showMessagePanel(std::string_view) override {}
    int controlUpperBound(std::string_view array) override { return array == "Text" ? 2 : 0; }
    std::map<std::pair<std::string, int>, std::string> texts;
};

class Notes : public kiv::MidiOutput {
public:
    void sendShortMessage(std::uint32_t message) override { sent.push_back(message); }
    std::vector<std::uint32_t> sent;
};

class MemoryBanks : public ProgramRun {
protected:
    MemoryBanks() { window = &boxes; }
    BankTextBoxes boxes;
};

// Bank 0 has 16 bytes; the first five become 00 01 FF 10 41 in hexadecimal and the dumps below
// show the others as 00.
const char* const FilledBank = "MEMOIRE(B,0,16,b)\nMEMOIRE(D,0,0,0,0)\nMEMOIRE(D,0,0,1,1)\nMEMOIRE(D,0,0,2,255)\n"
                               "MEMOIRE(D,0,0,3,16)\nMEMOIRE(D,0,0,4,65)\n";

TEST_F(MemoryBanks, TheDumpAddsLinesOfCodesAndCharacters)
{
    struct Case {
        const char* statement;
        int element; // an element above the array's highest one is the highest one
        std::string shown;
    };
    // The last three numbers are first byte, bytes a line and lines. From byte 14, 4 bytes by 5
    // lines shows just 00 00, because the bank ends at byte 15. Zero lines still shows one, -1
    // shows none. Byte 16 appears as a space among the characters.
    const Case cases[] = {
        { "MEMOIRE(Q,0,1,1,0,0,0,0,4,2)", 1, "\r\n00 01 FF 10 \r\n41 00 00 00 " },
        { "MEMOIRE(Q,0,1,1,1,1,0,3,3,0)", 1, "\r\n\t A " },
        { "MEMOIRE(Q,0,1,1,0,2,0,4,2,1)", 1, "\r\n41 00 \tA " },
        { "MEMOIRE(Q,0,9,1,0,0,0,14,4,-1)", 2, "" },
        { "MEMOIRE(Q,0,1,1,0,0,0,14,4,5)", 1, "\r\n00 00 " },
    };
    for (const auto& c : cases) {
        boxes.texts.clear();
        // The old text must vanish in each case, even where the dump itself is empty.
        boxes.texts[{ "Text", c.element }] = "avant";
        run(std::string(FilledBank) + c.statement + "\n");
        EXPECT_EQ((boxes.texts[{ "Text", c.element }]), c.shown) << c.statement;
    }
}

TEST_F(MemoryBanks, ADumpWithoutClearingFollowsTheOldText)
{
    boxes.texts[{ "FText", 0 }] = "avant";
    // Bank 7 was never made, so the second dump may not add even a line break.
    run(std::string(FilledBank) + "MEMOIRE(Q,1,0,0,0,0,0,0,2,1)\nMEMOIRE(Q,1,0,0,0,0,7,0,2,1)\n");
    EXPECT_EQ((boxes.texts[{ "FText", 0 }]), "avant\r\n00 01 ") << "a missing bank adds nothing";
}

TEST_F(MemoryBanks, TheEndOfTheRunFreesTheBanksAndSilencesTheNotes)
{
    Notes notes;
    midi = &notes;
    beforeRun = [](kiv::Engine& engine) {
        // A channel's value plus 20 is the note to silence, and 0 means none: 40 on channel 3 ends
        // as note 60 with status 0x83, 1 on channel 8 as note 21 with status 0x88.
        engine.Midi.channelNotes[3] = 40;
        engine.Midi.channelNotes[8] = 1;
    };
    run("MEMOIRE(B,4,32,b)\nMEMOIRE(O,4,1)\n");
    EXPECT_EQ(notes.sent, (std::vector<std::uint32_t> { 60 * 256 + 0x83, 21 * 256 + 0x88 }));
    EXPECT_EQ(m_engine->Midi.lastMessage, 21u * 256 + 0x88);
    for (const auto note : m_engine->Midi.channelNotes)
        EXPECT_EQ(note, 0);
    for (const auto& bank : m_engine->MemoryBanks.banks)
        EXPECT_TRUE(bank.bytes.empty());
    EXPECT_EQ(m_engine->MemoryBanks.currentBank, 0);
}

TEST_F(MemoryBanks, NoNoteSoundingSendsNothing)
{
    Notes notes;
    midi = &notes;
    // With all channels at 0, neither P nor the end of the run may send a message.
    const std::string report = run("MEMOIRE(B,0,16,b)\nMEMOIRE(P)\nMEMOIRE(C,0,c)\n");
    EXPECT_TRUE(holds(report, "c=0")) << report;
    EXPECT_TRUE(notes.sent.empty());
    EXPECT_EQ(m_engine->EngineResetBusy, 0);
}

}
