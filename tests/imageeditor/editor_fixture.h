#pragma once

// An image editor over a scratch install folder, with dialogs that give the
// answers a test queued.

#include "imageeditor/image_editor_window.h"

#include <QImage>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace imageeditor::test {

struct ScriptedDialogs : EditorDialogs {
    std::deque<int> choices;
    std::deque<std::optional<base::Text>> entries;
    std::deque<std::optional<ChosenFile>> files;
    std::optional<GradientColours> colours;
    std::vector<ChoiceButtons> asked;
    std::vector<std::string> prompts;
    std::vector<std::string> messages;
    std::string chooserFolder;

    int choose(const ChoiceButtons& buttons) override;
    std::optional<base::Text> prompt(base::TextView label, base::TextView initial) override;
    std::optional<ChosenFile> choosePicture(base::TextView folder, base::TextView name, base::TextView patterns) override;
    std::optional<GradientColours> chooseGradientColours(const GradientColours&) override { return colours; }
    // The colours the chooser gives, in turn; not confirmed when none is left.
    std::deque<std::optional<std::uint32_t>> pickedColours;
    std::optional<std::uint32_t> chooseColour(std::uint32_t) override
    {
        if (pickedColours.empty())
            return std::nullopt;
        const auto colour = pickedColours.front();
        pickedColours.pop_front();
        return colour;
    }
    // The designer's part; four red pixels at (x, y) when unset.
    std::function<void(QImage&, QFont&, int, int)> textArt;
    void designTextArt(QImage& canvas, QFont& canvasFont, int x, int y) override;
    int fileManagerShown = 0;
    void showFileManager() override { ++fileManagerShown; }
    void showDocumentation() override { }
    void showMessage(base::TextView text) override { messages.push_back(std::string(text.bytes())); }
};

struct EditorFixture {
    explicit EditorFixture(std::string_view name);

    // Opens the editor on a new sheet (osas 1) or on a picture file.
    ImageEditorWindow& openNewSheet(LaunchContext launch = {});
    ImageEditorWindow& openPicture(const std::filesystem::path& file, LaunchContext launch = {});

    // A picture of pixels that differ from their neighbours, saved under the install folder.
    std::filesystem::path writePicture(const std::string& name, const QImage& picture);

    std::filesystem::path install;
    ScriptedDialogs dialogs;
    std::unique_ptr<ImageEditorWindow> window;
};

// A w x h picture of many colours: every filter changes some of its pixels.
QImage patternPicture(int width, int height);
// The picture as RGB32 for comparisons.
QImage rgb(const QImage& image);
// What the editor shows on its second surface, as RGB32.
QImage surface1(const ImageEditorWindow& window);
// The editor's state shared by its windows.
EditorState& state();

}
