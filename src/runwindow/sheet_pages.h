#pragma once

// The sheet's pages and the geometry of its viewport and scroll bars, in pixels.

#include <array>
#include <cstdint>
#include <optional>

namespace runwindow {

constexpr int scrollBarThickness = 13;
constexpr int maxSheetPages = 32;
constexpr int sheetTabCount = 16;

struct SheetTab {
    std::int16_t key = 0;
    std::int16_t argument = 0;
    std::int16_t page = 0;
};

struct SheetPages {
    std::int16_t pageCount = 0; // 0 = one sheet without pages
    std::int16_t currentPage = 0; // 1 = first; 0 without pages
    std::int32_t pageWidth = 0;
    std::int32_t pageOffset = 0; // x of the shown page on the sheet
    std::int32_t pageWidthCells = 0;
    std::array<SheetTab, sheetTabCount + 1> tabs {}; // row 0 unused
    std::int16_t layoutPending = 0;

    void reset() { *this = SheetPages {}; }

    // x of a page on the sheet: 0 for page 1, else (page - 1) × page width.
    std::int32_t offsetOfPage(int page) const;

    // Makes a page current and moves the offset to it; false when it already was current.
    bool makeCurrent(int page);
};

// What the fit reads of the viewport, the sheet and the bars.
struct ScrollLayout {
    int viewportWidth = 0;
    int viewportHeight = 0;
    int viewportInnerWidth = 0;
    int viewportInnerHeight = 0;
    int sheetWidth = 0;
    int sheetHeight = 0;
    int sheetLeft = 0;
    int sheetTop = 0;
    int horizontalBarHeight = scrollBarThickness;
    int verticalBarWidth = scrollBarThickness;
    int horizontalMax = 0;
    int verticalMax = 0;
    int pageCount = 0;
};

// What the fit sets; values that are empty stay as they are.
struct ScrollFit {
    bool horizontalVisible = false;
    bool verticalVisible = false;
    int horizontalMax = 0;
    int verticalMax = 0;
    int verticalBarHeight = 0;
    int horizontalBarWidth = 0;
    std::optional<int> sheetLeft;
    std::optional<int> sheetTop;
    std::optional<int> horizontalValue;
    std::optional<int> verticalValue;
};

// The fit of the layout statements: 2 pixels of allowance both ways, a small sheet centred, the
// bar values following the sheet.
ScrollFit fitSheetScrollBars(const ScrollLayout& layout);

// The window's own fit after a layout change: no allowance across, no centring, no values.
ScrollFit fitScrollBarsOnResize(const ScrollLayout& layout);

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// The bars along the bottom and right edges of a viewport, 13 pixels thick each.
struct BarPlacement {
    Rect horizontal;
    Rect vertical;
};
BarPlacement placeScrollBars(int viewportWidth, int viewportHeight);

// The message panel's inner parts placed on its body.
struct MessagePanelLayout {
    Rect firstButton;
    Rect secondButton;
    Rect inputLine;
    Rect progressBar;
};
struct MessagePanelSizes {
    int buttonWidth = 60;
    int buttonHeight = 21;
    int secondButtonWidth = 60;
    int secondButtonHeight = 21;
    int inputHeight = 21;
    int progressHeight = 21;
};
enum class Halving { Whole, Exact };
MessagePanelLayout layOutMessagePanel(const Rect& body, const MessagePanelSizes& sizes, Halving halving);

// Where the body of the message panel goes when a layout statement centres it in the window.
Rect centreInClientArea(int clientWidth, int clientHeight, int width, int height);

}
