#pragma once

// A media panel over a scratch install folder, with dialogs answered by the test.

#include "media/media_panel.h"
#include "media/panel_dialogs.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace media::test {

struct ScriptedDialogs : PanelDialogs {
    std::vector<int> texts;              // language texts shown
    std::vector<base::Text> messages;    // own messages shown
    std::vector<base::Text> questions;   // first buttons of the confirmations
    bool confirmAnswer = true;
    int threeAnswer = 6;
    std::deque<std::optional<base::Text>> answers;
    std::optional<base::Text> folder;

    void showLanguageText(int n) override { texts.push_back(n); }
    void showMessage(base::TextView text) override { messages.push_back(base::Text(text)); }
    bool confirm(base::TextView first, base::TextView) override
    {
        questions.push_back(base::Text(first));
        return confirmAnswer;
    }
    int chooseOfThree(base::TextView, base::TextView, base::TextView) override { return threeAnswer; }
    std::optional<base::Text> ask(base::TextView, base::TextView) override
    {
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<base::Text> chooseFolder(base::TextView) override { return folder; }
    std::optional<std::filesystem::path> chooseFile(base::TextView, base::TextView) override { return std::nullopt; }
};

struct PanelFixture {
    explicit PanelFixture(const std::string& name, MediaPlayer::Output output = MediaPlayer::Output::Null);

    std::filesystem::path install;
    std::filesystem::path music;
    std::filesystem::path video;
    std::filesystem::path pictures;
    ScriptedDialogs dialogs;
    std::vector<std::string> toolsOpened;
    std::vector<base::Text> toolInputs;
    // What a tool does when it opens; the tool opens nothing when unset.
    std::function<bool(const std::string& tool, base::TextView input)> toolRun;
    // Where the panel's prints go, as PDF.
    std::filesystem::path printed = install / "printed.pdf";
    int powerOffs = 0;
    std::unique_ptr<MediaPanel> panel;
};

// Writes a media folder list of one entry.
void writeFolderList(const std::filesystem::path& file, const std::filesystem::path& folder, const std::string& name);


// Waits, at most 3 s, until the player has stopped.
void waitForEnd(MediaPlayer& player);

}
