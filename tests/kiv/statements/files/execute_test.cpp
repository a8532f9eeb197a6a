// EXECUTE: a command that cannot be given a pipe answers text 80, one that
// cannot be started answers an empty text.

#include "program_run.h"

#include "support/descriptors_used_up.h"

#include "kiv/engine/script_window.h"

#include <map>
#include <optional>

namespace {

using filetests::ProgramRun;

// Text boxes 0 to 2 are loaded.
class TextBoxes : public kiv::ScriptWindow {
public:
    std::optional<std::string> controlText(std::string_view, int, std::string_view) override { return std::nullopt; }
    bool setControlText(std::string_view array, int element, std::string_view, std::string_view text) override
    {
        texts[{ std::string(array), element }] = std::string(text);
        return true;
    }
    void showMessagePanel(std::string_view) override {}
    int controlUpperBound(std::string_view array) override { return array == "Text" ? 2 : 0; }
    std::map<std::pair<std::string, int>, std::string> texts;
};

class Execute : public ProgramRun { };

TEST_F(Execute, NoPipeGivesText80AndNoStartAnEmptyText)
{
    std::optional<qaros::test::DescriptorsUsedUp> usedUp;
    beforeRun = [&usedUp](kiv::Engine&) { usedUp.emplace(); };
    const std::string noPipe = run("o$(X,)\nEXECUTE(A,0,0,printf abc,o$)\n");
    usedUp.reset();
    EXPECT_TRUE(holds(noPipe, "o$=texte 80")) << noPipe;

    beforeRun = nullptr;
    const std::string noStart = run("o$(X,)\nEXECUTE(A,0,0,commande-qui-nexiste-pas,o$)\nEXECUTE(A,0,0,printf abc,p$)\n");
    EXPECT_TRUE(holds(noStart, "o$=")) << noStart;
    EXPECT_TRUE(holds(noStart, "p$=abc")) << noStart;
}

TEST_F(Execute, OutputAimedPastTheLastBoxShowsInItAndArgumentsArriveInUtf8)
{
    TextBoxes boxes;
    window = &boxes;
    run("o$(X,)\nEXECUTE(A,3,7,printf %s \xE9t\xE9,o$)\n");
    EXPECT_EQ((boxes.texts[{ "Text", 2 }]), "\xE9t\xE9");
    EXPECT_EQ(boxes.texts.count({ "Text", 7 }), 0u);
}

// The output is read 256 bytes at a time: "é" written at bytes 256 and 257 is split between two.
TEST_F(Execute, ACharacterSplitBetweenTwoReadsOfTheOutputArrivesWhole)
{
    TextBoxes boxes;
    window = &boxes;
    const std::string output = run("o$(X,)\nEXECUTE(A,3,1,printf %0255d%s 0 \xE9t\xE9,o$)\n");
    const std::string expected = std::string(255, '0') + "\xE9t\xE9";
    EXPECT_TRUE(holds(output, "o$=" + expected)) << output;
    EXPECT_EQ((boxes.texts[{ "Text", 1 }]), expected);
}

}
