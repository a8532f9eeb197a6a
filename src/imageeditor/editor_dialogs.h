#pragma once

// The modal questions the image editor asks: the choice dialog, the one-line
// prompt, the picture chooser, the gradient colours, the text-art designer,
// the file manager and the documentation. The common dialogs by default; a
// test gives its own answers.

#include "base/text_encoding.h"
#include "imageeditor/extension_programs.h"

#include <QFont>
#include <QImage>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

class QWidget;

namespace imageeditor {

struct ChoiceButtons {
    // The captions in the order button2, button3, button5, button6, button7, button8.
    ChoiceButtons(int typ, std::initializer_list<base::Text> captions);

    int layout = 0; // the choice dialog's typ
    base::Text button2, button3, button5, button6, button7, button8;
};

struct ChosenFile {
    base::Text folder; // as the chooser gives it, without a closing "/"
    base::Text name;
};

struct GradientColours {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // The code of the button pressed (6 to 11); 0 when closed without one.
    virtual int choose(const ChoiceButtons& buttons) = 0;
    // The validated entry, trimmed; nullopt when the prompt was closed.
    virtual std::optional<base::Text> prompt(base::TextView label, base::TextView initial) = 0;
    // A picture file; nullopt when not confirmed.
    virtual std::optional<ChosenFile> choosePicture(base::TextView folder, base::TextView name, base::TextView patterns) = 0;
    // The two colours of a gradient; nullopt when cancelled.
    virtual std::optional<GradientColours> chooseGradientColours(const GradientColours& start) = 0;
    // A colour picked in the colour chooser, starting from current; nullopt when not confirmed.
    virtual std::optional<std::uint32_t> chooseColour(std::uint32_t current) = 0;
    // The text-art designer drawing on the canvas at (x, y) in the canvas's font, which it keeps in step.
    virtual void designTextArt(QImage& canvas, QFont& canvasFont, int x, int y) = 0;
    virtual void showFileManager() = 0;
    virtual void showDocumentation() = 0;
    // A message, as it stands.
    virtual void showMessage(base::TextView text) = 0;
};

// The system's own dialogs.
class CommonEditorDialogs : public EditorDialogs {
public:
    CommonEditorDialogs(LaunchContext launch, QWidget* owner);

    int choose(const ChoiceButtons& buttons) override;
    std::optional<base::Text> prompt(base::TextView label, base::TextView initial) override;
    std::optional<ChosenFile> choosePicture(base::TextView folder, base::TextView name, base::TextView patterns) override;
    std::optional<GradientColours> chooseGradientColours(const GradientColours& start) override;
    std::optional<std::uint32_t> chooseColour(std::uint32_t current) override;
    void designTextArt(QImage& canvas, QFont& canvasFont, int x, int y) override;
    void showFileManager() override;
    void showDocumentation() override;
    void showMessage(base::TextView text) override;

private:
    LaunchContext m_launch;
    std::filesystem::path m_installFolder;
    QWidget* m_owner;
};

}
