#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QPaintDevice;

namespace tarvel {

// The parts of a font description the skins use. height in pixels: negative for the height
// of the characters, positive for the height of the character cell.
struct FontDescription {
    std::int32_t height = 0;
    std::int32_t weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString faceName;
};

enum eFontNum : int {
    IconTitleFont = 1,
    CaptionFont = 2,
    SmallCaptionFont = 3,
    MenuFont = 4,
    StatusFont = 5,
    MessageFont = 6,
};

// A font made from a description: its size in points is the positive height as it is, or
// the character height converted with the vertical dots per inch given.
QFont FontFromDescription(const FontDescription& description, int dotsPerInchY);

// The sizes and fonts of window frames, scroll bars, captions and menus, as the desktop style
// gives them, and fonts made from them. Holds zeros until GetMetrics reads them.
class Metrics {
public:
    // Reads the metrics afresh; false without a running application.
    bool GetMetrics();
    // Forgets the fonts made so far.
    void ClearUp();

    int BorderWidth() const { return borderWidth_; }
    int ScrollWidth() const { return scrollWidth_; }
    int ScrollHeight() const { return scrollHeight_; }
    int CaptionWIdth() const { return captionWidth_; }
    int CaptionHeight() const { return captionHeight_; }
    int SMCaptionWIdth() const { return smallCaptionWidth_; }
    int SMCaptionHeight() const { return smallCaptionHeight_; }
    int MenuWidth() const { return menuWidth_; }
    int MenuHeight() const { return menuHeight_; }

    // The font of that number (1 to 6), made once until the next GetMetrics; a default font
    // for any other number.
    const QFont& FontHandle(int eFontNum);
    // That font one step heavier: bold, or heavy when it is bold already.
    QFont BoldenedFontHandle(int eFontNum) const;
    // That font sized for the device.
    QFont Font(const QPaintDevice& lHdc, int eFontNum) const;

    const FontDescription* Description(int eFontNum) const;

private:
    static constexpr int FontCount = 6;

    int borderWidth_ = 0;
    int scrollWidth_ = 0;
    int scrollHeight_ = 0;
    int captionWidth_ = 0;
    int captionHeight_ = 0;
    int smallCaptionWidth_ = 0;
    int smallCaptionHeight_ = 0;
    int menuWidth_ = 0;
    int menuHeight_ = 0;
    std::array<FontDescription, FontCount> descriptions_ {};
    std::array<std::optional<QFont>, FontCount> fonts_ {};
    QFont noFont_;
};

}
