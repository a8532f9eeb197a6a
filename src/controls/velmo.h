#pragma once

#include "base/text_encoding.h"
#include "tarvel/interfaces.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace controls {

// 1 while Velmo::Attach runs; the page statement waits for 0.
inline std::int16_t SkinAttachBusy = 0;
// Back colour of the skin style last attached (0x00BBGGRR); 0 until one is.
inline std::int32_t SkinBackColour = 0;

// Binds the skin library to the run window: a skinned frame in one of four styles, its caption,
// and the skins of the window's combo boxes and sliders. Owns the skin objects it makes; they
// hold only non-owning pointers to the window.
class Velmo {
public:
    // pictureFolder holds the skin pictures as "<number>.bmp"; the caption buttons of a style are
    // "<number>.bmp" (close), "<number>-reduire.bmp", "-agrandir.bmp" and "-restaurer.bmp".
    // allowSkinStyle4 is the engine's flag (style 4 is taken as style 0 while it is 0; no flag
    // counts as 0).
    explicit Velmo(std::filesystem::path pictureFolder, const std::int16_t* allowSkinStyle4 = nullptr);
    ~Velmo();
    Velmo(const Velmo&) = delete;
    Velmo& operator=(const Velmo&) = delete;

    // Skins the window's frame with style 0 to 3, gives the window the style's back colour and
    // keeps its client size. Ignores every failure.
    void Attach(QWidget* window, std::int32_t style);
    // The caption shown in the skinned frame (Windows-1252 text); nothing without a frame skin.
    void Caption(base::TextView text);
    void Combo(std::int32_t colour, QWidget* window);
    void slidat(std::int32_t colour, QWidget* window);

private:
    // "<number><suffix>.bmp" of the picture folder.
    QImage Picture(int number, std::string_view suffix = {}) const;
    void ApplyStyle(tarvel::_clsRCM& skin, QWidget* window, int style) const;

    std::filesystem::path pictureFolder_;
    const std::int16_t* allowSkinStyle4_;
    std::int16_t attachedStyle_ = 0;
    // Released in reverse order: combo skin, frame skin, slider skin.
    std::unique_ptr<tarvel::_clsRCMSlider> sliderSkin_;
    std::unique_ptr<tarvel::_clsRCM> frameSkin_;
    std::unique_ptr<tarvel::_clsRCMCombo> comboSkin_;
};

}
